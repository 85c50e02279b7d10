// The engine against textbook formulas, against itself turned and shifted, and
// against the independent rational and quadrature computation.

#include "section_properties.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>
#include <vector>

#include <mpfr.h>

#include "independent_moments.h"
#include "parametric_sections.h"
#include "portable_trigonometry.h"
#include "section_error.h"
#include "section_texts.h"

namespace zantrel::section {
namespace {

constexpr double kPiL = 3.141592653589793;

// The allowed error scales with |expected|, so an expected zero allows none; values expected to be
// zero are checked with EXPECT_NEAR instead.
void ExpectRelative(double actual, double expected, double tolerance, const std::string& what) {
    EXPECT_NEAR(actual, expected, tolerance * std::fabs(expected)) << what;
}

// One shape with its area, moments, section moduli and centroid x in mm; every case expects a
// centroid y of zero.
struct TClosedForm {
    std::string name;
    TSection section;
    double area, ix, iy, wx, wy, cx;
};

TEST(SectionProperties, MatchesTextbookFormulas) {
    const double b = 60, h = 120, t = 3;
    const double bi = b - 2 * t, hi = h - 2 * t;
    // For 60 × 120 × 3 this is (60·120³ − 54·114³)/12 = 1 973 052 mm⁴, which the report test below
    // prints as 197.31.
    const double tubeIx = (b * h * h * h - bi * hi * hi * hi) / 12;
    const double tubeIy = (h * b * b * b - hi * bi * bi * bi) / 12;
    const double dOut = 50, dIn = 46;
    const double roundI = kPiL * (std::pow(dOut, 4) - std::pow(dIn, 4)) / 64;
    // I 200 × 100, web 6, flanges 10.
    const double ih = 200, ib = 100, tw = 6, tf = 10;
    // The two voids beside the web together make one rectangle ib − tw wide and ih − 2tf tall,
    // taken from the full rectangle.
    const double iIx = (ib * ih * ih * ih - (ib - tw) * std::pow(ih - 2 * tf, 3)) / 12;
    // All three plates are centred on the web's axis, so their own moments about y simply add.
    const double iIy = (2 * tf * ib * ib * ib + (ih - 2 * tf) * tw * tw * tw) / 12;
    const double iA = 2 * ib * tf + (ih - 2 * tf) * tw;
    // Channel: its centroid from the web's outer face, Iy by the parallel axes.
    const double cA = iA;
    // First moments about the web's outer face are the flanges' area times ib/2 plus the web's
    // area times tw/2; here (100 000 + 3240)/3080 ≈ 33.52 mm.
    const double cxFace = (2 * tf * ib * ib / 2 + (ih - 2 * tf) * tw * tw / 2) / cA;
    const double cIyFace = 2 * tf * ib * ib * ib / 3 + (ih - 2 * tf) * tw * tw * tw / 3;
    // Each plate's moment about the face is height·width³/3; subtracting A·cx² moves the sum to
    // the centroid.
    const double cIy = cIyFace - cA * cxFace * cxFace;
    // The channel keeps the I's Ix because its voids are the same rectangles about x. Its Wy uses
    // the far flange tips, ib − cxFace ≈ 66.48 mm away, and its expected centroid puts the web's
    // face at x = −ib/2.
    const std::vector<TClosedForm> cases = {
        {"rectangle", Rectangle(40, 100), 4000, 40 * 1e6 / 12, 100 * 64000.0 / 12, 40 * 1e4 / 6, 100 * 1600.0 / 6, 0},
        {"tube", RectangularTube({b, h, t}), b * h - bi * hi, tubeIx, tubeIy, tubeIx / 60, tubeIy / 30, 0},
        {"round tube", RoundTube({dOut, 2}), kPiL * (dOut * dOut - dIn * dIn) / 4, roundI, roundI, roundI / 25,
         roundI / 25, 0},
        {"I", IShape({ih, ib, tw, tf}), iA, iIx, iIy, iIx / 100, iIy / 50, 0},
        {"channel", Channel({ih, ib, tw, tf}), cA, iIx, cIy, iIx / 100, cIy / (ib - cxFace), -ib / 2 + cxFace},
    };
    for (const TClosedForm& c : cases) {
        const TSectionProperties p = ComputeSectionProperties(c.section);
        ExpectRelative(p.area, c.area, 1e-14, c.name + " A");
        ExpectRelative(p.ix, c.ix, 1e-13, c.name + " Ix");
        ExpectRelative(p.iy, c.iy, 1e-13, c.name + " Iy");
        ExpectRelative(p.wx, c.wx, 1e-13, c.name + " Wx");
        ExpectRelative(p.wy, c.wy, 1e-13, c.name + " Wy");
        EXPECT_NEAR(p.cx, c.cx, 1e-12) << c.name;
        EXPECT_NEAR(p.cy, 0, 1e-12) << c.name;
        // Ixy is expected to be zero, so its bound is scaled by the section's Ix.
        EXPECT_NEAR(p.ixy, 0, 1e-12 * p.ix) << c.name;
    }
}

// A rounded rectangle as a cross of two rectangles and four quarter discs.
double RoundedRectangleIx(double b, double h, double r) {
    // This is the height of the corner discs' centres above the x axis.
    const double yc = h / 2 - r;
    // One quarter disc about x is its area times yc², plus 2·yc times its first moment r³/3 about
    // the line through its centre, plus its own πr⁴/16.
    const double quarter = kPiL * r * r / 4 * yc * yc + 2 * yc * r * r * r / 3 + kPiL * r * r * r * r / 16;
    // The full-width core is b by h − 2r; the two strips above and below it are (b − 2r) wide and
    // r tall, with centres at h/2 − r/2.
    return b * std::pow(h - 2 * r, 3) / 12 +
           2 * ((b - 2 * r) * r * r * r / 12 + (b - 2 * r) * r * std::pow(h / 2 - r / 2, 2)) + 4 * quarter;
}

TEST(SectionProperties, RadiusedTubeMatchesTheExactFormula) {
    struct TCase {
        double b, h, t, r;
    };
    for (const TCase& c : {TCase{60, 120, 3, 5}, TCase{50, 50, 2, 2}, TCase{40, 80, 4, 1.5}, TCase{30, 60, 5, 15}}) {
        const TSectionProperties p = ComputeSectionProperties(RectangularTube({c.b, c.h, c.t, c.r}));
        // The inner radius is the outer radius less the wall, or zero: r = 1.5 with t = 4 gives
        // square inner corners, while r = 15 with t = 5 gives 10.
        const double ri = std::max(c.r - c.t, 0.0);
        // Each rounded corner takes (4 − π)r²/4 from the full rectangle, so four corners take (4 −
        // π)r².
        const double area =
            c.b * c.h - (4 - kPiL) * c.r * c.r - ((c.b - 2 * c.t) * (c.h - 2 * c.t) - (4 - kPiL) * ri * ri);
        const double ix = RoundedRectangleIx(c.b, c.h, c.r) - RoundedRectangleIx(c.b - 2 * c.t, c.h - 2 * c.t, ri);
        const std::string name = std::to_string(c.r);
        ExpectRelative(p.area, area, 1e-14, "A r=" + name);
        ExpectRelative(p.ix, ix, 1e-13, "Ix r=" + name);
        ExpectRelative(p.wx, ix / (c.h / 2), 1e-13, "Wx r=" + name);
    }
}

TEST(SectionProperties, CircleOfTwoHalfArcs) {
    // Two vertices with bulge 1 each make two half circles of diameter 10, so A = 25π, I = πr⁴/4 =
    // 625π/4 and W = I/5 = 125π/4.
    const TSection circle{{TLoop{{{5, 0, 1}, {-5, 0, 1}}, false}}};
    const TSectionProperties p = ComputeSectionProperties(circle);
    ExpectRelative(p.area, kPiL * 25, 1e-15, "A");
    ExpectRelative(p.ix, kPiL * 625 / 4, 1e-15, "Ix");
    ExpectRelative(p.iy, kPiL * 625 / 4, 1e-15, "Iy");
    // The arcs' top and bottom, not their end points, set the extreme fibre.
    EXPECT_DOUBLE_EQ(p.yExtreme, 5);
    ExpectRelative(p.wx, kPiL * 125 / 4, 1e-15, "Wx");
}

// An outline with no symmetry: straight edges, an outward and an inward arc,
// and a hole with an arc of more than a half turn.
TSection Lopsided() {
    TLoop outline{{{0, 0, 0}, {50, 0, 0.3}, {60, 40, 0}, {20, 70, -0.2}, {-5, 30, 0}}, false};
    // Bulge 1.5 on the hole's second edge gives an arc of 4·atan 1.5 ≈ 225°.
    TLoop hole{{{15, 15, 0}, {30, 15, 1.5}, {30, 25, 0}}, true};
    return TSection{{outline, hole}};
}

TSection Reversed(const TSection& section) {
    TSection reversed = section;
    for (TLoop& loop : reversed.loops) {
        const std::vector<TVertex> v = loop.vertices;
        const std::size_t n = v.size();
        for (std::size_t i = 0; i < n; ++i) {
            // Vertex i of the reversed loop is vertex n-1-i; its edge is the old edge (n-2-i) run backwards.
            const TVertex& p = v[n - 1 - i];
            // Adding n keeps the unsigned index from wrapping. For n = 5, i = 0 takes edge 3 (8 %
            // 5), and i = 4 takes edge 4, the closing edge. The bulge changes sign because the arc
            // now runs the other way.
            const TVertex& edge = v[(2 * n - 2 - i) % n];
            loop.vertices[i] = {p.x, p.y, -edge.bulge};
        }
    }
    return reversed;
}

TEST(SectionProperties, SameCentroidalValuesWhicheverWayDrawnShiftedOrTurned) {
    const TSection base = Lopsided();
    const TSectionProperties p = ComputeSectionProperties(base);
    const TSectionProperties reversed = ComputeSectionProperties(Reversed(base));
    const TSectionProperties shifted = ComputeSectionProperties(Shifted(base, 1234.5, -987.25));
    const TSectionProperties turned = ComputeSectionProperties(QuarterTurned(base));
    for (const auto& [name, q] : {std::pair{"reversed", reversed}, std::pair{"shifted", shifted}}) {
        ExpectRelative(q.area, p.area, 1e-13, std::string(name) + " A");
        ExpectRelative(q.ix, p.ix, 1e-12, std::string(name) + " Ix");
        ExpectRelative(q.iy, p.iy, 1e-12, std::string(name) + " Iy");
        ExpectRelative(q.ixy, p.ixy, 1e-11, std::string(name) + " Ixy");
        ExpectRelative(q.wx, p.wx, 1e-12, std::string(name) + " Wx");
        ExpectRelative(q.wy, p.wy, 1e-12, std::string(name) + " Wy");
    }
    ExpectRelative(shifted.cx, p.cx + 1234.5, 1e-13, "shifted cx");
    ExpectRelative(shifted.cy, p.cy - 987.25, 1e-13, "shifted cy");
    // A quarter turn anticlockwise: x' = -y, y' = x.
    ExpectRelative(turned.ix, p.iy, 1e-12, "turned Ix");
    ExpectRelative(turned.iy, p.ix, 1e-12, "turned Iy");
    // Under x' = −y, y' = x the product x'y' is −xy, so Ixy changes sign while Ix, Iy and the
    // moduli trade places.
    ExpectRelative(turned.ixy, -p.ixy, 1e-11, "turned Ixy");
    ExpectRelative(turned.wx, p.wy, 1e-12, "turned Wx");
    ExpectRelative(turned.wy, p.wx, 1e-12, "turned Wy");
    ExpectRelative(turned.cx, -p.cy, 1e-13, "turned cx");
    ExpectRelative(turned.i1, p.i1, 1e-12, "turned I1");
}

TEST(SectionProperties, PrincipalAxesOfAnAngle) {
    // An equal-leg angle 100 × 100 × 10: principal axes at ±45°.
    const TSection angle{
        {TLoop{{{0, 0, 0}, {100, 0, 0}, {100, 10, 0}, {10, 10, 0}, {10, 100, 0}, {0, 100, 0}}, false}}};
    const TSectionProperties p = ComputeSectionProperties(angle);
    // Each leg lies where one centroidal coordinate is positive and the other negative, so the
    // product of inertia comes out negative.
    EXPECT_LT(p.ixy, 0);
    EXPECT_NEAR(p.principalAngle, kPiL / 4, 1e-14);
    // Ix = Iy by symmetry, so the principal moments are Ix ∓ Ixy; with Ixy negative, I1 = Ix − Ixy
    // is the larger.
    ExpectRelative(p.i1, p.ix - p.ixy, 1e-13, "I1");
    ExpectRelative(p.i2, p.ix + p.ixy, 1e-13, "I2");
}

// Star-shaped polygons on a 1/64 mm grid: exact in the rational reference.
TLoop Star(std::mt19937& random, double cx, double cy, double rMin, double rMax, int n, double maxBulge, bool hole) {
    std::uniform_real_distribution<double> radius(rMin, rMax), bulge(-maxBulge, maxBulge);
    TLoop loop;
    loop.hole = hole;
    for (int i = 0; i < n; ++i) {
        const double angle = 2 * kPiL * i / n;
        const double r = radius(random);
        // Rounding to multiples of 1/64 makes each coordinate an exact binary fraction. With no
        // arcs no bulge is drawn, so which loops have arcs changes the random numbers the later
        // loops receive.
        loop.vertices.push_back({std::round((cx + r * std::cos(angle)) * 64) / 64,
                                 std::round((cy + r * std::sin(angle)) * 64) / 64, maxBulge > 0 ? bulge(random) : 0});
    }
    return loop;
}

TEST(SectionProperties, GeneratedOutlinesWithHolesMatchTheIndependentComputation) {
    // A fixed seed makes the 60 sections the same on every run.
    std::mt19937 random(20261217);
    for (int i = 0; i < 60; ++i) {
        const bool arcs = i % 2 == 1;
        TSection s;
        // Odd i adds arcs, and i % 9 and i % 4 vary the vertex counts. The holes, at most 10 in
        // radius around (40, 0) and (−40, 5), sit well inside the outline's minimum radius of 80
        // about (3, −7).
        s.loops.push_back(Star(random, 3, -7, 80, 100, 12 + i % 9, arcs ? 0.3 : 0, false));
        s.loops.push_back(Star(random, 40, 0, 5, 10, 5 + i % 4, arcs ? 0.2 : 0, true));
        s.loops.push_back(Star(random, -40, 5, 5, 10, 7, 0, true));
        if (arcs) s.loops.push_back(TLoop{{{0, 40 + 8, 1}, {0, 40 - 8, 1}}, true});
        if (i % 3 == 0) std::reverse(s.loops[0].vertices.begin(), s.loops[0].vertices.end());  // bulges then belong
        if (i % 3 == 0 && arcs) continue;  // to the wrong edges; reversing arcs is checked above
        const TSectionProperties p = ComputeSectionProperties(s);
        const testing::TReference r = testing::IndependentProperties(s);
        // The reference handles arcs by long-double quadrature, so sections with arcs get the
        // looser bound.
        const double tol = arcs ? 1e-12 : 1e-13;
        const std::string name = "outline " + std::to_string(i);
        ExpectRelative(p.area, static_cast<double>(r.area), tol, name + " A");
        EXPECT_NEAR(p.cx, static_cast<double>(r.cx), tol * 100) << name;
        EXPECT_NEAR(p.cy, static_cast<double>(r.cy), tol * 100) << name;
        ExpectRelative(p.ix, static_cast<double>(r.ix), tol, name + " Ix");
        ExpectRelative(p.iy, static_cast<double>(r.iy), tol, name + " Iy");
        EXPECT_NEAR(p.ixy, static_cast<double>(r.ixy), tol * p.ix) << name;
    }
}

// The segment between a chord of length c and its arc of bulge b, about the
// chord's midpoint, in 400-bit arithmetic from the sector and triangle about
// the centre (no cancellation at that precision): area, ∫u dA, ∫u² dA about
// the segment's centroid, ∫v² dA.
struct TPreciseSegment {
    double area, qu, iuu, ivv;
};

TPreciseSegment PreciseSegment(double c, double b) {
    mpfr_t alpha, s, co, r, h, w, area, iuu, ivv, qu, t, u;
    // Every value carries 400 bits, so rounding happens once, at the conversion to double.
    for (mpfr_ptr x : {alpha, s, co, r, h, w, area, iuu, ivv, qu, t, u}) mpfr_init2(x, 400);
    mpfr_set_d(alpha, b, MPFR_RNDN);
    mpfr_atan(alpha, alpha, MPFR_RNDN);
    mpfr_mul_ui(alpha, alpha, 2, MPFR_RNDN);  // α = 2 atan b
    // α is half the arc's angle: bulge 1 gives α = π/2, a half circle.
    mpfr_sin_cos(s, co, alpha, MPFR_RNDN);
    mpfr_set_d(w, c / 2, MPFR_RNDN);
    mpfr_div(r, w, s, MPFR_RNDN);
    // h is the centre's distance to the chord; it is negative past a half circle, where the centre
    // lies on the arc's side.
    mpfr_mul(h, r, co, MPFR_RNDN);
    // area = R² α - w h
    mpfr_sqr(area, r, MPFR_RNDN);
    mpfr_mul(area, area, alpha, MPFR_RNDN);
    mpfr_mul(t, w, h, MPFR_RNDN);
    mpfr_sub(area, area, t, MPFR_RNDN);
    // qu (centre) = 2/3 w³; iuu (centre) = R⁴ (2α + sin 2α) / 8 - w h³ / 2; ivv = R⁴ (2α - sin 2α) / 8 - w³ h / 6
    mpfr_pow_ui(qu, w, 3, MPFR_RNDN);
    mpfr_mul_ui(qu, qu, 2, MPFR_RNDN);
    mpfr_div_ui(qu, qu, 3, MPFR_RNDN);
    mpfr_mul(t, s, co, MPFR_RNDN);
    mpfr_mul_ui(t, t, 2, MPFR_RNDN);  // sin 2α
    mpfr_mul_ui(u, alpha, 2, MPFR_RNDN);
    mpfr_add(iuu, u, t, MPFR_RNDN);
    mpfr_sub(ivv, u, t, MPFR_RNDN);
    mpfr_pow_ui(u, r, 4, MPFR_RNDN);
    mpfr_mul(iuu, iuu, u, MPFR_RNDN);
    mpfr_div_ui(iuu, iuu, 8, MPFR_RNDN);
    mpfr_mul(ivv, ivv, u, MPFR_RNDN);
    mpfr_div_ui(ivv, ivv, 8, MPFR_RNDN);
    mpfr_pow_ui(t, h, 3, MPFR_RNDN);
    mpfr_mul(t, t, w, MPFR_RNDN);
    mpfr_div_ui(t, t, 2, MPFR_RNDN);
    mpfr_sub(iuu, iuu, t, MPFR_RNDN);
    mpfr_pow_ui(t, w, 3, MPFR_RNDN);
    mpfr_mul(t, t, h, MPFR_RNDN);
    mpfr_div_ui(t, t, 6, MPFR_RNDN);
    mpfr_sub(ivv, ivv, t, MPFR_RNDN);
    // To the chord: iuu - 2 h qu + h² area, qu - h area
    mpfr_mul(t, h, qu, MPFR_RNDN);
    mpfr_mul_ui(t, t, 2, MPFR_RNDN);
    mpfr_sub(iuu, iuu, t, MPFR_RNDN);
    mpfr_sqr(t, h, MPFR_RNDN);
    mpfr_mul(t, t, area, MPFR_RNDN);
    mpfr_add(iuu, iuu, t, MPFR_RNDN);
    mpfr_mul(t, h, area, MPFR_RNDN);
    mpfr_sub(qu, qu, t, MPFR_RNDN);
    // About the segment's own centroid: iuu - qu² / area.
    mpfr_sqr(t, qu, MPFR_RNDN);
    mpfr_div(t, t, area, MPFR_RNDN);
    mpfr_sub(iuu, iuu, t, MPFR_RNDN);
    const TPreciseSegment result{mpfr_get_d(area, MPFR_RNDN), mpfr_get_d(qu, MPFR_RNDN), mpfr_get_d(iuu, MPFR_RNDN),
                                 mpfr_get_d(ivv, MPFR_RNDN)};
    for (mpfr_ptr x : {alpha, s, co, r, h, w, area, iuu, ivv, qu, t, u}) mpfr_clear(x);
    return result;
}

TEST(SectionProperties, ArcsFromFlatToAlmostWholeCircles) {
    // One arc over a 100 mm chord, from nearly straight (the series) to
    // nearly a whole circle (the closed forms), to a few ulps; the extreme
    // fibre is the arc's top, s = 50 b over the chord.
    for (const double b : {1e-9, 1e-6, 1e-4, 1e-2, 0.36, 0.37, 0.5, 1.0, 3.0, 50.0}) {
        // A loop of two vertices: the arc with bulge b from (0, 0) to (100, 0), then the straight
        // chord back.
        const TSection segment{{TLoop{{{0, 0, b}, {100, 0, 0}}, false}}};
        const TSectionProperties p = ComputeSectionProperties(segment);
        const TPreciseSegment s = PreciseSegment(100, b);
        const std::string name = " b=" + std::to_string(b);
        const double centroid = s.qu / s.area;
        ExpectRelative(p.area, s.area, 1e-14, "A" + name);
        // u is perpendicular to the chord, which is the engine's y, so the centroidal iuu is Ix.
        // By symmetry the centroid sits over the chord's midpoint, so ivv is Iy.
        ExpectRelative(p.ix, s.iuu, 1e-12, "Ix" + name);
        ExpectRelative(p.iy, s.ivv, 1e-13, "Iy" + name);
        ExpectRelative(-p.cy, centroid, 1e-13, "cy" + name);  // b > 0: the arc runs below the chord
        // The farthest fibre is either the chord, at the centroid's distance, or the arc's top,
        // whose sagitta R(1 − cos α) equals 50b. For b = 1 that gives 21.22 against 50 − 21.22 =
        // 28.78.
        ExpectRelative(p.yExtreme, std::max(centroid, 50 * b - centroid), 1e-13, "extreme" + name);
    }
}

TEST(SectionProperties, RefusesWhatHasNoProperties) {
    struct TCase {
        const char* name;
        TSection section;
        const char* message;
    };
    const double inf = std::numeric_limits<double>::infinity();
    const std::vector<TCase> cases = {
        {"nothing", TSection{}, "the section has no outline"},
        {"one vertex", TSection{{TLoop{{{0, 0, 0}}, false}}}, "fewer than two vertices"},
        {"a line", TSection{{TLoop{{{0, 0, 0}, {1, 1, 0}}, false}}}, "encloses no area"},
        {"infinite", TSection{{TLoop{{{0, 0, 0}, {inf, 0, 0}, {0, 1, 0}}, false}}}, "not a finite number"},
        {"hole eats all", TSection{{Rectangle(10, 10).loops[0], TLoop{Rectangle(10, 10).loops[0].vertices, true}}},
         "the holes leave no area"},
    };
    // A message need only contain the phrase; an exception of another type is not caught and fails
    // the test.
    for (const TCase& c : cases) {
        try {
            ComputeSectionProperties(c.section);
            ADD_FAILURE() << c.name << ": not refused";
        } catch (const ESectionError& e) {
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << c.name << ": " << e.what();
        }
    }
}

TEST(SectionProperties, ShapesRefuseDimensionsThatMakeNoSection) {
    // A wall of 30 on a width of 60 leaves no inside. The lines that follow give a corner radius
    // beyond half the width, a zero width, a wall beyond the radius, a web as wide as the flanges,
    // flanges that fill the depth, and an insert 56 wide in an inside 54 wide.
    EXPECT_THROW(RectangularTube({60, 120, 30}), ESectionError);
    EXPECT_THROW(RectangularTube({60, 120, 3, 31}), ESectionError);
    EXPECT_THROW(RectangularTube({0, 120, 3}), ESectionError);
    EXPECT_THROW(RoundTube({50, 26}), ESectionError);
    EXPECT_THROW(IShape({100, 50, 50, 5}), ESectionError);
    EXPECT_THROW(Channel({100, 50, 5, 50}), ESectionError);
    EXPECT_THROW(RectangularTubeWithInsert({60, 120, 3}, {56, 100, 4}), ESectionError);
}

TEST(SectionProperties, InsertIsReportedApartFromTheTube) {
    const TTubeWithInsert both = RectangularTubeWithInsert({60, 120, 3}, {50, 100, 5});
    const TSectionProperties al = ComputeSectionProperties(both.aluminium);
    const TSectionProperties steel = ComputeSectionProperties(both.steel);
    // 60·120 − 54·114 = 1044 mm²; the steel insert is a 50 × 100 tube with a 5 mm wall, so its
    // area is 5000 − 3600 = 1400 mm².
    ExpectRelative(al.area, 60 * 120 - 54 * 114, 1e-15, "aluminium A");
    ExpectRelative(steel.area, 50 * 100 - 40 * 90, 1e-15, "steel A");
    ExpectRelative(steel.ix, (50 * 1e6 - 40 * 729000.0) / 12, 1e-14, "steel Ix");
}

TEST(SectionTexts, ReportFieldsInCentimetres) {
    const TReportTexts texts = ReportTexts(ComputeSectionProperties(RectangularTube({60, 120, 3})));
    EXPECT_EQ(texts.ix, "197.31");  // 1973052 mm⁴
    EXPECT_EQ(texts.wx, "32.88");   // 32884.2 mm³
    EXPECT_EQ(texts.an, "10.44");
    // The second argument is the power of ten divided out: 12345/10² = 123.45, and 5/10⁴ = 0.0005
    // rounds to 0.00.
    EXPECT_EQ(CentiText(12345, 2), "123.45");
    EXPECT_EQ(CentiText(5, 4), "0.00");
    EXPECT_EQ(CentiText(1250, 4), "0.12");  // a tie goes to the even hundredth
    EXPECT_EQ(CentiText(1350, 4), "0.14");
}

TEST(PortableTrigonometry, AgreesWithTheLibraryToAFewUlps) {
    for (double x = -20; x <= 20; x += 0.0137) {
        EXPECT_NEAR(PortableAtan(x), std::atan(x), 1e-15 * std::max(1.0, std::fabs(std::atan(x)))) << x;
    }
    for (double d = -720; d <= 720; d += 0.37) {
        // The library's argument reduced in degrees first, where it is exact.
        const double radians = std::remainder(d, 360.0) * kPiL / 180;
        EXPECT_NEAR(PortableSinDegrees(d), std::sin(radians), 1e-15) << d;
        EXPECT_NEAR(PortableCosDegrees(d), std::cos(radians), 1e-15) << d;
    }
    // At multiples of 90° the results are expected to be exact, with no residue from π/2 being
    // inexact in binary.
    EXPECT_EQ(PortableCosDegrees(90), 0.0);
    EXPECT_EQ(PortableSinDegrees(-180), 0.0);
    EXPECT_EQ(PortableSinDegrees(270), -1.0);
    EXPECT_NEAR(PortableAtan2(1, -1), 3 * kPiL / 4, 1e-15);
    EXPECT_NEAR(PortableAtan2(-1, -1), -3 * kPiL / 4, 1e-15);
}

}  // namespace
}  // namespace zantrel::section
