/*
 * Feeds JSON session documents to RunSession and, on status 0, reads the "results" array, where
 * each result holds an error, three memos, two checkboxes and a record of values as hex floats. A
 * parameterised suite checks that malformed or invalid documents are refused with status 2, no
 * output and a message pointing at the bad key. The other tests trace state carried from command
 * to command: the model stays while fields and material return to their initial texts, the record
 * keeps values a run does not compute, a refused field keeps the fields read before it, and the
 * model switch clears the checkboxes.
 */
#include "session_command.h"

#include <sstream>

#include <gtest/gtest.h>

#include "exit_status.h"
#include "hex_float.h"
#include <nlohmann/json.hpp>

namespace zantrel::cli {
namespace {

// Ordered, so that the order of the keys can be checked.
using json = nlohmann::ordered_json;

// results stays null unless the run succeeded.
struct TSessionRun {
    int status;
    std::string out;
    std::string err;
    json results;
};

// Output is parsed only on status 0, because refused runs write nothing and parsing an empty
// string would throw. at("results") also throws if the key is missing, which fails the test.
TSessionRun RunDocument(const std::string& document) {
    std::istringstream in(document);
    std::ostringstream out, err;
    TSessionRun run{RunSession(in, out, err), out.str(), err.str(), json()};
    if (run.status == 0) run.results = json::parse(run.out).at("results");
    return run;
}

// message need only appear somewhere in standard error, so the tests stay independent of the
// message prefix.
struct TRefusal {
    const char* name;
    const char* document;
    const char* message;  // part of the message
};

// Prints a case by its name in gtest failure output.
void PrintTo(const TRefusal& c, std::ostream* os) { *os << c.name; }

class SessionDocument : public testing::TestWithParam<TRefusal> {};

// A refused document must write nothing to standard output, not even a partial results array.
TEST_P(SessionDocument, RefusedWithAClearMessageAndNoOutput) {
    const TRefusal& refusal = GetParam();
    const TSessionRun run = RunDocument(refusal.document);
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.out, "");
    EXPECT_NE(run.err.find(refusal.message), std::string::npos) << run.err;
}

// Case names become test names, so they must be unique identifiers.
INSTANTIATE_TEST_SUITE_P(
    Refusals, SessionDocument,
    testing::Values(
        TRefusal{"EmptyDocument", "", "malformed JSON"},
        TRefusal{"UnclosedArray", R"json({"commands": [)json", "malformed JSON"},
        TRefusal{"TrailingText", R"json({"commands": []} trailing)json", "malformed JSON"},
        TRefusal{"NotAnObject", R"json([])json", "must be a JSON object"},
        TRefusal{"NoCommands", R"json({})json", "\"commands\" is missing"},
        TRefusal{"UnknownDocumentKey", R"json({"commands": [], "comands": []})json", "comands: unknown key"},
        TRefusal{"CommandsNotAnArray", R"json({"commands": {}})json", "commands: expected an array, found object"},
        TRefusal{"CommandNotAnObject", R"json({"commands": [1]})json", "commands[0]: expected an object, found number"},
        TRefusal{"NoCommandKey", R"json({"commands": [{"model": "simple"}]})json",
                 "commands[0]: the key \"command\" is missing"},
        TRefusal{"UnknownCommand", R"json({"commands": [{"command": "calc"}]})json",
                 "commands[0].command: unknown command \"calc\""},
        TRefusal{"UnknownCommandKey", R"json({"commands": [{"command": "calculate", "modle": "double"}]})json",
                 "commands[0].modle: unknown key"},
        TRefusal{"UnknownModel", R"json({"commands": [{"command": "calculate", "model": "triple"}]})json",
                 "commands[0].model: unknown model"},
        TRefusal{"ModelNotAString", R"json({"commands": [{"command": "calculate", "model": 1}]})json",
                 "commands[0].model: expected a string"},
        TRefusal{"MaterialNotAString", R"json({"commands": [{"command": "calculate", "material": null}]})json",
                 "commands[0].material: expected a string"},
        TRefusal{"FieldsNotAnObject", R"json({"commands": [{"command": "calculate", "fields": []}]})json",
                 "commands[0].fields: expected an object"},
        TRefusal{
            "UnknownFieldName",
            R"json({"commands": [{"command": "calculate"}, {"command": "calculate", "fields": {"Wkk": "1"}}]})json",
            "commands[1].fields.Wkk: unknown field name"},
        TRefusal{"FieldTextNotAString", R"json({"commands": [{"command": "calculate", "fields": {"Wk": 1.5}}]})json",
                 "commands[0].fields.Wk: expected a string, found number"},
        TRefusal{"EmptySeparator", R"json({"separator": "", "commands": []})json",
                 "separator: the decimal separator is empty"},
        TRefusal{"DigitSeparator", R"json({"separator": "5", "commands": []})json",
                 "separator: \"5\" cannot be the decimal separator"},
        TRefusal{"SeparatorNotAString", R"json({"separator": 46, "commands": []})json",
                 "separator: expected a string"}),
    [](const auto& param) { return std::string(param.param.name); });

// A default calculation: a simple beam report of 69 lines, no error, and a 31-entry record
// starting at Wk. L is the hex form of 3.3, and Sigma matches 78.16 exactly.
TEST(Session, EachResultHasTheWindowAndTheRecord) {
    const TSessionRun run = RunDocument(R"json({"commands": [{"command": "calculate"}]})json");
    ASSERT_EQ(run.status, 0);
    ASSERT_EQ(run.results.size(), 1U);
    const json& result = run.results[0];
    std::vector<std::string> keys;
    for (const auto& item : result.items()) keys.push_back(item.key());
    // ordered_json keeps the order in which the keys were written, so this also checks the output
    // key order.
    EXPECT_EQ(keys, (std::vector<std::string>{"error", "memo1", "memo2", "memo3", "checkbox2", "checkbox3", "record"}));
    EXPECT_TRUE(result["error"].is_null());
    EXPECT_EQ(result["memo1"].size(), 69U);
    EXPECT_EQ(result["memo2"][0], "截面预选：");  // the pre-selection memo keeps its hint
    EXPECT_EQ(result["memo3"], json({"结论：", "挠度满足!", "强度满足!"}));
    ASSERT_EQ(result["record"].size(), 31U);
    EXPECT_EQ(result["record"].begin().key(), "Wk");
    EXPECT_EQ(result["record"]["L"], "0x1.a666666666666p+1");
    EXPECT_EQ(result["record"]["Sigma"], HexFloat(78.16));
    EXPECT_EQ(result["record"]["RB"], "0x0p+0");  // never computed by the simple beam
}

// A result's lines are written as they now are, whatever the commands before
// wrote at the same place: a material with a quote, then the very text its
// escaped form spells, then a plain one of the same length, and back.
TEST(Session, EachLineIsWrittenAsItNowIs) {
    const std::vector<std::string> materials{"a\"b", "a\\\"b", "a\"b", "a\\\"b", "ab\\", "a\"b", "abcd", "a\"b"};
    json document{{"commands", json::array()}};
    for (const std::string& material : materials)
        document["commands"].push_back({{"command", "calculate"}, {"material", material}});
    // dump() escapes the quotes and backslashes, so every material reaches the session exactly as
    // listed.
    const TSessionRun run = RunDocument(document.dump());
    ASSERT_EQ(run.status, 0) << run.err;
    ASSERT_EQ(run.results.size(), materials.size());
    for (std::size_t i = 0; i < materials.size(); ++i)
        EXPECT_EQ(run.results[i]["memo1"][6], "5、立柱材质：" + materials[i]) << i;
}

// A double span computes RB = 3; the following simple beam does not compute RB or Lb, so its
// record still shows the double span's values while its report is the simple beam's 69 lines.
TEST(Session, ASimpleBeamRunKeepsTheReactionOfTheDoubleSpanBeforeIt) {
    const TSessionRun run = RunDocument(R"json({"commands": [
        {"command": "calculate", "model": "double"},
        {"command": "calculate", "model": "simple"}]})json");
    ASSERT_EQ(run.status, 0);
    EXPECT_EQ(run.results[0]["record"]["RB"], "0x1.8p+1");  // 3 kN
    EXPECT_EQ(run.results[1]["record"]["RB"], "0x1.8p+1");
    EXPECT_EQ(run.results[1]["record"]["Lb"], "0x1.a666666666666p+1");
    EXPECT_EQ(run.results[1]["memo1"].size(), 69U);
}

