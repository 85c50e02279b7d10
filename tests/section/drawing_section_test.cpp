// Profile drawings: ezdxf's R12 and R2000 layouts of a two-chamber mullion
// against the independent computation, and small hand-written drawings for
// each way a drawing is read or refused.

#include "drawing_section.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "independent_moments.h"
#include "section_error.h"
#include "section_properties.h"

namespace zantrel::section {
namespace {

// The drawings directory is fixed at build time. mullion.json and the DXF files are read from it.
const std::string kDrawings = ZANTREL_SECTION_DRAWINGS;

// The loops the drawing script drew, in mm.
TSection DrawnLoops() {
    // EXPECT rather than ASSERT, because an ASSERT cannot be used in a function that returns a
    // value.
    std::ifstream file(kDrawings + "/mullion.json");
    EXPECT_TRUE(file) << "no " << kDrawings << "/mullion.json: run the test through ctest (it writes the drawings)";
    const nlohmann::json loops = nlohmann::json::parse(file);
    TSection s;
    for (const auto& loop : loops) {
        TLoop l;
        l.hole = loop["hole"].get<bool>();
        for (const auto& v : loop["vertices"])
            l.vertices.push_back({v[0].get<double>(), v[1].get<double>(), v[2].get<double>()});
        s.loops.push_back(l);
    }
    return s;
}

// Each of the three drawings is read on layer PROFILE and run through ComputeSectionProperties.
// The results are checked against the exact-plus-quadrature reference computed from the script's
// own loops.
TEST(DrawingSection, MullionDrawingsGiveTheIndependentValues) {
    const TSection drawn = DrawnLoops();
    const testing::TReference ref = testing::IndependentProperties(drawn);
    const double refIx = static_cast<double>(ref.ix);
    const double refCy = static_cast<double>(ref.cy);
    // Wx is Ix over the distance to the farther extreme fibre. For example, with cy = 2 the
    // farther edge is 75 + 2 = 77 away.
    const double refWx = refIx / std::max(75 - refCy, 75 + refCy);  // the outline's top and bottom at ±75
    for (const char* name : {"mullion-r2000.dxf", "mullion-r12.dxf", "mullion-cm.dxf"}) {
        const TSection s = SectionFromDxfFile(kDrawings + "/" + name, {"PROFILE"});
        ASSERT_EQ(s.loops.size(), 11u) << name;
        int holes = 0;
        for (const TLoop& l : s.loops) holes += l.hole ? 1 : 0;
        EXPECT_EQ(holes, 6) << name << ": two chambers and four screw holes";
        const TSectionProperties p = ComputeSectionProperties(s);
        // Area, Ix and Wx are checked to a relative 1e-9. cy is checked to an absolute 1e-9,
        // because it can lie near zero.
        EXPECT_NEAR(p.area, static_cast<double>(ref.area), 1e-9 * p.area) << name;
        EXPECT_NEAR(p.ix, refIx, 1e-9 * refIx) << name;
        EXPECT_NEAR(p.wx, refWx, 1e-9 * refWx) << name;
        EXPECT_NEAR(p.cy, refCy, 1e-9) << name;
    }
}

// With no layer list every layer is read, so the open dimension line is refused, and the error
// names its layer.
TEST(DrawingSection, LayerChoiceLeavesOtherLayersOut) {
    // Every layer: the dimension line on DIM is an open outline.
    try {
        SectionFromDxfFile(kDrawings + "/mullion-r2000.dxf");
        ADD_FAILURE() << "the open line on DIM was not refused";
    } catch (const EDrawingError& e) {
        EXPECT_EQ(e.Layer(), "DIM");
        EXPECT_NE(std::string(e.what()).find("open outline: LINE"), std::string::npos) << e.what();
    }
    // The layer is given in lower case and the same 11 loops are found, so layer names are matched
    // without regard to case.
    EXPECT_EQ(SectionFromDxfFile(kDrawings + "/mullion-r12.dxf", {"profile"}).loops.size(), 11u);
}

// Hand-written drawings: pairs of lines, code then value.
std::string Dxf(const std::string& entities, const std::string& header = "") {
    // The text is DXF as group-code and value lines. An optional HEADER section comes before
    // ENTITIES, and the file ends with EOF.
    std::string text;
    if (!header.empty()) text += "0\nSECTION\n2\nHEADER\n" + header + "0\nENDSEC\n";
    return text + "0\nSECTION\n2\nENTITIES\n" + entities + "0\nENDSEC\n0\nEOF\n";
}

// The group codes are 5 for the handle, 8 for the layer, 10/20 for the start point and 11/21 for
// the end point.
std::string Line(const std::string& handle, double x0, double y0, double x1, double y1,
                 const std::string& layer = "0") {
    std::ostringstream s;
    s << "0\nLINE\n5\n"
      << handle << "\n8\n"
      << layer << "\n10\n"
      << x0 << "\n20\n"
      << y0 << "\n11\n"
      << x1 << "\n21\n"
      << y1 << "\n";
    return s.str();
}

// Group 40 is the radius, and 50 and 51 are the start and end angles in degrees. The extra text
// follows the angles, for example an extrusion direction.
std::string Arc(const std::string& handle, double cx, double cy, double r, double a0, double a1,
                const std::string& extra = "") {
    std::ostringstream s;
    s << "0\nARC\n5\n"
      << handle << "\n8\n0\n10\n"
      << cx << "\n20\n"
      << cy << "\n40\n"
      << r << "\n50\n"
      << a0 << "\n51\n"
      << a1 << "\n"
      << extra;
    return s.str();
}

std::string Circle(const std::string& handle, double cx, double cy, double r) {
    std::ostringstream s;
    s << "0\nCIRCLE\n5\n" << handle << "\n8\n0\n10\n" << cx << "\n20\n" << cy << "\n40\n" << r << "\n";
    return s.str();
}

// Group 90 is the vertex count and group 70 set to 1 marks the polyline closed. A bulge (group 42)
// is written only when it is non-zero.
std::string Lw(const std::string& handle, bool closed, const std::vector<TVertex>& vertices) {
    std::ostringstream s;
    s << "0\nLWPOLYLINE\n5\n" << handle << "\n8\n0\n90\n" << vertices.size() << "\n70\n" << (closed ? 1 : 0) << "\n";
    for (const TVertex& v : vertices) {
        s << "10\n" << v.x << "\n20\n" << v.y << "\n";
        if (v.bulge != 0) s << "42\n" << v.bulge << "\n";
    }
    return s.str();
}

// A2 and A4 run against the ring's direction and the lines are not listed in ring order, so the
// reader must both reorder and reverse them.
const std::string kSquare =
    Line("A1", 0, 0, 10, 0) + Line("A2", 10, 10, 10, 0) + Line("A3", 0, 10, 10, 10) + Line("A4", 0, 0, 0, 10);

TEST(DrawingSection, ReadsHandWrittenDrawings) {
    struct TCase {
        const char* name;
        std::string dxf;
        double area;
        double ix;
    };
    const double pi = 3.141592653589793;
    // For a 10 × 10 square, Ix about its centroid is b h³ / 12 = 10 · 1000 / 12.
    const std::vector<TCase> cases = {
        {"lines in any order and direction", Dxf(kSquare), 100, 10000.0 / 12},
        {"CR LF line ends and padded codes",
         [] {
             std::string crlf;
             for (const char c : Dxf(kSquare)) crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
             return "  " + crlf;
         }(),
         100, 10000.0 / 12},
        {"inches", Dxf(kSquare, "9\n$INSUNITS\n70\n1\n"), 100 * 25.4 * 25.4, std::pow(254.0, 4) / 12},
        {"a circle with a square hole",
         Dxf(Circle("C1", 5, 5, 20) + Lw("P1", true, {{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}})), pi * 400 - 100,
         pi * 160000 / 4 - 10000.0 / 12},
        {"a slot of two lines and two arcs",
         Dxf(Line("L1", 0, 0, 20, 0) + Arc("R1", 20, 5, 5, 270, 90) + Line("L2", 20, 10, 0, 10) +
             Arc("R2", 0, 5, 5, 90, 270)),
         200 + pi * 25, 20 * 1000.0 / 12 + pi * 625 / 4},
        {"an arc seen from below (extrusion 0 0 -1)",
         Dxf(Line("L1", 0, 0, 20, 0) + Arc("R1", -20, 5, 5, 90, 270, "210\n0\n220\n0\n230\n-1\n") +
             Line("L2", 20, 10, 0, 10) + Arc("R2", 0, 5, 5, 90, 270)),
         200 + pi * 25, 20 * 1000.0 / 12 + pi * 625 / 4},
        {"an open polyline closed by a line",
         Dxf(Lw("P1", false, {{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}}) + Line("L1", 0, 10, 0, 0)), 100,
         10000.0 / 12},
        {"repeated vertices, one with a bulge",
         Dxf(Lw("P1", true, {{0, 0, 0}, {10, 0, 0.5}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}, {0, 10, 0}})), 100,
         10000.0 / 12},
        {"an island in a hole", Dxf(Circle("C1", 0, 0, 20) + Circle("C2", 0, 0, 10) + Circle("C3", 0, 0, 5)),
         pi * (400 - 100 + 25), pi * (160000 - 10000 + 625) / 4},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.name);
        const TSectionProperties p = ComputeSectionProperties(SectionFromDxf(c.dxf));
        EXPECT_NEAR(p.area, c.area, 1e-12 * c.area);
        EXPECT_NEAR(p.ix, c.ix, 1e-12 * c.ix);
    }
}

