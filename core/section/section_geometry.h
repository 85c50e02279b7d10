#pragma once
// A cross-section as drawn: closed loops of straight and circular edges, in mm.
//
// A loop lists its vertices in order; the edge from vertex i to vertex i + 1
// (the last one back to the first) is straight when the bulge of vertex i is 0,
// else a circular arc with bulge = tan(θ/4), θ the included angle, positive
// when the arc turns anticlockwise from its start to its end (as a DXF polyline
// stores it). Examples:
//   {(0,0,0), (10,0,0), (10,5,0), (0,5,0)}   a 10 × 5 rectangle
//   {(5,0,1), (-5,0,1)}                       a circle of diameter 10 (two half circles)
// A loop may run either way round; whether it is an outline or a hole is said
// by `hole`, not by its direction.

#include <vector>

namespace zantrel::section {

struct TPoint {
    double x = 0;
    double y = 0;
};

struct TVertex {
    double x = 0;
    double y = 0;
    double bulge = 0;  // of the edge that starts here
};

struct TLoop {
    std::vector<TVertex> vertices;
    bool hole = false;
};

struct TSection {
    std::vector<TLoop> loops;
};

// The section turned anticlockwise by a quarter turn: (x, y) -> (-y, x),
// exactly (bulges and directions are kept).
TSection QuarterTurned(const TSection& section);

// The section moved by (dx, dy); each coordinate is one rounded addition.
TSection Shifted(const TSection& section, double dx, double dy);

}  // namespace zantrel::section