// The reaction a failed double span leaves is no concern of the simple beam.
TEST(Session, AFailedDoubleSpanDoesNotFailTheSimpleBeamsAfterIt) {
    // La = 1E20 makes the double span fail with an invalid operation. The two simple beams after
    // it must match a fresh run's memos, so nothing that failed run left behind affects them.
    const TSessionRun run = RunDocument(R"json({"commands": [
        {"command": "calculate", "model": "double", "fields": {"La": "1E20"}},
        {"command": "calculate", "model": "simple", "fields": {"La": "0.3"}},
        {"command": "calculate", "model": "simple"}]})json");
    ASSERT_EQ(run.status, 0) << run.err;
    // Baseline from a separate session with only default values.
    const TSessionRun fresh = RunDocument(R"json({"commands": [{"command": "calculate"}]})json");
    ASSERT_EQ(fresh.status, 0) << fresh.err;
    EXPECT_EQ(run.results[0]["error"], "Invalid floating point operation.");
    for (std::size_t i : {1U, 2U}) {
        EXPECT_TRUE(run.results[i]["error"].is_null()) << i << ": " << run.results[i]["error"];
        EXPECT_EQ(run.results[i]["memo1"], fresh.results[0]["memo1"]) << i;
        EXPECT_EQ(run.results[i]["memo3"], fresh.results[0]["memo3"]) << i;
    }
}

