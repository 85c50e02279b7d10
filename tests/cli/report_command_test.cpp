/*
 * Drives RunReport and RunPreselect with a TSingleCommand built from "name=text" assignments, a
 * model, an optional material and a decimal separator, then checks the exit status, standard
 * output split into lines, and the exact standard error text. The parameterised suite ties inputs
 * to statuses: 0 when both verdicts pass, 1 when a verdict fails, 2 for refused text or an
 * arithmetic error, and 3 when the report is written but a warning is printed. The remaining tests
 * cover preset and typed materials, the separator used for reading and writing numbers, and
 * pre-selection's six-line output.
 */
#include "report_command.h"

#include <cstring>
#include <sstream>

#include <gtest/gtest.h>

#include "exit_status.h"
#include "field_assignments.h"
#include "tool_run.h"

namespace zantrel::cli {
namespace {

// Standard output is kept as lines so that single report lines can be compared by index, while err
// stays whole so that the full warning and error messages can be matched exactly.
struct TLinesRun {
    int status;
    std::vector<std::string> out;
    std::string err;
};

// Defaults to a simple beam with no material and "." as separator; fields not named in the
// assignments keep their initial texts, as the expected reports below show (for example f = 85.5).
TSingleCommand Command(std::vector<std::string> assignments, TMechanicalModel model = TMechanicalModel::mmSimpleBeam,
                       std::optional<std::string> material = std::nullopt, std::string separator = ".") {
    TSingleCommand command;
    command.settings.model = model;
    command.settings.material = std::move(material);
    command.settings.fields = ParseFieldAssignments(assignments);
    command.separator = std::move(separator);
    return command;
}

// Each call gets fresh streams, so the lines and errors belong to this run alone.
TLinesRun Report(const TSingleCommand& command) {
    std::ostringstream out, err;
    const int status = RunReport(command, out, err);
    return {status, Lines(out.str()), err.str()};
}

// Same as Report but for pre-selection, whose successful output is six lines.
TLinesRun Preselect(const TSingleCommand& command) {
    std::ostringstream out, err;
    const int status = RunPreselect(command, out, err);
    return {status, Lines(out.str()), err.str()};
}

constexpr auto kSimple = TMechanicalModel::mmSimpleBeam;
constexpr auto kDouble = TMechanicalModel::mmDoubleSpan;

// outLines counts the report, an empty line, the conclusion and, when strength fails, a suggestion
// line, which is why failing strength cases have one more line.
struct TStatusCase {
    const char* name;
    std::vector<std::string> fields;
    TMechanicalModel model;
    int status;
    std::size_t outLines;  // report, empty line, conclusion (and suggestion)
    const char* lastLine;  // of standard output
    const char* err;
};

// Lets gtest print a failing case by its name instead of dumping the struct's bytes.
void PrintTo(const TStatusCase& c, std::ostream* os) { *os << c.name; }

class ReportStatus : public testing::TestWithParam<TStatusCase> {};

// The last line is compared only when something was written, because refused texts stop the run
// before any output.
TEST_P(ReportStatus, FollowsTheVerdictsAndErrors) {
    const TStatusCase& c = GetParam();
    const TLinesRun run = Report(Command(c.fields, c.model));
    EXPECT_EQ(run.status, c.status);
    EXPECT_EQ(run.out.size(), c.outLines);
    if (!run.out.empty()) {
        EXPECT_EQ(run.out.back(), c.lastLine);
    }
    EXPECT_EQ(run.err, c.err);
}

// The case name becomes the test name, so each name must be unique and a valid identifier.
INSTANTIATE_TEST_SUITE_P(
    Cases, ReportStatus,
    testing::Values(
        TStatusCase{"BothSatisfied", {}, kSimple, 0, 73, "强度满足!", ""},
        TStatusCase{"StrengthNot", {"f=70"}, kSimple, 1, 74, "多跨铰接连续：静定梁、一次超静定梁", ""},
        TStatusCase{"OnlyTheOnceIndeterminateBox", {"f=50"}, kSimple, 1, 74, "多跨铰接连续：一次超静定梁", ""},
        TStatusCase{"NoArrangementHelps", {"f=40"}, kSimple, 1, 74, "各力学模型可能均不满足!", ""},
        TStatusCase{"DeflectionNot", {"Ix=316.9"}, kSimple, 1, 73, "强度满足!", ""},
        TStatusCase{"DoubleSpanBothNot", {"Wk=4", "Ix=200"}, kDouble, 1, 80, "强度不满足!", ""},
        // The report stops before its deflection result line; the stale
        // initial conclusion is not printed.
        TStatusCase{"ZeroLimitSimple",
                    {"DeflLimitN=0"},
                    kSimple,
                    2,
                    68,
                    "        =13.59mm",
                    "zantrel-cli: warning: DeflLimitN (挠度限值) = 0: the deflection limit must be positive\n"
                    "zantrel-cli: Floating point division by zero.\n"},
        TStatusCase{"ZeroLimitDouble",
                    {"DeflLimitN=0"},
                    kDouble,
                    2,
                    75,
                    "    =4.32mm",
                    "zantrel-cli: warning: DeflLimitN (挠度限值) = 0: the deflection limit must be positive\n"
                    "zantrel-cli: Floating point division by zero.\n"},
        // The error names the field it arose in; the error box's text follows unchanged.
        TStatusCase{"RefusedText",
                    {"Wk=1,5"},
                    kSimple,
                    2,
                    0,
                    "",
                    "zantrel-cli: Wk (风荷载标准值): '1,5' is not a valid floating point value.\n"},
        TStatusCase{"FirstRefusedInReadingOrder",
                    {"Ek=xyz", "Wk=abc"},
                    kSimple,
                    2,
                    0,
                    "",
                    "zantrel-cli: Wk (风荷载标准值): 'abc' is not a valid floating point value.\n"},
        TStatusCase{"EmptyText",
                    {"La="},
                    kSimple,
                    2,
                    0,
                    "",
                    "zantrel-cli: La (短跨长): '' is not a valid floating point value.\n"},
        TStatusCase{"StoreOverflow",
                    {"Ix=1E400"},
                    kSimple,
                    2,
                    0,
                    "",
                    "zantrel-cli: Ix (绕强轴惯性矩): Floating point overflow.\n"},
        // Meaningless inputs whose checks pass: the report is written whole,
        // the warning goes beside it, and the status tells.
        TStatusCase{"NegativeWind",
                    {"Wk=-50"},
                    kSimple,
                    3,
                    73,
                    "强度满足!",
                    "zantrel-cli: warning: Wk (风荷载标准值) = -50: a load cannot be negative\n"},
        TStatusCase{"ZeroSpan",
                    {"L=0"},
                    kSimple,
                    3,
                    73,
                    "强度满足!",
                    "zantrel-cli: warning: L (立柱跨度) = 0: a span must be positive\n"},
        TStatusCase{"WarnedAndFailed",
                    {"Gk=-1", "f=40"},
                    kSimple,
                    3,
                    74,
                    "各力学模型可能均不满足!",
                    "zantrel-cli: warning: Gk (自重荷载标准值) = -1: a load cannot be negative\n"},
        TStatusCase{"ShortSpanBeyondTheLength",
                    {"La=3.5"},
                    kDouble,
                    3,
                    80,
                    "强度不满足!",
                    "zantrel-cli: warning: La (短跨长) = 3.5 is not less than L (立柱跨度) = 3.3: the long span "
                    "Lb = L - La must be positive\n"},
        TStatusCase{"ShortSpanUnusedBySimpleBeam", {"La=-1"}, kSimple, 0, 73, "强度满足!", ""}),
    [](const auto& test) { return std::string(test.param.name); });

// Q345(壁厚≤16) fills f = 310 and a deflection limit of 250, giving 3300/250 in the deflection line;
// index 6 is the material line, 62 the strength result and 68 the deflection result.
TEST(Report, APresetMaterialFillsItsFieldsUnlessGiven) {
    const TLinesRun preset = Report(Command({}, kSimple, "Q345(壁厚≤16)"));
    EXPECT_EQ(preset.out[6], "5、立柱材质：Q345(壁厚≤16)");
    EXPECT_EQ(preset.out[62], "结果：78.16N/mm^2≤f=310N/mm^2  强度满足!");
    EXPECT_EQ(preset.out[68], "结果：4.62mm≤3300/250=13mm  挠度满足!");

    // A field given explicitly wins over the preset's value, so only f changes to 300.
    const TLinesRun given = Report(Command({"f=300"}, kSimple, "Q345(壁厚≤16)"));
    EXPECT_EQ(given.out[62], "结果：78.16N/mm^2≤f=300N/mm^2  强度满足!");

    // "自定义" and a name that is no item write nothing: the initial texts stay.
    for (const char* custom : {"自定义", "6082-T6", "Q235(壁厚<=16)"}) {
        const TLinesRun run = Report(Command({}, kSimple, custom));
        EXPECT_EQ(run.out[6], std::string("5、立柱材质：") + custom);
        EXPECT_EQ(run.out[62], "结果：78.16N/mm^2≤f=85.5N/mm^2  强度满足!");
    }
}

// With "," as separator the text "1,5" is read and results are written with a comma (78,16); the
// same value typed with a point is refused with status 2 and the field is named.
TEST(Report, TheSeparatorReadsAndWritesNumbers) {
    const TLinesRun comma = Report(Command({"Wk=1,5"}, kSimple, std::nullopt, ","));
    EXPECT_EQ(comma.status, 0);
    EXPECT_EQ(comma.out[9], "1、风荷载标准值Wk：1,5KN/m^2");
    EXPECT_EQ(comma.out[61], "      =78,16N/mm^2");

    const TLinesRun point = Report(Command({"Wk=1.5"}, kSimple, std::nullopt, ","));
    EXPECT_EQ(point.status, 2);
    EXPECT_EQ(point.err, "zantrel-cli: Wk (风荷载标准值): '1.5' is not a valid floating point value.\n");
}

// Pre-selection does not read Ix and Wx, so an empty or non-numeric text there is not refused. f =
// 0 first warns and then fails on division by zero, leaving standard output empty.
TEST(Preselect, PrintsSixLinesOrTheError) {
    const TLinesRun ok = Preselect(Command({"Ix=", "Wx=none"}));  // the section fields are not read
    EXPECT_EQ(ok.status, 0);
    ASSERT_EQ(ok.out.size(), 6U);
    EXPECT_EQ(ok.out[3], "    Ix>311");

    const TLinesRun failed = Preselect(Command({"f=0"}));
    EXPECT_EQ(failed.status, 2);
    EXPECT_TRUE(failed.out.empty());
    EXPECT_EQ(failed.err,
              "zantrel-cli: warning: f (抗弯强度) = 0: the strength must be positive\n"
              "zantrel-cli: Floating point division by zero.\n");

    const TLinesRun named = Preselect(Command({"B=1.35m"}));
    EXPECT_EQ(named.status, 2);
    EXPECT_EQ(named.err, "zantrel-cli: B (立柱分格间距): '1.35m' is not a valid floating point value.\n");

    // Ix and Wx are not read, so their values cannot be implausible.
    const TLinesRun warned = Preselect(Command({"Wk=-1", "Ix=-5", "Wx=0"}));
    EXPECT_EQ(warned.status, 3);
    EXPECT_EQ(warned.out.size(), 6U);
    EXPECT_EQ(warned.err, "zantrel-cli: warning: Wk (风荷载标准值) = -1: a load cannot be negative\n");
}

// The material box completes a typed text to the first grade that begins with
// it, letter case ignored, and the report prints the completed text.
TEST(Report, AMaterialIsReadAsTheMaterialBoxCompletesIt) {
    // Reference run with the full grade name, compared line for line against the typed prefixes
    // below.
    const TLinesRun steel = Report(Command({}, kSimple, "Q235(壁厚≤16)"));
    ASSERT_EQ(steel.status, 0);
    EXPECT_EQ(steel.out[62], "结果：78.16N/mm^2≤f=215N/mm^2  强度满足!");
    // Each prefix, regardless of letter case, completes to Q235(壁厚≤16), so the values and every
    // line except the material line match the reference run.
    for (const char* typed : {"Q235", "q235(壁厚≤16)", "q2"}) {
        const TLinesRun run = Report(Command({}, kSimple, typed));
        EXPECT_EQ(run.status, 0) << typed;
        EXPECT_EQ(run.err, "") << typed;
        std::vector<std::string> expected = steel.out;
        // Expected material text is what was typed followed by the rest of the grade. For "q2"
        // that is strlen 2, so "q2" + "35(壁厚≤16)" = "q235(壁厚≤16)". This works because each typed
        // prefix has the same byte length as the grade's own prefix.
        expected[6] = "5、立柱材质：" + std::string(typed) + std::string("Q235(壁厚≤16)").substr(std::strlen(typed));
        EXPECT_EQ(run.out, expected) << typed;
    }
}

// "<=" is not the grade's "≤", so no preset matches. The run warns with status 3 and names all
// three defaults left in force: f = 85.5, DeflLimitN = 180, E = 0.7E5.
TEST(Report, AMaterialWithoutPresetValuesNamesTheDefaultsLeftInItsFields) {
    const TLinesRun unknown = Report(Command({}, kSimple, "Q235(壁厚<=16)"));
    EXPECT_EQ(unknown.status, 3);
    EXPECT_EQ(unknown.err,
              "zantrel-cli: warning: material \"Q235(壁厚<=16)\" is no preset grade; the defaults used: "
              "f = 85.5, DeflLimitN = 180, E = 0.7E5\n");
    EXPECT_EQ(unknown.out[6], "5、立柱材质：Q235(壁厚<=16)");
    EXPECT_EQ(unknown.out[62], "结果：78.16N/mm^2≤f=85.5N/mm^2  强度满足!");

    // Only the fields not given are named, in the separator of the run.
    const TLinesRun custom = Report(Command({"f=200"}, kSimple, "自定义", ","));
    EXPECT_EQ(custom.status, 3);
    EXPECT_EQ(custom.err,
              "zantrel-cli: warning: material \"自定义\" has no preset values; the defaults used: "
              "DeflLimitN = 180, E = 0,7E5\n");

    // All three given: nothing to say.
    const TLinesRun given = Report(Command({"f=215", "E=2.06E5", "DeflLimitN=250"}, kSimple, "Q235(壁厚<=16)"));
    EXPECT_EQ(given.status, 0);
    EXPECT_EQ(given.err, "");
}

}  // namespace
}  // namespace zantrel::cli
