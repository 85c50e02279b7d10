/*
 * Gives an arc edge's chord frame, centre and radius from its bulge with a square root only. It
 * also makes turned or moved copies of a section, vertex by vertex, leaving bulges and hole flags
 * as they are.
 */
#include "section_geometry.h"

#include <cmath>

namespace zantrel::section {

TArc ArcOfEdge(TPoint p, TPoint q, double bulge) {
    TArc a;
    const double dx = q.x - p.x;
    const double dy = q.y - p.y;
    const double b = std::fabs(bulge);
    a.chord = std::sqrt(dx * dx + dy * dy);
    a.mx = (p.x + q.x) / 2;
    a.my = (p.y + q.y) / 2;
    a.vx = dx / a.chord;
    a.vy = dy / a.chord;
    // An anticlockwise arc (b > 0) lies right of its chord.
    if (bulge > 0) {
        a.ux = a.vy;
        a.uy = -a.vx;
    } else {
        a.ux = -a.vy;
        a.uy = a.vx;
    }
    // For example, with chord 10 and bulge 0.5: k = 1.25, radius = 6.25, h = 3.75 and height =
    // 2.5, and radius = h + height.
    const double k = 1 + b * b;
    a.sinHalf = 2 * b / k;
    a.cosHalf = (1 - b * b) / k;
    a.radius = a.chord * k / (4 * b);
    a.h = a.chord * (1 - b * b) / (4 * b);
    a.height = a.chord * b / 2;
    a.cx = a.mx - a.h * a.ux;
    a.cy = a.my - a.h * a.uy;
    return a;
}

TSection QuarterTurned(const TSection& section) {
    TSection turned = section;
    for (TLoop& loop : turned.loops)
        for (TVertex& v : loop.vertices) {
            // The old x is kept because v.x is overwritten before v.y takes it.
            const double x = v.x;
            v.x = -v.y;
            v.y = x;
        }
    return turned;
}

TSection Shifted(const TSection& section, double dx, double dy) {
    TSection moved = section;
    for (TLoop& loop : moved.loops)
        for (TVertex& v : loop.vertices) {
            v.x += dx;
            v.y += dy;
        }
    return moved;
}

}  // namespace zantrel::section
