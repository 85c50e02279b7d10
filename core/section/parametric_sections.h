#pragma once
// Sections from nominal dimensions, in mm, centred on the origin: b is the
// width along x, h the depth along y (x is the strong axis when h > b).
//
//   RectangularTube({60, 120, 3})        -> outline 60 × 120, hole 54 × 114
//   RectangularTube({60, 120, 3, 5})     -> corners of radius 5 outside, 2 inside
//   RoundTube({50, 2})                   -> circles of diameter 50 and 46
//
// Dimensions that do not make a section (not positive, walls meeting, a
// radius past half the width) raise ESectionError naming the dimension.

#include "section_geometry.h"

namespace zantrel::section {

struct TRectangularTube {
    double b = 0;
    double h = 0;
    double t = 0;
    double radius = 0;  // outer corner radius; the inner one is max(radius - t, 0)
};

struct TRoundTube {
    double d = 0;  // outer diameter
    double t = 0;  // wall; t = d/2 gives a solid bar
};

// An I (or H) section: two flanges b × tf joined by a web of thickness tw,
// overall depth h.
struct TIShape {
    double h = 0;
    double b = 0;
    double tw = 0;
    double tf = 0;
};

// A channel: the I section's web moved to the flanges' left ends (the open
// side facing +x).
struct TChannel {
    double h = 0;
    double b = 0;
    double tw = 0;
    double tf = 0;
};

// A solid rectangle b × h.
TSection Rectangle(double b, double h);
TSection RectangularTube(const TRectangularTube& tube);
TSection RoundTube(const TRoundTube& tube);
TSection IShape(const TIShape& shape);
TSection Channel(const TChannel& shape);

// An aluminium tube with a steel tube inserted in its chamber, centred: the two
// are separate sections (their properties are not combined).
struct TTubeWithInsert {
    TSection aluminium;
    TSection steel;
};
// The insert must fit inside the tube's chamber.
TTubeWithInsert RectangularTubeWithInsert(const TRectangularTube& tube, const TRectangularTube& insert);

}  // namespace zantrel::section
