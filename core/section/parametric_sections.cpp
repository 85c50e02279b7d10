#include "parametric_sections.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "section_error.h"

namespace zantrel::section {

namespace {

void RequirePositive(double value, const char* name) {
    // The test is written with ! so that NaN fails it; infinity is rejected by isfinite.
    if (!(value > 0) || !std::isfinite(value))
        throw ESectionError(std::string(name) + " must be a positive number of millimetres");
}

// A rectangle centred on the origin, anticlockwise, with corners of radius r
// (0: sharp). The corner arcs are quarter circles: bulge tan(22.5°) = √2 - 1.
TLoop RoundedRectangle(double b, double h, double r, bool hole) {
    const double x = b / 2;
    const double y = h / 2;
    TLoop loop;
    loop.hole = hole;
    // With r == 0 the four sharp corners are listed from bottom-right, anticlockwise.
    if (r == 0) {
        loop.vertices = {{x, -y, 0}, {x, y, 0}, {-x, y, 0}, {-x, -y, 0}};
        return loop;
    }
    const double bulge = std::sqrt(2.0) - 1;
    // Straight sides may shrink to nothing when r is half a side; the engine skips
    // an edge of length zero.
    loop.vertices = {{x, -y + r, 0}, {x, y - r, bulge},   {x - r, y, 0},   {-x + r, y, bulge},
                     {-x, y - r, 0}, {-x, -y + r, bulge}, {-x + r, -y, 0}, {x - r, -y, bulge}};
    return loop;
}

TLoop Circle(double radius, bool hole) {
    TLoop loop;
    loop.hole = hole;
    // Two half circles: bulge 1 makes a semicircle from (r, 0) to (-r, 0) and another back.
    loop.vertices = {{radius, 0, 1}, {-radius, 0, 1}};
    return loop;
}

void CheckTube(const TRectangularTube& tube) {
    RequirePositive(tube.b, "the width b");
    RequirePositive(tube.h, "the depth h");
    RequirePositive(tube.t, "the wall t");
    if (!(tube.radius >= 0) || !std::isfinite(tube.radius))
        throw ESectionError("the corner radius must be zero or a positive number of millimetres");
    // The wall must leave a chamber. 2t equal to the smaller side would close the hole, so it is
    // refused; for example b 60 with t 30 fails.
    if (!(2 * tube.t < std::min(tube.b, tube.h)))
        throw ESectionError("the wall t must be less than half the width and half the depth");
    // The radius may equal half a side, which leaves that straight side with length zero.
    if (!(2 * tube.radius <= std::min(tube.b, tube.h)))
        throw ESectionError("the corner radius must not exceed half the width or half the depth");
}

}  // namespace

TSection Rectangle(double b, double h) {
    RequirePositive(b, "the width b");
    RequirePositive(h, "the depth h");
    return TSection{{RoundedRectangle(b, h, 0, false)}};
}

TSection RectangularTube(const TRectangularTube& tube) {
    CheckTube(tube);
    // The inner corner follows the outer one at distance t. Radius 5 with wall 3 gives 2; radius 2
    // with wall 3 gives a sharp inner corner.
    const double inner = std::max(tube.radius - tube.t, 0.0);
    return TSection{{RoundedRectangle(tube.b, tube.h, tube.radius, false),
                     RoundedRectangle(tube.b - 2 * tube.t, tube.h - 2 * tube.t, inner, true)}};
}

TSection RoundTube(const TRoundTube& tube) {
    RequirePositive(tube.d, "the diameter d");
    RequirePositive(tube.t, "the wall t");
    if (!(2 * tube.t <= tube.d)) throw ESectionError("the wall t must not exceed half the diameter");
    TSection section{{Circle(tube.d / 2, false)}};
    // When 2t equals d no hole is added, which gives a solid disc.
    if (2 * tube.t < tube.d) section.loops.push_back(Circle(tube.d / 2 - tube.t, true));
    return section;
}

namespace {

void CheckFlanged(double h, double b, double tw, double tf) {
    RequirePositive(h, "the depth h");
    RequirePositive(b, "the flange width b");
    RequirePositive(tw, "the web thickness tw");
    RequirePositive(tf, "the flange thickness tf");
    if (!(2 * tf < h)) throw ESectionError("the flanges tf must be thinner than half the depth");
    if (!(tw < b)) throw ESectionError("the web tw must be thinner than the flange width");
}

}  // namespace

TSection IShape(const TIShape& s) {
    CheckFlanged(s.h, s.b, s.tw, s.tf);
    // f is the inner face of each flange, measured from the centre: h 100 with tf 10 gives f 40.
    const double x = s.b / 2, y = s.h / 2, w = s.tw / 2, f = y - s.tf;
    TLoop loop;
    // Anticlockwise from the bottom-left corner of the lower flange, up the web's right face and
    // back down its left face.
    loop.vertices = {{-x, -y, 0}, {x, -y, 0}, {x, -f, 0}, {w, -f, 0}, {w, f, 0},   {x, f, 0},
                     {x, y, 0},   {-x, y, 0}, {-x, f, 0}, {-w, f, 0}, {-w, -f, 0}, {-x, -f, 0}};
    return TSection{{loop}};
}

TSection Channel(const TChannel& s) {
    CheckFlanged(s.h, s.b, s.tw, s.tf);
    // web is the web's right face, tw in from the left edge. The shape is centred on the flange
    // width, not on its centroid.
    const double x = s.b / 2, y = s.h / 2, f = y - s.tf, web = -x + s.tw;
    TLoop loop;
    loop.vertices = {{-x, -y, 0}, {x, -y, 0}, {x, -f, 0}, {web, -f, 0}, {web, f, 0}, {x, f, 0}, {x, y, 0}, {-x, y, 0}};
    return TSection{{loop}};
}

TTubeWithInsert RectangularTubeWithInsert(const TRectangularTube& tube, const TRectangularTube& insert) {
    // Both tubes are checked and built before the fit test, so a bad dimension raises its own
    // error first. The fit compares the insert's outer size with the chamber's clear size,
    // ignoring corner radii; equality, meaning touching walls, passes.
    TTubeWithInsert both{RectangularTube(tube), RectangularTube(insert)};
    if (!(insert.b <= tube.b - 2 * tube.t) || !(insert.h <= tube.h - 2 * tube.t))
        throw ESectionError("the steel insert must fit inside the aluminium tube's chamber");
    return both;
}

}  // namespace zantrel::section
