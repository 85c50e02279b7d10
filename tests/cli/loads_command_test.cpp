/*
 * Tests the loads command, which turns site inputs (w0, terrain class, height, zone and optional
 * seismic intensity) into the field texts Wk and Ek. Table cases call RunLoads on string streams,
 * each starting from the same worked example and changing one thing, and compare the last two
 * output lines or the exact error. Further tests go through the whole command line with Tool:
 * tributary area derivation, the JSON form, required options, and report with site options, where
 * the derivation is printed ahead of the same report that typed Wk and Ek would give.
 */
#include "loads_command.h"

#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "command_line.h"
#include "tool_run.h"
#include "usage_error.h"

namespace zantrel::cli {
namespace {

// One run's result: exit status, standard output split into lines, and standard error as one
// string.
struct TLinesRun {
    int status;
    std::vector<std::string> out;
    std::string err;
};

// Terrain C, 50 m, w0 0.45, the corner zone; the rest as the options default.
TLoadsOptions WorkedExample() {
    TLoadsOptions options;
    options.site.w0 = "0.45";
    options.site.terrain = "C";
    options.site.height = "50";
    options.site.zone = "corner";
    return options;
}

// Errors RunLoads reports come back as a status with text on err; a TUsageError it throws passes
// through, which RefusesFieldsItDoesNotRead relies on.
TLinesRun Loads(const TLoadsOptions& options) {
    std::ostringstream out, err;
    const int status = RunLoads(options, out, err);
    return {status, Lines(out.str()), err.str()};
}

// Lines must match exactly, leading spaces included.
bool Contains(const std::vector<std::string>& lines, const std::string& line) {
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

// change edits a copy of the worked example; on error Wk and Ek are not compared, since the test
// returns before reaching them.
struct TLoadsCase {
    const char* name;
    std::function<void(TLoadsOptions&)> change;
    int status;
    const char* Wk;  // the last two lines of standard output, or nothing on error
    const char* Ek;
    const char* err;
};

void PrintTo(const TLoadsCase& c, std::ostream* os) { *os << c.name; }

class LoadsCommand : public testing::TestWithParam<TLoadsCase> {};

TEST_P(LoadsCommand, PrintsTheFieldTextsOrNamesTheRefusedInput) {
    const TLoadsCase& c = GetParam();
    TLoadsOptions options = WorkedExample();
    c.change(options);
    const TLinesRun run = Loads(options);
    EXPECT_EQ(run.status, c.status);
    EXPECT_EQ(run.err, c.err);
    // A refused input must print nothing at all to standard output.
    if (c.status != 0) {
        EXPECT_TRUE(run.out.empty());
        return;
    }
    ASSERT_GE(run.out.size(), 3U);
    EXPECT_EQ(run.out.front(), "[荷载计算]");
    // A blank line separates the derivation from the two closing field texts.
    EXPECT_EQ(run.out[run.out.size() - 3], "");
    EXPECT_EQ(run.out[run.out.size() - 2], c.Wk);
    EXPECT_EQ(run.out.back(), c.Ek);
}

// Ek stays 0.000 unless an intensity is given; with a comma separator both the input w0 and the
// printed texts use commas.
INSTANTIATE_TEST_SUITE_P(
    Cases, LoadsCommand,
    testing::Values(
        TLoadsCase{"TableByDefault", [](TLoadsOptions&) {}, 0, "Wk=1.317", "Ek=0.000", ""},
        TLoadsCase{"Formula", [](TLoadsOptions& o) { o.site.method = "formula"; }, 0, "Wk=1.321", "Ek=0.000", ""},
        TLoadsCase{"WallGivesTheMinimum", [](TLoadsOptions& o) { o.site.zone = "wall"; }, 0, "Wk=1.000", "Ek=0.000",
                   ""},
        TLoadsCase{"SeismicWithTheInitialGk", [](TLoadsOptions& o) { o.site.intensity = "8"; }, 0, "Wk=1.317",
                   "Ek=0.320", ""},
        TLoadsCase{"SeismicWithGkGiven",
                   [](TLoadsOptions& o) {
                       o.site.intensity = "7-0.15g";
                       o.assignments = {"Gk=0.5"};
                   },
                   0, "Wk=1.317", "Ek=0.300", ""},
        TLoadsCase{"CommaSeparator",
                   [](TLoadsOptions& o) {
                       o.separator = ",";
                       o.site.w0 = "0,45";
                       o.site.intensity = "7";
                   },
                   0, "Wk=1,317", "Ek=0,160", ""},
        TLoadsCase{"LargeAreaNoInternalPressure",
                   [](TLoadsOptions& o) {
                       o.site.zone = "wall";
                       o.site.area = "30";
                       o.site.internal = "none";
                   },
                   0, "Wk=1.000", "Ek=0.000", ""},
        TLoadsCase{"W0BelowTheLeast", [](TLoadsOptions& o) { o.site.w0 = "0.25"; }, 2, "", "",
                   "zantrel-cli: w0 (基本风压) = 0.25: less than 0.3 kN/m^2, the least basic wind pressure of "
                   "GB 50009-2012 8.1.2.\n"},
        TLoadsCase{"UnknownTerrain", [](TLoadsOptions& o) { o.site.terrain = "E"; }, 2, "", "",
                   "zantrel-cli: terrain (地面粗糙度类别): unknown class \"E\" (use A, B, C or D)\n"},
        TLoadsCase{"HeightNoNumber", [](TLoadsOptions& o) { o.site.height = "50m"; }, 2, "", "",
                   "zantrel-cli: height (计算高度z): '50m' is not a valid floating point value.\n"},
        TLoadsCase{"GkNoNumber", [](TLoadsOptions& o) { o.assignments = {"Gk=abc"}; }, 2, "", "",
                   "zantrel-cli: Gk (自重荷载标准值): 'abc' is not a valid floating point value.\n"},
        TLoadsCase{"SpanNoNumber", [](TLoadsOptions& o) { o.assignments = {"L=3,3"}; }, 2, "", "",
                   "zantrel-cli: L (立柱跨度): '3,3' is not a valid floating point value.\n"},
        TLoadsCase{"OpeningTooSmall", [](TLoadsOptions& o) { o.site.internal = "0.01"; }, 2, "", "",
                   "zantrel-cli: internal (内压) = 0.01: an opening ratio of 0.02 or less is no dominant opening "
                   "(GB 50009-2012 8.3.5): use closed.\n"}));

// The worked example's area is 4.455 m^2; B=1.2 with L=3 gives 1.2 × 3 = 3.6; an area given
// outright, here 2, wins over B × L.
TEST(LoadsCommandArea, IsBTimesLUnlessGiven) {
    const TLinesRun initial = Loads(WorkedExample());
    EXPECT_TRUE(Contains(initial.out, "    从属面积A=4.455m^2"));
    TLoadsOptions options = WorkedExample();
    options.assignments = {"B=1.2", "L=3"};
    EXPECT_TRUE(Contains(Loads(options).out, "    从属面积A=3.6m^2"));
    options.site.area = "2";
    EXPECT_TRUE(Contains(Loads(options).out, "    从属面积A=2m^2"));
}

TEST(LoadsCommandArea, RefusesFieldsItDoesNotRead) {
    TLoadsOptions options = WorkedExample();
    // Wk is what loads derives, so giving it is a usage error; a second Gk is refused as well.
    options.assignments = {"Wk=1.5"};
    EXPECT_THROW(Loads(options), TUsageError);
    options.assignments = {"Gk=0.4", "Gk=0.5"};
    EXPECT_THROW(Loads(options), TUsageError);
}

// Runs the whole command line through Tool and splits its standard output into lines.
TLinesRun CommandLine(std::vector<const char*> arguments) {
    const TRun run = Tool(std::move(arguments));
    return {run.status, Lines(run.out), run.err};
}

// The same inputs as the Formula case, with intensity 7, give the same Wk as that case and the Ek
// of the comma case; the field texts stay strings, and the coefficients are doubles checked to
// 1e-5.
TEST(LoadsCommandLine, JsonAtFullPrecisionWithTheFieldTexts) {
    const TLinesRun run = CommandLine({"loads", "--w0", "0.45", "--terrain", "C", "--height", "50", "--zone", "corner",
                                       "--area", "4.455", "--method", "formula", "--intensity", "7", "--json"});
    EXPECT_EQ(run.status, 0);
    ASSERT_EQ(run.out.size(), 1U);
    const nlohmann::json json = nlohmann::json::parse(run.out[0]);
    EXPECT_EQ(json.at("Wk"), "1.321");
    EXPECT_EQ(json.at("Ek"), "0.160");
    EXPECT_NEAR(json.at("beta_gz").get<double>(), 1.80709, 1e-5);
    EXPECT_NEAR(json.at("wk_positive").get<double>(), 0.99498, 1e-5);
    EXPECT_NEAR(json.at("wk_negative").get<double>(), -1.32109, 1e-5);
}

// Without --zone the site is incomplete and the run stops with status 2.
TEST(LoadsCommandLine, SiteInputsAreRequired) {
    const TLinesRun run = CommandLine({"loads", "--w0", "0.45", "--terrain", "C", "--height", "50"});
    EXPECT_EQ(run.status, 2);
    EXPECT_NE(run.err.find("--zone is required"), std::string::npos) << run.err;
}

}  // namespace
}  // namespace zantrel::cli

namespace zantrel::cli {
namespace {

// With the double model and B=1.2, L=3 the area is 3.6 m^2 and the site gives Wk=1.334 and
// Ek=0.160, so the derived run must end with exactly the report that typing these two values
// gives.
TEST(ReportWithSite, DerivationAheadOfTheReportOfTheDerivedTexts) {
    const TLinesRun derived = CommandLine({"report", "--w0", "0.45", "--terrain", "C", "--height", "50", "--zone",
                                           "corner", "--intensity", "7", "--model", "double", "B=1.2", "L=3"});
    const TLinesRun typed = CommandLine({"report", "--model", "double", "B=1.2", "L=3", "Wk=1.334", "Ek=0.160"});
    EXPECT_EQ(derived.status, typed.status);
    EXPECT_EQ(derived.err, "");
    ASSERT_GT(derived.out.size(), typed.out.size());
    EXPECT_EQ(derived.out.front(), "[荷载计算]");
    EXPECT_TRUE(Contains(derived.out, "    从属面积A=3.6m^2"));
    EXPECT_TRUE(Contains(derived.out, "       =5.0×0.08×0.4"));
    // The report is the last typed.out.size() lines of the derived output; everything before it is
    // the derivation.
    const std::vector<std::string> report(derived.out.end() - static_cast<std::ptrdiff_t>(typed.out.size()),
                                          derived.out.end());
    EXPECT_EQ(report, typed.out);
    // The line just before the report is the derivation's Ek, ending it.
    EXPECT_EQ(derived.out[derived.out.size() - typed.out.size() - 1], "    Ek=0.160KN/m^2");
}

// Site options replace the loads stored in the project file; with zone wall they give Wk 1 and Ek
// 0.
TEST(ReportWithSite, OverridesAProjectsLoadsButNotTypedOnes) {
    const std::string project = std::string(ZANTREL_CLI_FIXTURES) + "/project-initial-double.json";
    const TLinesRun fromProject = CommandLine(
        {"report", "--input", project.c_str(), "--w0", "0.45", "--terrain", "C", "--height", "50", "--zone", "wall"});
    EXPECT_EQ(fromProject.status, 0);
    EXPECT_TRUE(Contains(fromProject.out, "1、风荷载标准值Wk：1KN/m^2"));
    EXPECT_TRUE(Contains(fromProject.out, "2、地震荷载标准值Ek：0KN/m^2"));

    const TLinesRun both =
        CommandLine({"report", "--w0", "0.45", "--terrain", "C", "--height", "50", "--zone", "wall", "Ek=0.4"});
    EXPECT_EQ(both.status, 2);
    EXPECT_TRUE(both.out.empty());
    EXPECT_EQ(both.err, "zantrel-cli: give either Ek or the site (--w0, ...), not both: the site gives Wk and Ek\n");
}

// An incomplete site and a refused w0 (0.29, below the least 0.3) both end with status 2 before
// any report line is printed.
TEST(ReportWithSite, RefusedSiteStopsBeforeTheReport) {
    const TLinesRun partial = CommandLine({"report", "--w0", "0.45", "--zone", "wall"});
    EXPECT_EQ(partial.status, 2);
    EXPECT_NE(partial.err.find("--terrain is needed"), std::string::npos) << partial.err;
    const TLinesRun refused =
        CommandLine({"report", "--w0", "0.29", "--terrain", "C", "--height", "50", "--zone", "wall"});
    EXPECT_EQ(refused.status, 2);
    EXPECT_TRUE(refused.out.empty());
    EXPECT_NE(refused.err.find("GB 50009-2012 8.1.2."), std::string::npos) << refused.err;
}

}  // namespace
}  // namespace zantrel::cli