// Fields are read in the listed order and reading stops at the refused GammaW. Wk and GammaG are
// stored, GammaW keeps its earlier value, and PhiE keeps 0.5. No calculation runs, so the memos
// and Sigma equal the previous result's.
TEST(Session, ARefusedFieldInTheMiddleKeepsTheFieldsReadBeforeIt) {
    const TSessionRun run = RunDocument(R"json({"commands": [
        {"command": "calculate"},
        {"command": "calculate", "fields": {"Wk": "4", "GammaG": "2", "GammaW": "x", "PhiE": "0.7"}}]})json");
    ASSERT_EQ(run.status, 0);
    const json& before = run.results[0];
    const json& after = run.results[1];
    EXPECT_EQ(after["error"], "'x' is not a valid floating point value.");
    EXPECT_EQ(after["memo1"], before["memo1"]);
    EXPECT_EQ(after["memo3"], before["memo3"]);
    EXPECT_EQ(after["record"]["Wk"], "0x1p+2");      // read before GammaW
    EXPECT_EQ(after["record"]["GammaG"], "0x1p+1");  // read before GammaW
    EXPECT_EQ(after["record"]["GammaW"], before["record"]["GammaW"]);
    EXPECT_EQ(after["record"]["PhiE"], "0x1p-1");  // after GammaW: still 0.5
    EXPECT_EQ(after["record"]["Sigma"], before["record"]["Sigma"]);
}

// The double span report has two more lines than the simple beam's, so the material is at index 8
// and strength at 64. The second command gives no model, so it stays double span, while material
// and fields return to 6063-T5(常用), f = 85.5 and the initial Wk and Ix. The third command's Q235
// brings f = 215 and E = 2.06E5.
TEST(Session, LeftOutFieldsAndMaterialTakeTheInitialTextsWhileTheModelStays) {
    const TSessionRun run = RunDocument(R"json({"commands": [
        {"command": "calculate", "model": "double", "material": "自定义", "fields": {"Wk": "4", "Ix": "200"}},
        {"command": "calculate"},
        {"command": "calculate", "material": "Q235(壁厚≤16)"}]})json");
    ASSERT_EQ(run.status, 0);
    EXPECT_EQ(run.results[0]["memo1"][64], "结果：144.43N/mm^2＞f=85.5N/mm^2  强度不满足!");
    EXPECT_EQ(run.results[0]["memo1"][8], "7、立柱材质：自定义");
    EXPECT_EQ(run.results[1]["memo1"][2], "1、力学模型：双跨梁");
    EXPECT_EQ(run.results[1]["memo1"][8], "7、立柱材质：6063-T5(常用)");
    EXPECT_EQ(run.results[1]["memo1"][64], "结果：59.12N/mm^2≤f=85.5N/mm^2  强度满足!");
    EXPECT_EQ(run.results[2]["memo1"][64], "结果：59.12N/mm^2≤f=215N/mm^2  强度满足!");
    EXPECT_EQ(run.results[2]["memo1"][75], "结果：1.47mm≤3300/250=13mm  挠度满足!");  // E = 2.06E5
}

