// The extra inputs through the tool's doors: a schedule's chain, site and
// section columns, report's section options and projects' extras, and a
// session's chain, site, section, open and save.

#include <filesystem>
#include <fstream>
#include <sstream>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "batch_command.h"
#include "command_line.h"
#include "tool_run.h"
#include "exit_status.h"
#include "project_file.h"
#include "session_command.h"

namespace zantrel::cli {
namespace {

namespace fs = std::filesystem;

// A scratch folder of its own for each test.
class Extras : public testing::Test {
protected:
    void SetUp() override {
        const auto* info = testing::UnitTest::GetInstance()->current_test_info();
        // The test's name and the process id keep each test's folder apart from the others and
        // from parallel runs of the suite.
        root_ = fs::temp_directory_path() /
                (std::string("zantrel-extras-") + info->name() + "-" + std::to_string(::getpid()));
        // Anything left by an earlier run that ended before TearDown is cleared first.
        fs::remove_all(root_);
        fs::create_directories(root_);
    }
    void TearDown() override { fs::remove_all(root_); }

    // Feeds a schedule through RunBatch from memory. The source name sits in root_, and a relative
    // project_file such as p.zantrel in the last project test is found there, where the test saved
    // it.
    TRun Batch(const std::string& schedule, bool reports = true) {
        TBatchOptions options;
        options.sourceName = (root_ / "s.csv").string();
        // Without a reports directory the rows are only checked and no report files are written.
        if (reports) options.reportsDirectory = root_ / "reports";
        std::istringstream in(schedule);
        std::ostringstream out, err;
        const int status = RunBatch(in, options, out, err);
        return {status, out.str(), err.str()};
    }
    // Each row's report lands in reports/<id>.txt, so this reads the one written for that id.
    std::string Report(const std::string& id) { return ReadFile(root_ / "reports" / (id + ".txt")); }

