// The load helper's form on a window model: the area it opens with, the
// derivation it previews, what "应用" keeps, and the derivation the window's
// documents show.

#include <gtest/gtest.h>

#include "input_fields.h"
#include "site_load_derivation.h"
#include "site_load_form.h"
#include "window_model.h"

using namespace zantrel;

namespace {

// The worked example on the window's initial fields (B 1.35, L 3.3, Gk 0.4).
TSiteLoadTexts Site(std::string area, std::string w0 = "0.45") {
    return {w0, "C", "50", "corner", std::move(area), "", "formula", "7"};
}

}  // namespace

TEST(SiteLoadForm, AreaOfTheFieldsWithTheWindowsSeparator) {
    for (const std::string separator : {".", ","}) {
        SCOPED_TRACE(separator);
        TWindowModel window(separator);
        const std::string area = "4" + separator + "455";
        const TSiteLoadDialogStart start = SiteLoadDialogStart(window, separator);
        EXPECT_EQ(start.areaOfFields, area);
        EXPECT_EQ(start.site.area, area);
        EXPECT_FALSE(start.kept);

        const TSiteLoadTexts site = Site(area, "0" + separator + "45");
        const TSiteLoadPreview preview = PreviewSiteLoads(window, site, separator);
        ASSERT_FALSE(preview.error) << *preview.error;
        EXPECT_EQ(preview.WkText, "1" + separator + "321");
        EXPECT_EQ(preview.EkText, "0" + separator + "160");

        ASSERT_EQ(ApplySiteLoadTexts(window, site), "");
        EXPECT_EQ(window.FieldText(TInputField::Wk), preview.WkText);
        ASSERT_TRUE(window.Extras().siteLoads);
        EXPECT_EQ(window.Extras().siteLoads->area, "");  // B × L as given: follows the fields
    }
}

TEST(SiteLoadForm, AnAreaOtherThanTheFieldsIsKeptAndShownAgain) {
    TWindowModel window;
    ASSERT_EQ(ApplySiteLoadTexts(window, Site("6")), "");
    EXPECT_EQ(window.Extras().siteLoads->area, "6");
    const TSiteLoadDialogStart start = SiteLoadDialogStart(window, ".");
    EXPECT_EQ(start.site.area, "6");
    EXPECT_EQ(start.areaOfFields, "4.455");
    EXPECT_TRUE(start.current);
}

TEST(SiteLoadForm, RefusedInputsLeaveTheFieldsAndTheKeptSite) {
    TWindowModel window;
    ASSERT_EQ(ApplySiteLoadTexts(window, Site("")), "");
    const TExtraInputs kept = window.Extras();
    const std::string Wk = window.FieldText(TInputField::Wk);

    const TSiteLoadPreview preview = PreviewSiteLoads(window, Site("", "0.25"), ".");
    ASSERT_TRUE(preview.error);
    EXPECT_EQ(preview.error->rfind("w0 (基本风压) = 0.25", 0), 0u) << *preview.error;
    EXPECT_TRUE(preview.lines.empty());
    EXPECT_EQ(preview.WkText, "");

    EXPECT_EQ(ApplySiteLoadTexts(window, Site("", "0.25")), *preview.error);
    EXPECT_EQ(window.FieldText(TInputField::Wk), Wk);
    EXPECT_EQ(window.Extras(), kept);
}

// The documents show the derivation only while it leads to Wk and Ek.
TEST(SiteLoadForm, WindowDerivationOnlyWhileItGivesTheFields) {
    TWindowModel window;
    EXPECT_TRUE(WindowSiteLoadDerivation(window, ".").empty());  // nothing kept

    ASSERT_EQ(ApplySiteLoadTexts(window, Site("")), "");
    const std::vector<std::string> lines = WindowSiteLoadDerivation(window, ".");
    EXPECT_EQ(lines, PreviewSiteLoads(window, Site(""), ".").lines);
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.front(), "[荷载计算]");
    EXPECT_EQ(lines.back(), "    Ek=0.160KN/m^2");

    // A program's text into Gk keeps the site, but Ek no longer follows from it.
    window.SetFieldText(TInputField::Gk, "0.5");
    EXPECT_TRUE(window.Extras().siteLoads);
    EXPECT_TRUE(WindowSiteLoadDerivation(window, ".").empty());
    EXPECT_FALSE(SiteLoadDialogStart(window, ".").current);
    window.SetFieldText(TInputField::Gk, "0.4");
    EXPECT_FALSE(WindowSiteLoadDerivation(window, ".").empty());

    window.EditFieldText(TInputField::Ek, "0.2");  // typed over: the site is dropped
    EXPECT_FALSE(window.Extras().siteLoads);
    EXPECT_TRUE(WindowSiteLoadDerivation(window, ".").empty());
}
