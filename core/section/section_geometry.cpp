#include "section_geometry.h"

namespace zantrel::section {

TSection QuarterTurned(const TSection& section) {
    TSection turned = section;
    for (TLoop& loop : turned.loops)
        for (TVertex& v : loop.vertices) {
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