    fs::path root_;
};

// A chain row, a site row and a section row give the reports report gives
// for the same inputs; the chain's summary row names its governing storey.
TEST_F(Extras, ScheduleRowsReportAsReportDoes) {
    // Each row fills only its own kind's cells: a chain, a site and a section (profile), with
    // empty cells standing for columns not given.
    const TRun run = Batch(
        "id,model,storeys,storey_height,joint,La,w0,terrain,height,zone,intensity,profile\n"
        "C,chain-double,3,\"3.3,3.6,3.3\",0.3,0.4,,,,,,\n"
        "S,,,,,,0.45,C,50,corner,7,\n"
        "P,double,,,,,,,,,,RT 60x120x3\n");
    // Any status but kExitError is accepted, because only the reports' equality with the report
    // command matters here.
    ASSERT_NE(run.status, kExitError) << run.err << run.out;
    // The La=0.4 typed here matches the row's La cell, so the file must equal the command's output
    // byte for byte.
    EXPECT_EQ(Report("C"), Tool({"report", "--model", "chain-double", "--storeys", "3", "--storey-height",
                                 "3.3,3.6,3.3", "--joint", "0.3", "La=0.4"})
                               .out);
    EXPECT_EQ(Report("S"), Tool({"report", "--w0", "0.45", "--terrain", "C", "--height", "50", "--zone", "corner",
                                 "--intensity", "7"})
                               .out);
    EXPECT_EQ(Report("P"), Tool({"report", "--model", "double", "--profile", "RT 60x120x3"}).out);
    EXPECT_NE(Report("S").find("风荷载标准值"), std::string::npos);

    // The summary's first line is the header and the second is row C, the chain.
    std::istringstream summary(run.out);
    std::string header, chain;
    std::getline(summary, header);
    std::getline(summary, chain);
    EXPECT_TRUE(header.ends_with(",warning,storey")) << header;
    // the governing storey's σ and its verdicts, the storey last
    const TRun json = Tool({"report", "--model", "chain-double", "--storeys", "3", "--storey-height", "3.3,3.6,3.3",
                            "--joint", "0.3", "La=0.4", "--json"});
    const auto results = nlohmann::json::parse(json.out);
    // The governing storey is taken from report --json on the same inputs, and the summary row
    // must end with it as its last cell.
    const std::string storey = std::to_string(results.at("governing_storey").get<int>());
    EXPECT_TRUE(chain.starts_with("C,chain-double,")) << chain;
    EXPECT_TRUE(chain.ends_with("," + storey)) << chain;
}

// Checking without reports summarises a chain as calculating with them.
TEST_F(Extras, ChainRowsSummariseAlikeWithAndWithoutReports) {
    // Row A leaves Wk empty and row B gives 6, and both rows must summarise identically whether
    // reports are written or not.
    const std::string schedule = "id,model,storeys,storey_height,joint,Wk\nA,chain,4,3.6,0.3,\nB,chain,4,3.6,0.3,6\n";
    EXPECT_EQ(Batch(schedule, false).out, Batch(schedule, true).out);
}

// One refused schedule: a case name, a header, one row and the part of the row's error cell
// expected in the summary.
struct TRefusedRow {
    const char* name;
    const char* header;
    const char* row;
    const char* error;  // the row's error cell, in part
};

// Makes gtest print the case's name in failure messages instead of the struct's bytes.
void PrintTo(const TRefusedRow& c, std::ostream* os) { *os << c.name; }

// Combines the scratch folder fixture with a table of refused rows as parameters.
class RefusedRows : public Extras, public testing::WithParamInterface<TRefusedRow> {};

TEST_P(RefusedRows, NameTheirColumnAndAreNotChecked) {
    const TRefusedRow& c = GetParam();
    // Only one row follows the header, so it is row 2 of the file with id R, the place err must
    // name.
    const TRun run = Batch(std::string(c.header) + "\n" + c.row + "\n", false);
    EXPECT_EQ(run.status, kExitError);
    EXPECT_NE(run.out.find(c.error), std::string::npos) << run.out;
    EXPECT_NE(run.err.find("row 2 (id R)"), std::string::npos) << run.err;
}

// The name generator turns each case's name into its test name, so names must stay unique and
// usable as identifiers. The doubled quotes in some expected errors are how the CSV summary
// escapes quotes inside a cell.
INSTANTIATE_TEST_SUITE_P(
    Table, RefusedRows,
    testing::Values(TRefusedRow{"SiteBesideWk", "id,Wk,w0,terrain,height,zone", "R,2,0.45,C,50,wall",
                                "column 2 (Wk): give either Wk or the site"},
                    TRefusedRow{"SiteBesideEk", "id,w0,terrain,height,zone,Ek", "R,0.45,C,50,wall,1",
                                "column 6 (Ek): give either Ek or the site"},
                    TRefusedRow{"SiteWithAChain", "id,model,storeys,storey_height,joint,w0,terrain,height,zone",
                                "R,chain,3,3.3,0.3,0.45,C,50,wall", "column 6 (w0): a chain takes Wk and Ek as fields"},
                    TRefusedRow{"SiteIncomplete", "id,w0,terrain", "R,0.45,C", "column 2 (w0): "},
                    TRefusedRow{"SiteBadValue", "id,w0,terrain,height,zone", "R,abc,C,50,wall", "column 2 (w0): "},
                    TRefusedRow{"ProfileBesideIx", "id,profile,Ix", "R,RT 60x120x3,100",
                                "column 3 (Ix): give either Ix or the section (profile)"},
                    TRefusedRow{"DrawingBesideAn", "id,An,section_file", "R,5,m.dxf",
                                "column 2 (An): give either An or the section (section_file)"},
                    TRefusedRow{"ProfileAndDrawing", "id,profile,section_file", "R,RT 60x120x3,m.dxf",
                                "column 3 (section_file): give either a profile or a section_file"},
                    TRefusedRow{"LayerWithoutDrawing", "id,profile,layer", "R,RT 60x120x3,PROFILE",
                                "column 3 (layer): a layer belongs to a section_file"},
                    TRefusedRow{"UnknownProfile", "id,profile", "R,RT 1x1x1",
                                "column 2 (profile): no profile \"\"RT 1x1x1\"\" in the generic catalogue"},
                    TRefusedRow{"MissingDrawing", "id,section_file", "R,missing.dxf", "column 2 (section_file): "},
                    TRefusedRow{"StoreysOfASingleMullion", "id,model,storeys", "R,simple,3",
                                "column 3 (storeys): storeys, storey_height and joint belong to the models chain"},
                    TRefusedRow{"ChainWithoutJoint", "id,model,storeys,storey_height", "R,多跨超静定,3,3.3",
                                "column 2 (model): a chain needs storeys, storey_height and joint"},
                    TRefusedRow{"ChainOfOneStorey", "id,model,storeys,storey_height,joint", "R,chain,1,3.3,0.3",
                                "storeys"},
                    TRefusedRow{"ChainStoreysNoNumber", "id,model,storeys,storey_height,joint", "R,chain,3.5,3.3,0.3",
                                "storeys: \"\"3.5\"\" is not a whole number"}),
    [](const testing::TestParamInfo<TRefusedRow>& param) { return std::string(param.param.name); });

TEST_F(Extras, AColumnTwiceIsRefusedAndTheNewNamesAreKnown) {
    // W0 differs from w0 only in case and is still refused, with the message naming the first
    // column that holds that name.
    const TRun twice = Batch("id,w0,W0\n");
    EXPECT_EQ(twice.status, kExitError);
    // The header that follows spells new names in mixed case (Storeys, STOREY_HEIGHT), and a row
    // giving only an id must pass.
    EXPECT_NE(twice.err.find("names what column 2 (w0) names already"), std::string::npos) << twice.err;
    // every site column is a column of its own
    EXPECT_EQ(Batch("id,w0,terrain,height,zone,area,internal,method,intensity,Storeys,STOREY_HEIGHT,joint,profile,"
                    "section_file,layer\nA\n",
                    false)
                  .status,
              kExitPassed);
}

// A project with extras: report honours them; a row over the project drops
// its chain by naming a single mullion's model.
TEST_F(Extras, ProjectExtrasReachReportAndBatch) {
    TProject project = ParseProject(ReadFile(fs::path(ZANTREL_CLI_FIXTURES) / "project-initial-double.json"), "p");
    // The chain texts hold the model, storeys, storey heights and joint; the direct run below
    // shows this model reports as chain-double.
    project.extras.chain = TChainTexts{TChainModel::cmOnceIndeterminate, "3", "3.3", "0.3"};
    project.extras.section = TSectionSource{TSectionSourceKind::Profile, "", "RT 60x160x3", 0};
    // Saved under root_, so the schedule at the end can name it relatively.
    const fs::path file = root_ / "p.zantrel";
    SaveProjectFile(file, project);

    // The direct run adds La=0.3 to match what the fixture project holds, so the two outputs are
    // expected to be identical.
    const TRun viaProject = Tool({"report", "--input", file.c_str()});
    const TRun direct = Tool({"report", "--model", "chain-double", "--storeys", "3", "--storey-height", "3.3",
                              "--joint", "0.3", "--profile", "RT 60x160x3", "La=0.3"});
    // Statuses are compared with each other rather than pinned, since only agreement with the
    // direct run is tested.
    EXPECT_EQ(viaProject.status, direct.status) << viaProject.err;
    EXPECT_EQ(viaProject.out, direct.out);
    EXPECT_NE(viaProject.out.find("多跨"), std::string::npos);

    // --model double reports the single mullion, the section still applied
    EXPECT_EQ(Tool({"report", "--input", file.c_str(), "--model", "double"}).out,
              Tool({"report", "--model", "double", "--profile", "RT 60x160x3", "La=0.3"}).out);
    // Ix typed over the project drops its section's source
    const TRun typed = Tool({"report", "--input", file.c_str(), "--model", "double", "Ix=400"});
    // The typed Ix reaches the report as typed instead of the value the profile would give.
    EXPECT_NE(typed.out.find("Ix：400cm^4"), std::string::npos) << typed.out;

    // Row A leaves model blank, so the project's chain applies. Row B names double, dropping the
    // chain exactly as --model double does on the command line.
    const TRun run = Batch("id,project_file,model\nA,p.zantrel,\nB,p.zantrel,double\n");
    EXPECT_EQ(Report("A"), viaProject.out);
    EXPECT_EQ(Report("B"), Tool({"report", "--input", file.c_str(), "--model", "double"}).out);
}

// A project's site derives Wk and Ek ahead of the report, as the options do;
// Wk typed over the project drops the site.
TEST_F(Extras, AProjectsSiteDerivesTheLoads) {
    // Only four site texts are set, and the others keep their defaults.
    TProject project = ParseProject(ReadFile(fs::path(ZANTREL_CLI_FIXTURES) / "project-initial-double.json"), "p");
    project.extras.siteLoads = TSiteLoadTexts{.w0 = "0.5", .terrain = "B", .height = "80", .zone = "wall"};
    const fs::path file = root_ / "site.zantrel";
    SaveProjectFile(file, project);
    const TRun viaProject = Tool({"report", "--input", file.c_str()});
    EXPECT_EQ(viaProject.out, Tool({"report", "--model", "double", "La=0.3", "--w0", "0.5", "--terrain", "B",
                                    "--height", "80", "--zone", "wall"})
                                  .out);
    // With Wk typed, the expected run carries no site options at all: the project's site no longer
    // applies.
    const TRun typed = Tool({"report", "--input", file.c_str(), "Wk=2"});
    EXPECT_EQ(typed.out, Tool({"report", "--model", "double", "La=0.3", "Wk=2"}).out);
}

// Each case must fail with an error status, print nothing, and put the message in err; the last
// two only need the missing file's name there.
TEST(ReportSection, OptionsAreRefusedWhereTheyMeanNothing) {
    const struct {
        std::vector<const char*> arguments;
        const char* message;
    } cases[] = {
        {{"report", "--profile", "RT 60x120x3", "Wx=30"}, "give either Wx or the section"},
        {{"report", "--section", "m.dxf", "--profile", "RT 60x120x3"}, "either --section or --profile"},
        {{"report", "--layer", "PROFILE"}, "--layer and --rotate belong to --section"},
        {{"report", "--catalogue", "c.csv"}, "--catalogue belongs to --profile"},
        {{"report", "--section", "missing.dxf"}, "missing.dxf"},
        {{"report", "--profile", "RT 60x120x3", "--catalogue", "missing.csv"}, "missing.csv"},
    };
    for (const auto& c : cases) {
        const TRun run = Tool(c.arguments);
        EXPECT_EQ(run.status, kExitError) << c.message;
        EXPECT_EQ(run.out, "") << c.message;
        EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
    }
}

// The section command's JSON report texts, typed as Ix, Wx and An, must give the same report as
// --section with the same layer and rotation. The report therefore works from those same texts.
TEST(ReportSection, ADrawingGivesTheSectionCommandsTexts) {
    const std::string drawing = std::string(ZANTREL_CLI_FIXTURES) + "/section-tube.dxf";
    const TRun section = Tool({"section", drawing.c_str(), "--layer", "PROFILE", "--rotate", "90", "--json"});
    const auto texts = nlohmann::json::parse(section.out).at("report");
    const TRun viaSection = Tool({"report", "--section", drawing.c_str(), "--layer", "PROFILE", "--rotate", "90"});
    const std::string Ix = texts.at("Ix"), Wx = texts.at("Wx"), An = texts.at("An");
    const std::string IxAssignment = "Ix=" + Ix, WxAssignment = "Wx=" + Wx, AnAssignment = "An=" + An;
    EXPECT_EQ(viaSection.out, Tool({"report", IxAssignment.c_str(), WxAssignment.c_str(), AnAssignment.c_str()}).out);
}

// Runs a session document and returns its results array. EXPECT rather than ASSERT lets a failed
// status still show what was printed.
nlohmann::json Session(const std::string& document) {
    std::istringstream in(document);
    std::ostringstream out, err;
    EXPECT_EQ(RunSession(in, out, err), kExitPassed) << err.str();
    return nlohmann::json::parse(out.str()).at("results");
}

// What a session sets is saved with the window and opened again whole.
TEST_F(Extras, SessionExtrasRoundTripThroughProjects) {
    const std::string first = (root_ / "a.zantrel").string(), second = (root_ / "b.zantrel").string();
    // The first command sets fields, chain, site and section and saves to a. The second opens a
    // and saves to b. The third opens a, clears the chain with null and types Wk.
    const auto results = Session(R"({"commands": [
        {"command": "calculate", "fields": {"B": "1.2"},
         "chain": {"model": "多跨超静定", "storeys": "3", "storey_height": "3.3,3.6,3.3", "joint": "0.3"},
         "site": {"w0": "0.45", "terrain": "C", "height": "50", "zone": "corner", "intensity": "7"},
         "section": {"kind": "drawing", "file": "m.dxf", "name": "PROFILE", "rotation": 90,
                     "Ix": "300", "Wx": "40", "An": "12"},
         "save": ")" + first + R"("},
        {"command": "calculate", "open": ")" +
                                 first + R"(", "save": ")" + second + R"("},
        {"command": "calculate", "open": ")" +
                                 first + R"(", "chain": null, "fields": {"Wk": "2"}}
    ]})");
    // One result per command, in order.
    ASSERT_EQ(results.size(), 3u);
    EXPECT_TRUE(results[0].at("error").is_null()) << results[0];
    EXPECT_TRUE(results[0].contains("chain"));
    EXPECT_EQ(results[0].at("chain").at("results").at("governing_storey"),
              results[1].at("chain").at("results").at("governing_storey"));

