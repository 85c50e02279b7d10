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

// The circle of an arc edge p -> q with bulge b != 0, without trigonometry:
// with α = θ/2, sin α = 2|b|/(1 + b²), cos α = (1 - b²)/(1 + b²).
//   ArcOfEdge({0, 0}, {10, 0}, 1)   -> centre (5, 0), radius 5, height 5, u (0, -1)
struct TArc {
    double mx = 0, my = 0;  // the chord's midpoint
    double ux = 0, uy = 0;  // unit normal of the chord towards the arc (right of p -> q when b > 0)
    double vx = 0, vy = 0;  // unit vector along the chord, p -> q
    double chord = 0;       // |q - p|
    double radius = 0;
    double h = 0;                     // from the centre to the chord's midpoint along u (negative past a half circle)
    double height = 0;                // from the chord to the arc's middle, c|b|/2
    double sinHalf = 0, cosHalf = 0;  // sin α, cos α
    double cx = 0, cy = 0;            // the centre, M - h u
};
TArc ArcOfEdge(TPoint p, TPoint q, double bulge);

// The section turned anticlockwise by a quarter turn: (x, y) -> (-y, x),
// exactly (bulges and directions are kept).
TSection QuarterTurned(const TSection& section);

// The section moved by (dx, dy); each coordinate is one rounded addition.
TSection Shifted(const TSection& section, double dx, double dy);

}  // namespace zantrel::section