// f = 70 fails strength and ticks both boxes, and a later satisfied run leaves them ticked.
// Changing the model clears them even for a pre-selection, and switching back does not tick them
// again.
TEST(Session, TheModelSwitchClearsTheBoxesAsTheRadioGroupDoes) {
    const TSessionRun run = RunDocument(R"json({"commands": [
        {"command": "calculate", "fields": {"f": "70"}},
        {"command": "calculate", "model": "simple", "fields": {"f": "85.5"}},
        {"command": "preselect", "model": "double"},
        {"command": "calculate", "model": "simple"}]})json");
    ASSERT_EQ(run.status, 0);
    const auto boxes = [&](std::size_t i) {
        return std::make_pair(run.results[i]["checkbox2"].get<bool>(), run.results[i]["checkbox3"].get<bool>());
    };
    EXPECT_EQ(boxes(0), std::make_pair(true, true));
    EXPECT_EQ(boxes(1), std::make_pair(true, true));    // satisfied strength leaves them
    EXPECT_EQ(boxes(2), std::make_pair(false, false));  // the switch, not the pre-selection
    EXPECT_EQ(boxes(3), std::make_pair(false, false));  // switching back does not tick them
}

// A zero deflection limit stops the report after its umax line (68 lines) with a division-by-zero
// error. memo3 keeps the previous run's conclusion, whose deflection had failed with Wk = 4.
TEST(Session, AZeroLimitLeavesTheReportAtTheUmaxLineAndThePreviousConclusion) {
    const TSessionRun run = RunDocument(R"json({"commands": [
        {"command": "calculate", "fields": {"Wk": "4"}},
        {"command": "calculate", "fields": {"Wk": "1.5", "DeflLimitN": "0"}}]})json");
    ASSERT_EQ(run.status, 0);
    EXPECT_EQ(run.results[1]["error"], "Floating point division by zero.");
    EXPECT_EQ(run.results[1]["memo1"].size(), 68U);
    EXPECT_EQ(run.results[1]["memo1"][67], "        =13.59mm");
    EXPECT_EQ(run.results[1]["memo3"], run.results[0]["memo3"]);
    EXPECT_EQ(run.results[0]["memo3"][1], "挠度不满足!");
}

// The document's "," separator reads "1,01" and writes memo lines. Pre-selection stores its
// required Ix = 232 and Wx = 34 in the record, yet the next calculation reads Ix = 420 from its
// field again, and Wk's initial text is shown with a comma.
TEST(Session, PreselectionStoresTheRequiredValuesAndUsesTheDocumentSeparator) {
    const TSessionRun run = RunDocument(R"json({"separator": ",", "commands": [
        {"command": "preselect", "fields": {"Wk": "1,01"}},
        {"command": "calculate"}]})json");
    ASSERT_EQ(run.status, 0);
    EXPECT_EQ(run.results[0]["memo2"][3], "    Ix>232");
    EXPECT_EQ(run.results[0]["record"]["Ix"], HexFloat(232));
    EXPECT_EQ(run.results[0]["record"]["Wx"], HexFloat(34));
    EXPECT_EQ(run.results[1]["record"]["Ix"], HexFloat(420));               // read afresh from the field
    EXPECT_EQ(run.results[1]["memo1"][9], "1、风荷载标准值Wk：1,5KN/m^2");  // the initial text again
}

// The error keeps the whole field text: a NUL in it does not cut the message.
TEST(Session, AnErrorKeepsTheWholeFieldText) {
    const TSessionRun run = RunDocument(R"json({"commands": [
        {"command": "calculate", "fields": {"f": "1\u00005"}},
        {"command": "preselect", "fields": {"Wk": "2\u0000"}}]})json");
    ASSERT_EQ(run.status, 0) << run.err;
    using namespace std::string_literals;
    // The literal is split after \0 because "\05" would be read as a single octal escape; the s
    // suffix makes a std::string that keeps the NUL in the comparison.
    EXPECT_EQ(run.results[0]["error"],
              "'1\0"
              "5' is not a valid floating point value."s);
    EXPECT_EQ(run.results[1]["error"], "'2\0' is not a valid floating point value."s);
}

// "Double" is accepted regardless of letter case, and the Chinese name 单跨 is accepted too; the
// line counts 76 and 69 show which report each produced.
TEST(Session, ModelNamesAreThoseOfEveryOtherDoor) {
    const TSessionRun run = RunDocument(R"json({"commands": [
        {"command": "calculate", "model": "Double"}, {"command": "calculate", "model": "单跨"}]})json");
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.results[0]["memo1"].size(), 76U);  // the double span's report
    EXPECT_EQ(run.results[1]["memo1"].size(), 69U);
}

}  // namespace
}  // namespace zantrel::cli
