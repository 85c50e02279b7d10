// The page's load, section and continuous-mullion views, natively: what they
// show, what "应用" writes into the window and what it keeps.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "chain_view.h"
#include "section_of_source.h"
#include "section_view.h"
#include "site_load_view.h"
#include "web_window.h"

using namespace zantrel;
using namespace zantrel::web;
using nlohmann::json;

namespace {

struct PageViews : ::testing::Test {
    // Every test starts from a fresh window built with "." as its argument.
    TWebWindow window{"."};
};

// The worked example: C, z 50 m, w0 0.45, the corner zone, A = B × L = 4.455.
TSiteLoadTexts Site(std::string w0 = "0.45") { return {w0, "C", "50", "corner", "4.455", "", "", ""}; }

TEST_F(PageViews, SiteLoadsDerivedLiveAppliedAndKeptUntilWkIsTypedOver) {
    // Nothing is kept yet, so the dialog's area comes from the current B and L fields.
    const json opened = json::parse(SiteLoadDialogJson(window));
    EXPECT_FALSE(opened["kept"]);
    EXPECT_EQ(opened["areaOfFields"], "4.455");  // the initial B 1.35 × L 3.3
    EXPECT_EQ(opened["site"]["area"], "4.455");

    const json preview = json::parse(SiteLoadPreviewJson(window, Site()));
    EXPECT_TRUE(preview["error"].is_null());
    EXPECT_EQ(preview["Wk"], "1.317");  // the table method
    EXPECT_EQ(preview["lines"][0], "[荷载计算]");
    // The preview's report starts with the heading line and ends with the Ek line.
    EXPECT_EQ(preview["lines"].back(), "    Ek=0.000KN/m^2");
    EXPECT_EQ(window.FieldText(TInputField::Wk), "1.5");  // a preview writes nothing

    // An empty string means the texts were accepted; applying writes Wk and Ek.
    EXPECT_EQ(ApplySiteLoadTexts(window, Site()), "");
    EXPECT_EQ(window.FieldText(TInputField::Wk), "1.317");
    EXPECT_EQ(window.FieldText(TInputField::Ek), "0.000");
    // The area sent back as prefilled follows B × L: kept empty.
    ASSERT_TRUE(window.Extras().siteLoads);
    EXPECT_EQ(window.Extras().siteLoads->area, "");
    const json reopened = json::parse(SiteLoadDialogJson(window));
    EXPECT_TRUE(reopened["kept"]);
    EXPECT_EQ(reopened["site"]["w0"], "0.45");
    EXPECT_EQ(reopened["site"]["zone"], "corner");
    // current stays true while the fields still give the area the site loads were derived with.
    EXPECT_TRUE(reopened["current"]);
    window.EditFieldText(TInputField::L, "6");  // the area follows B × L: Wk no longer follows from the site
    EXPECT_FALSE(json::parse(SiteLoadDialogJson(window))["current"]);
    window.EditFieldText(TInputField::L, "3.3");

    // Typing over Wk drops the kept site loads altogether.
    window.EditFieldText(TInputField::Wk, "1.4");
    EXPECT_FALSE(window.Extras().siteLoads);
    EXPECT_FALSE(json::parse(SiteLoadDialogJson(window))["kept"]);
}

TEST_F(PageViews, WhatTheViewsKeepTravelsWithTheProject) {
    // All three views are applied before the project text is taken, so the reopened window must
    // bring each one back.
    ASSERT_EQ(ApplySiteLoadTexts(window, Site()), "");
    ASSERT_EQ(ApplySectionRequest(window, SectionRequestOfJson(R"({"kind":"profile","name":"RT 60x120x3"})")), "");
    ASSERT_TRUE(
        json::parse(RunChain(window, {TChainModel::cmOnceIndeterminate, "3", "3.3", "0.3"}))["error"].is_null());
    TWebWindow reopened{"."};
    ASSERT_TRUE(reopened.OpenProject(window.ProjectFileText({}), "p.json"));
    const json site = json::parse(SiteLoadDialogJson(reopened));
    EXPECT_TRUE(site["kept"]);
    EXPECT_EQ(site["site"]["w0"], "0.45");
    EXPECT_EQ(json::parse(KeptSectionJson(reopened))["source"]["name"], "RT 60x120x3");
    // The chain's model comes back as a number: 1 for the cmOnceIndeterminate run above.
    EXPECT_EQ(json::parse(ChainDialogJson(reopened))["chain"]["model"], 1);
    EXPECT_EQ(reopened.FieldText(TInputField::Wk), "1.317");
}

TEST_F(PageViews, SiteLoadsRefusedLeaveTheFields) {
    // A w0 of 0.25 is refused in the preview, with an error naming w0 and no report lines. An
    // empty w0 is refused by apply, and Wk keeps its initial 1.5.
    const json preview = json::parse(SiteLoadPreviewJson(window, Site("0.25")));
    ASSERT_TRUE(preview["error"].is_string());
    EXPECT_NE(preview["error"].get<std::string>().find("w0 (基本风压)"), std::string::npos);
    EXPECT_TRUE(preview["lines"].empty());
    EXPECT_NE(ApplySiteLoadTexts(window, Site("")).find("is not given"), std::string::npos);
    EXPECT_EQ(window.FieldText(TInputField::Wk), "1.5");
    EXPECT_FALSE(window.Extras().siteLoads);
}

TEST_F(PageViews, SectionsFromTheCatalogueShapesAndDrawings) {
    struct TCase {
        const char* request;
        const char* Ix;
        const char* Wx;
        const char* An;
        const char* source;
    };
    // Inputs are in mm, results in cm⁴, cm³ and cm². For the round tube, π/64 (60⁴ - 54⁴) = 218777
    // mm⁴ = 21.88 cm⁴, 218777/30 = 7.29 cm³, and π/4 (60² - 54²) = 537 mm² = 5.37 cm². For the 10
    // × 20 rectangle, 6666.7 mm⁴ gives 0.67 and 200 mm² gives 2.00. The catalogue profile's 197.00
    // differs from the computed tube's 197.31.
    const TCase cases[] = {
        {R"({"kind":"profile","name":"RT 60x120x3"})", "197.00", "32.83", "10.43", "目录型材 RT 60x120x3"},
        {R"({"kind":"shape","shape":"tube","b":"60","h":"120","t":"3","r":""})", "197.31", "32.88", "10.44",
         "参数截面 tube 60x120x3"},
        // turned a quarter: the tube's weak axis becomes x
        {R"({"kind":"shape","shape":"tube","b":"60","h":"120","t":"3","rotation":90})", "66.41", "22.14", "10.44",
         "参数截面 tube 60x120x3"},
        // π/64 (60⁴ - 54⁴) and π/4 (60² - 54²)
        {R"({"kind":"shape","shape":"round","d":"60","t":"3"})", "21.88", "7.29", "5.37", "参数截面 round 60x3"},
        // (100 × 200³ - 94 × 184³) / 12 and 2 × 100 × 8 + 184 × 6
        {R"({"kind":"shape","shape":"I","h":"200","b":"100","tw":"6","tf":"8"})", "1786.89", "178.69", "27.04",
         "参数截面 I 200x100x6x8"},
        // a 10 × 20 mm rectangle drawn with one closed polyline
        {R"({"kind":"drawing","file":"r.dxf","text":"0\nSECTION\n2\nENTITIES\n0\nLWPOLYLINE\n8\nP\n90\n4\n70\n1\n10\n0\n20\n0\n10\n10\n20\n0\n10\n10\n20\n20\n10\n0\n20\n20\n0\nENDSEC\n0\nEOF\n"})",
         "0.67", "0.67", "2.00", "型材图纸 r.dxf"},
    };
    for (const TCase& c : cases) {
        const json preview = json::parse(SectionPreviewJson(window, SectionRequestOfJson(c.request)));
        ASSERT_TRUE(preview["error"].is_null()) << c.request << preview["error"];
        EXPECT_EQ(preview["Ix"], c.Ix) << c.request;
        EXPECT_EQ(preview["sourceText"], c.source) << c.request;
        // rfind with position 0 is a prefix test: the svg text must start with "<svg".
        EXPECT_EQ(preview["svg"].get<std::string>().rfind("<svg", 0), 0u) << c.request;
        EXPECT_EQ(ApplySectionRequest(window, SectionRequestOfJson(c.request)), "");
        EXPECT_EQ(window.FieldText(TInputField::Ix), c.Ix) << c.request;
        EXPECT_EQ(window.FieldText(TInputField::Wx), c.Wx) << c.request;
        EXPECT_EQ(window.FieldText(TInputField::An), c.An) << c.request;
        EXPECT_EQ(json::parse(KeptSectionJson(window))["text"], c.source) << c.request;
        // A project saved from the page names a source the tool reads again.
        if (window.Extras().section->kind == TSectionSourceKind::Profile) {
            const section::TReportTexts again = section::SectionSourceTexts(*window.Extras().section);
            EXPECT_EQ(again.ix, c.Ix) << c.request;
            EXPECT_EQ(again.an, c.An) << c.request;
        }
    }
    // Typing over Wx drops the kept section source.
    window.EditFieldText(TInputField::Wx, "40");
    EXPECT_TRUE(json::parse(KeptSectionJson(window))["source"].is_null());
}

TEST_F(PageViews, SectionsRefusedLeaveTheFields) {
    // The cases are a wall of 40 in a tube 60 wide, a width written with a letter O, an unknown
    // profile name, a drawing with a single LINE and no closed outline, and an empty drawing.
    const char* refused[] = {
        R"({"kind":"shape","shape":"tube","b":"60","h":"120","t":"40"})",
        R"({"kind":"shape","shape":"tube","b":"6O","h":"120","t":"3"})",
        R"({"kind":"profile","name":"RT 1x1x1"})",
        R"({"kind":"drawing","file":"x.dxf","text":"0\nSECTION\n2\nENTITIES\n0\nLINE\n5\n2F\n8\nP\n10\n0\n20\n0\n11\n5\n21\n0\n0\nENDSEC\n0\nEOF\n"})",
        R"({"kind":"drawing","file":"x.dxf","text":""})",
    };
    for (const char* request : refused) {
        const json preview = json::parse(SectionPreviewJson(window, SectionRequestOfJson(request)));
        EXPECT_TRUE(preview["error"].is_string()) << request;
        EXPECT_NE(ApplySectionRequest(window, SectionRequestOfJson(request)), "") << request;
        // Ix stays at 420, the window's initial value, after every refusal.
        EXPECT_EQ(window.FieldText(TInputField::Ix), "420") << request;
    }
}

TEST_F(PageViews, ChainReportConclusionAndDiagramFromTheWindowsInputs) {
    const TChainTexts texts{TChainModel::cmDeterminate, "3", "3.3", "0.3"};
    const json run = json::parse(RunChain(window, texts));
    ASSERT_TRUE(run["error"].is_null()) << run["error"];
    bool spanLine = false;
    // The report must contain this exact line for the first span; |= keeps any earlier match.
    for (const auto& line : run["report"])
        spanLine |= line == "    第1跨(0~3.3m)：Mmax=3.67KN*m(z=1.51m)，支座弯矩-1.43KN*m(z=3.3m)";
    EXPECT_TRUE(spanLine);
    EXPECT_EQ(run["conclusion"][0], "结论：");
    // The diagram's svg must contain a text element reading 4.85.
    EXPECT_NE(run["svg"].get<std::string>().find(">4.85<"), std::string::npos);
    EXPECT_EQ(window.Extras().chain, texts);
    EXPECT_EQ(json::parse(ChainDialogJson(window))["chain"]["storeys"], "3");

    const json refused = json::parse(RunChain(window, {TChainModel::cmDeterminate, "3.5", "3.3", "0.3"}));
    // A storey count of 3.5 is refused with this exact message and an empty report.
    EXPECT_EQ(refused["error"], "storeys: \"3.5\" is not a whole number.");
    EXPECT_TRUE(refused["report"].empty());
    EXPECT_EQ(window.Extras().chain, texts);  // kept from the last solved run
}

}  // namespace