    // The saved file is read back to show that every extra the session set was stored.
    const TProject saved = ReadProjectFile(first);
    EXPECT_EQ(saved.extras.chain, (TChainTexts{TChainModel::cmOnceIndeterminate, "3", "3.3,3.6,3.3", "0.3"}));
    ASSERT_TRUE(saved.extras.siteLoads);
    EXPECT_EQ(saved.extras.siteLoads->intensity, "7");
    // m.dxf never exists here; the first command still succeeds because the section's Ix, Wx and
    // An come as texts.
    EXPECT_EQ(saved.extras.section, (TSectionSource{TSectionSourceKind::Drawing, "m.dxf", "PROFILE", 90}));
    EXPECT_EQ(saved.Field(TInputField::Ix), "300");
    EXPECT_EQ(saved.Field(TInputField::B), "1.2");
    EXPECT_NE(saved.Field(TInputField::Wk), "1");  // derived from the site
    // Opening a and saving it unchanged as b must reproduce a byte for byte, so nothing is lost in
    // the round trip.
    EXPECT_EQ(ReadFile(second), ReadFile(first));

    // no chain: the single mullion's report; Wk typed over the site
    EXPECT_FALSE(results[2].contains("chain"));
    EXPECT_FALSE(results[2].at("memo1").empty());
}