// Besides the message, each case fixes the handle the error blames. An empty handle means no
// single entity is blamed.
TEST(DrawingSection, RefusesWhatIsNoSection) {
    struct TCase {
        const char* name;
        std::string dxf;
        TDrawingOptions options;
        const char* message;
        const char* handle;
    };
    const std::vector<TCase> cases = {
        {"open chain",
         Dxf(Line("A1", 0, 0, 10, 0) + Line("A2", 10, 0, 10, 10) + Line("A3", 10, 10, 0, 10)),
         {},
         "open outline: LINE A1 on layer 0 ends at (0, 0) with no entity joining it",
         "A1"},
        {"three ends at a point",
         Dxf(kSquare + Line("B1", 0, 0, 5, 5) + Line("B2", 5, 5, 10, 10)),
         {},
         "more than two ends meet at (0, 0)",
         "A1"},
        {"bow tie",
         Dxf(Lw("P1", true, {{0, 0, 0}, {10, 10, 0}, {10, 0, 0}, {0, 10, 0}})),
         {},
         "the outline through LWPOLYLINE P1 on layer 0 crosses itself at (5, 5)",
         "P1"},
        {"a bulge crossing the far side",
         Dxf(Lw("P1", true, {{0, 0, 0}, {10, 0, 0}, {10, 2, -0.8}, {0, 2, 0}})),
         {},
         "crosses itself",
         "P1"},
        {"overlapping circles",
         Dxf(Circle("C1", 0, 0, 10) + Circle("C2", 15, 0, 10)),
         {},
         "outlines overlap at (7.5, 6.61438): CIRCLE C1 on layer 0 and CIRCLE C2 on layer 0",
         "C1"},
        {"a hole touching its outline",
         Dxf(Circle("C1", 0, 0, 10) + Circle("C2", 5, 0, 5)),
         {},
         "outlines overlap",
         "C1"},
        {"the same square twice",
         Dxf(Lw("P1", true, {{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}}) +
             Lw("P2", true, {{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}})),
         {},
         "outlines overlap",
         "P1"},
        {"a flat polyline", Dxf(Lw("P1", true, {{0, 0, 0}, {10, 0, 0}})), {}, "encloses no area", "P1"},
        {"a mesh",
         Dxf("0\nPOLYLINE\n5\nM1\n8\nMESH\n70\n16\n0\nSEQEND\n"),
         {},
         "POLYLINE M1 on layer MESH is a mesh",
         "M1"},
        {"a tilted circle",
         Dxf(Circle("C1", 0, 0, 10) + "210\n0.6\n220\n0\n230\n0.8\n"),
         {},
         "CIRCLE C1 on layer 0 is not drawn in the XY plane",
         "C1"},
        {"a circle of no radius", Dxf(Circle("C1", 0, 0, 0)), {}, "CIRCLE C1 on layer 0 has no radius", "C1"},
        {"a coordinate that is no number",
         Dxf("0\nLINE\n5\nL9\n8\n0\n10\nabc\n"),
         {},
         "LINE L9 on layer 0: group 10 is not a number",
         "L9"},
        {"miles", Dxf(Circle("C1", 0, 0, 1), "9\n$INSUNITS\n70\n3\n"), {}, "units ($INSUNITS 3)", ""},
        {"nothing on the layer", Dxf(kSquare), {"PROFILE"}, "no outline on layer PROFILE", ""},
        {"nothing at all", Dxf("0\nTEXT\n5\nT1\n8\n0\n1\nhello\n"), {}, "no outline in the drawing", ""},
        {"binary", std::string("AutoCAD Binary DXF\r\n\x1a\0\0\0", 24), {}, "binary DXF", ""},
        {"group code not a number", "0\nSECTION\nxx\nENTITIES\n", {}, "line 3 of the drawing is not a group code", ""},
        {"cut off inside a pair", "0\nSECTION\n2\nENTITIES\n0\nLINE\n10", {}, "ends inside a group", ""},
    };
    for (const TCase& c : cases) {
        try {
            SectionFromDxf(c.dxf, c.options);
            ADD_FAILURE() << c.name << ": not refused";
        } catch (const EDrawingError& e) {
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << c.name << ": " << e.what();
            EXPECT_EQ(e.Handle(), c.handle) << c.name;
        }
    }
}

TEST(DrawingSection, RefusesAMissingFile) {
    // Unlike a missing catalogue, a missing drawing raises EDrawingError.
    EXPECT_THROW(SectionFromDxfFile(kDrawings + "/no-such-drawing.dxf"), EDrawingError);
}

}  // namespace
}  // namespace zantrel::section
