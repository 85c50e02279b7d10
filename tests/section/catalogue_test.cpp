// Catalogues: the shipped generic file, reading CSV and JSON, refusals, and
// the lightest profiles that meet a pre-selection.

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "generic_catalogue.h"
#include "parametric_sections.h"
#include "profile_catalogue.h"
#include "profile_choice.h"
#include "section_error.h"
#include "section_properties.h"
#include "section_texts.h"

namespace zantrel::section {
namespace {

// Reads the file in binary mode, so line ends are compared exactly as stored. The shipped file
// must match GenericTubeCatalogueCsv byte for byte, and the failure message names the command that
// rewrites it.
TEST(CatalogueTest, ShippedGenericCatalogueIsTheEnginesOwn) {
    const std::string path = std::string(ZANTREL_DATA_DIR) + "/profiles/generic-aluminium-tubes.csv";
    std::ifstream file(path, std::ios::binary);
    ASSERT_TRUE(file) << path;
    std::ostringstream shipped;
    shipped << file.rdbuf();
    EXPECT_EQ(shipped.str(), GenericTubeCatalogueCsv()) << "write it again: zantrel_write_generic_catalogue " << path;
    // And one row by hand: the 60 × 120 × 3 tube with corners of radius 1 (inside 0).
    const std::vector<TCatalogueProfile> read = ReadCatalogueFile(path);
    // One row is read per entry in GenericTubeSizes, so no size is dropped or repeated on the way
    // through the file.
    ASSERT_EQ(read.size(), GenericTubeSizes().size());
    const auto tube = std::find_if(read.begin(), read.end(), [](const auto& p) { return p.name == "RT 60x120x3"; });
    ASSERT_NE(tube, read.end());
    const double pi = 3.141592653589793;
    // The outer 60 × 120 rectangle loses 4 − π at its corners: four 1 × 1 corner squares minus
    // four quarter discs of radius 1. The 54 × 114 inside (3 mm walls) has sharp corners. So 7200
    // − 0.8584 − 6156 ≈ 1043.14, and anText must be that value in CentiText's text form.
    const double area = 60 * 120 - (4 - pi) - 54 * 114;
    EXPECT_EQ(tube->anText, CentiText(area, 2));
    EXPECT_EQ(tube->series, "generic");
}

// The CSV has a UTF-8 byte order mark, mixed-case and space-padded headers, a quoted cell with a
// comma, doubled quotes inside quotes, CR LF ends, a blank line and an empty last cell.
TEST(CatalogueTest, ReadsCsvAsEngineersWriteIt) {
    const std::string csv =
        "\xEF\xBB\xBF"
        "Name, Mass ,IX,wx,An,Maker,dxf\r\n"
        "\"MQ-150, mullion\",3.1,480.5,60.2,12.3,\"Acme \"\"A\"\"\",mq150.dxf\r\n"
        "\r\n"
        "MQ-120,2.6,300,45,10.1,Acme,\r\n";
    const std::vector<TCatalogueProfile> profiles = ReadCatalogueCsv(csv);
    // The blank line between the rows gives no profile.
    ASSERT_EQ(profiles.size(), 2u);
    EXPECT_EQ(profiles[0].name, "MQ-150, mullion");
    // The cell's text is kept as written, next to the number parsed from it.
    EXPECT_EQ(profiles[0].ixText, "480.5");
    EXPECT_DOUBLE_EQ(profiles[0].ix, 480.5);
    EXPECT_DOUBLE_EQ(profiles[0].mass, 3.1);
    EXPECT_EQ(profiles[0].drawing, "mq150.dxf");
    // Row two has "Acme" in the Maker column, yet its series stays empty, so that column is not
    // read as the series.
    EXPECT_EQ(profiles[1].series, "");
    EXPECT_EQ(profiles[1].drawing, "");
    // What CatalogueCsv writes reads back the same.
    const std::vector<TCatalogueProfile> again = ReadCatalogueCsv(CatalogueCsv(profiles, "a, \"note\""));
    ASSERT_EQ(again.size(), 2u);
    EXPECT_EQ(again[0].name, profiles[0].name);
    EXPECT_EQ(again[0].wxText, profiles[0].wxText);
}

// A value may be a JSON number or a string. A string keeps its own text, so "60.20" keeps its
// trailing zero while still parsing to 60.2.
TEST(CatalogueTest, ReadsJsonWithNumbersOrTexts) {
    const std::vector<TCatalogueProfile> profiles = ReadCatalogueJson(
        R"({"profiles": [{"name": "A", "series": "S", "Ix": 480.5, "Wx": "60.20", "An": 12.3, "mass": 3.1, "dxf": "a.dxf"}]})");
    ASSERT_EQ(profiles.size(), 1u);
    EXPECT_EQ(profiles[0].ixText, "480.5");
    EXPECT_EQ(profiles[0].wxText, "60.20");
    EXPECT_DOUBLE_EQ(profiles[0].wx, 60.2);
    EXPECT_EQ(profiles[0].drawing, "a.dxf");
}

TEST(CatalogueTest, RefusesWhatIsNoCatalogue) {
    struct TCase {
        const char* name;
        bool json;
        std::string text;
        const char* message;
    };
    const std::vector<TCase> cases = {
        {"empty", false, "", "the catalogue is empty"},
        {"no Wx column", false, "name,Ix,An,mass\nA,1,1,1\n", "no column \"wx\""},
        {"empty name", false, "name,Ix,Wx,An,mass\n,1,1,1,1\n", "catalogue line 2: the name is empty"},
        {"name twice", false, "name,Ix,Wx,An,mass\nA,1,1,1,1\nA,2,2,2,2\n",
         "catalogue line 3: the name \"A\" is given twice"},
        {"not a number", false, "name,Ix,Wx,An,mass\nA,1,x1,1,1\n",
         "catalogue line 2, Wx: \"x1\" is not a positive number"},
        {"zero", false, "name,Ix,Wx,An,mass\nA,1,1,0,1\n", "catalogue line 2, An: \"0\" is not a positive number"},
        {"missing cell", false, "name,Ix,Wx,An,mass\nA,1,1,1\n", "catalogue line 2, mass: \"\" is not"},
        {"open quote", false, "name,Ix,Wx,An,mass\n\"A,1,1,1,1\n", "a quote is not closed"},
        {"not JSON", true, "{", "not a JSON document"},
        {"no profiles", true, "{\"items\": []}", "no \"profiles\" array"},
        {"no Ix", true, R"({"profiles": [{"name": "A", "Wx": 1, "An": 1, "mass": 1}]})",
         "catalogue profiles[0] has no \"Ix\""},
        {"negative", true, R"({"profiles": [{"name": "A", "Ix": -1, "Wx": 1, "An": 1, "mass": 1}]})",
         "catalogue profiles[0].Ix: \"-1\" is not a positive number"},
        {"a list", true, R"({"profiles": [{"name": "A", "Ix": [1], "Wx": 1, "An": 1, "mass": 1}]})",
         "profiles[0].Ix is neither a text nor a number"},
    };
    // A case that returns without throwing is recorded as a failure. Any exception other than
    // ESectionError escapes and fails the whole test.
    for (const TCase& c : cases) {
        try {
            if (c.json)
                ReadCatalogueJson(c.text);
            else
                ReadCatalogueCsv(c.text);
            ADD_FAILURE() << c.name << ": not refused";
        } catch (const ESectionError& e) {
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << c.name << ": " << e.what();
        }
    }
    // A file that cannot be opened is refused with the same error type as bad content.
    EXPECT_THROW(ReadCatalogueFile("/no/such/catalogue.csv"), ESectionError);
}

// The requirement is Wx 49 and Ix 311. "weak in Wx" (40) and "weak in Ix" (300) fail it. "heavy",
// "light", "also light" and "exact" meet it. Ordered by mass, then name: also light 2.5, light
// 2.5, exact 3.0, heavy 5.0. The limit of 3 leaves heavy out.
TEST(ProfileChoice, LightestThatMeetBothWithTheirUtilisation) {
    const std::vector<TCatalogueProfile> catalogue = ReadCatalogueCsv(
        "name,Ix,Wx,An,mass\n"
        "heavy,900,90,20,5.0\n"
        "weak in Wx,400,40,9,2.0\n"
        "weak in Ix,300,60,9,2.1\n"
        "light,350,50,10,2.5\n"
        "also light,320,49,10,2.5\n"
        "exact,311,49,10,3.0\n");
    const std::vector<TProfileChoice> chosen = LightestProfiles(catalogue, 49, 311, 3);
    ASSERT_EQ(chosen.size(), 3u);
    EXPECT_EQ(chosen[0].profile.name, "also light");  // same mass as "light": by name
    EXPECT_EQ(chosen[1].profile.name, "light");
    EXPECT_EQ(chosen[2].profile.name, "exact");
    EXPECT_DOUBLE_EQ(chosen[1].wxUtilisation, 49.0 / 50);
    EXPECT_DOUBLE_EQ(chosen[1].ixUtilisation, 311.0 / 350);
    // "exact" has Wx equal to the requirement, so meeting it is inclusive and its utilisation is
    // exactly 1.
    EXPECT_DOUBLE_EQ(chosen[2].wxUtilisation, 1.0);
    // No row reaches Wx 100 (the largest is 90), so nothing is chosen.
    EXPECT_TRUE(LightestProfiles(catalogue, 100, 311, 3).empty());
}

TEST(ProfileChoice, GenericTubesForTheInitialPreselection) {
    // The window's initial simple-beam inputs need Wx 49 and Ix 311.
    const std::vector<TProfileChoice> chosen = LightestProfiles(GenericTubeCatalogue(), 49, 311, 50);
    // The limit is 50. The check below that every tube meeting the requirement is kept therefore
    // also needs no more than 50 generic tubes to meet it.
    ASSERT_FALSE(chosen.empty());
    for (std::size_t i = 0; i < chosen.size(); ++i) {
        EXPECT_GE(chosen[i].profile.wx, 49) << chosen[i].profile.name;
        EXPECT_GE(chosen[i].profile.ix, 311) << chosen[i].profile.name;
        if (i > 0) {
            // The choices come in order of non-decreasing mass.
            EXPECT_LE(chosen[i - 1].profile.mass, chosen[i].profile.mass);
        }
    }
    // Every tube left out is lighter-and-failing or heavier than the last one kept.
    for (const TCatalogueProfile& p : GenericTubeCatalogue()) {
        const bool meets = p.wx >= 49 && p.ix >= 311;
        const bool kept =
            std::any_of(chosen.begin(), chosen.end(), [&](const auto& c) { return c.profile.name == p.name; });
        EXPECT_EQ(meets, kept) << p.name;
    }
}

}  // namespace
}  // namespace zantrel::section