// A malformed document fails the whole run with an error status, and err names the JSON path of
// the bad value.
TEST(SessionExtras, RefusalsNameTheirPlace) {
    const struct {
        const char* document;
        const char* message;
    } cases[] = {
        {R"({"commands": [{"command": "calculate", "chain": {"model": "triple"}}]})",
         "commands[0].chain.model: unknown chain model"},
        {R"({"commands": [{"command": "calculate", "chain": {"storey": "3"}}]})",
         "commands[0].chain.storey: unknown key"},
        {R"({"commands": [{"command": "calculate", "site": {"w0": 0.45}}]})", "commands[0].site.w0: expected a string"},
        {R"({"commands": [{"command": "calculate", "section": {"kind": "photo"}}]})",
         "commands[0].section.kind: unknown kind"},
        {R"({"commands": [{"command": "calculate", "section": {"rotation": 45}}]})",
         "commands[0].section.rotation: expected 0, 90, 180 or 270"},
        {R"({"commands": [{"command": "calculate", "open": 1}]})", "commands[0].open: expected a string"},
    };
    for (const auto& c : cases) {
        std::istringstream in(c.document);
        std::ostringstream out, err;
        EXPECT_EQ(RunSession(in, out, err), kExitError) << c.document;
        EXPECT_NE(err.str().find(c.message), std::string::npos) << err.str();
    }
}

// Unlike malformed input, a bad site value or a project that cannot be opened becomes that
// command's error while the run still passes.
TEST(SessionExtras, ASiteOrProjectThatFailsIsTheCommandsError) {
    const auto results = Session(R"({"commands": [
        {"command": "calculate", "site": {"w0": "0.45", "terrain": "Q", "height": "50", "zone": "wall"}},
        {"command": "calculate", "open": "/nonexistent/p.zantrel"},
        {"command": "calculate"}
    ]})");
    EXPECT_NE(results[0].at("error").get<std::string>().find("terrain"), std::string::npos) << results[0];
    EXPECT_NE(results[1].at("error").get<std::string>().find("p.zantrel"), std::string::npos) << results[1];
    // A failed command does not stop the ones after it; a plain calculate still comes back without
    // an error.
    EXPECT_TRUE(results[2].at("error").is_null());
}

}  // namespace
}  // namespace zantrel::cli
