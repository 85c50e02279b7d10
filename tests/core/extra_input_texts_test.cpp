/*
 * Tests the readers that turn the texts of the chain, site load and section source inputs into
 * values. Numbers are read with the separator passed in. A text that cannot be read raises an
 * error that names its field. A site load derivation is kept only while its texts still match the
 * fields.
 */
#include <gtest/gtest.h>

#include "chain_texts.h"
#include "section_source.h"
#include "site_load_texts.h"

namespace zantrel {
namespace {

TEST(ChainTexts, ReadWithEitherDecimalSeparator) {
    // Blanks around the storeys text are allowed, so " 3 " reads as 3. La is taken from the
    // argument 0.25, not from the texts.
    const TChainInput point =
        ChainInputOfTexts({TChainModel::cmOnceIndeterminate, " 3 ", "3.3,3.6,3.3", "0.3"}, 0.25, ".");
    EXPECT_EQ(point.storeys, 3);
    EXPECT_EQ(point.heights, (std::vector<double>{3.3, 3.6, 3.3}));
    EXPECT_EQ(point.joint, 0.3);
    EXPECT_EQ(point.La, 0.25);
    // With "," as the separator, the heights are split on semicolons, so "3,3;3,6;3,3" gives the
    // same list as the form written with a point.
    const TChainInput comma = ChainInputOfTexts({TChainModel::cmDeterminate, "3", "3,3;3,6;3,3", "0,3"}, 0, ",");
    EXPECT_EQ(comma.heights, point.heights);
    EXPECT_EQ(comma.joint, 0.3);
}

TEST(ChainTexts, ATextThatIsNoNumberIsRefusedNamingItsField) {
    struct TCase {
        TChainTexts texts;
        TChainField field;
        const char* start;
    };
    // Only the start of each message is checked, with rfind(start, 0), because the heights and
    // joint messages go on after the field name. 99999999999 is read as a number but is refused by
    // the 2 to 50 range.
    for (const TCase& c :
         {TCase{{TChainModel::cmDeterminate, "3.5", "3.3", "0.3"},
                TChainField::cfStoreys,
                "storeys: \"3.5\" is not a whole number"},
          TCase{{TChainModel::cmDeterminate, "", "3.3", "0.3"},
                TChainField::cfStoreys,
                "storeys: \"\" is not a whole number"},
          TCase{{TChainModel::cmDeterminate, "99999999999", "3.3", "0.3"},
                TChainField::cfStoreys,
                "storeys: 99999999999 is not between 2 and 50"},
          TCase{{TChainModel::cmDeterminate, "3", "3.3,,3.3", "0.3"}, TChainField::cfHeights, "storey heights: "},
          TCase{{TChainModel::cmDeterminate, "3", "3.3", "a"}, TChainField::cfJoint, "joint a: "}}) {
        try {
            ChainInputOfTexts(c.texts, 0, ".");
            // Reached only when no error was raised, which fails the case.
            ADD_FAILURE() << c.start;
        } catch (const EChainInputError& e) {
            EXPECT_EQ(e.ChainField(), c.field);
            EXPECT_EQ(e.Message().rfind(c.start, 0), 0u) << e.Message();
        }
    }
}

TEST(SiteLoadTexts, DefaultsAndTheAreaFromTheFields) {
    const TSiteLoadInputs in = SiteLoadInputsOfTexts({"0.45", "C", "50", "corner"}, {"0.4", "1.35", "3.3"}, ".");
    // The area is the product of the second and third field texts, 1.35 * 3.3. Internal kind,
    // method and intensity take their defaults when only four site texts are given.
    EXPECT_EQ(in.area, 1.35 * 3.3);
    EXPECT_EQ(in.internal.kind, TInternalKind::Closed);
    EXPECT_EQ(in.method, TLoadMethod::Table);
    EXPECT_EQ(in.intensity, TIntensity::None);
    EXPECT_EQ(in.Gk, 0.4);
    try {
        // An empty w0 text is refused as not given, rather than as a bad number.
        SiteLoadInputsOfTexts({"", "C", "50", "corner"}, {"0.4", "1.35", "3.3"}, ".");
        ADD_FAILURE();
    } catch (const ESiteLoadError& e) {
        EXPECT_EQ(e.Input(), TSiteLoadInput::w0);
        EXPECT_EQ(e.Message(), SiteLoadInputTitle(TSiteLoadInput::w0) + " is not given");
    }
}

// The derivation belongs to the fields only while it still leads to them.
TEST(SiteLoadTexts, KeptLoadsOnlyWhileTheyGiveTheFieldsTexts) {
    const TSiteLoadTexts site{"0.45", "C", "50", "corner", "4.455", "closed", "formula", "7"};
    // The derivation is kept because its stored Wk text "1.321" matches the field. Changing Gk to
    // 0.5, or to a text that is no number, drops it.
    const auto loads = KeptSiteLoads(site, {"0.4", "1.35", "3.3"}, "1.321", "0.160", ".");
    ASSERT_TRUE(loads);
    EXPECT_EQ(loads->WkText, "1.321");
    EXPECT_FALSE(KeptSiteLoads(site, {"0.5", "1.35", "3.3"}, "1.321", "0.160", "."));  // Gk edited since
    EXPECT_FALSE(KeptSiteLoads(site, {"x", "1.35", "3.3"}, "1.321", "0.160", "."));
}

TEST(SectionSource, NamedInTheDocuments) {
    // A catalogue profile puts the file in brackets after the profile. A drawing adds its layer
    // and turn angle when a layer is given. A drawing with no layer and angle 0 gives only the
    // file.
    EXPECT_EQ(SectionSourceText({TSectionSourceKind::Profile, "generic-aluminium-tubes.csv", "RT 60x120x3"}),
              "目录型材 RT 60x120x3（generic-aluminium-tubes.csv）");
    EXPECT_EQ(SectionSourceText({TSectionSourceKind::Shape, "", "tube 60x120x3 r2"}), "参数截面 tube 60x120x3 r2");
    EXPECT_EQ(SectionSourceText({TSectionSourceKind::Drawing, "m.dxf", "PROFILE", 90}),
              "型材图纸 m.dxf（图层 PROFILE，转 90°）");
    EXPECT_EQ(SectionSourceText({TSectionSourceKind::Drawing, "m.dxf", "", 0}), "型材图纸 m.dxf");
}

}  // namespace
}  // namespace zantrel
