/*
 * Draws a section to scale, with its centroidal axes. Each loop is flattened to a list of points,
 * with every arc halved into short chords. The box of all the points gives one scale that fits the
 * larger side into kFit points. One mapping then places the loops, the axes, the centroid marker
 * and the width and depth labels, putting the box's centre at the drawing's centre and turning y
 * upwards.
 */
#include "section_diagram.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "plain_decimals.h"

namespace zantrel::section {

namespace {

// The drawing's side, in points; kFit is what the larger of width and depth maps to, leaving a
// margin for the axes and labels.
constexpr double kSize = 300;
constexpr double kFit = 220;

// The points of the arc p -> q with bulge b, p included and q not: halved
// until each piece turns at most a sixty-fourth of a circle (bulge tan(θ/4)
// of θ = π/32 is about 0.02454), with square roots only.
void AppendArc(std::vector<TPoint>& out, TPoint p, TPoint q, double bulge, int depth = 0) {
    // A half circle (bulge 1, θ = π) halves five times down to θ = π/32, giving 32 chords. The
    // depth cap limits any arc to 2⁸ = 256 pieces.
    if (std::fabs(bulge) <= 0.02455 || depth >= 8) {
        // Only the start point is kept: the end point is the next piece's or next edge's start, so
        // a closed loop repeats no point.
        out.push_back(p);
        return;
    }
    const TArc arc = ArcOfEdge(p, q, bulge);
    // The arc's middle point: the chord's midpoint moved by the arc's height along the normal
    // towards the arc.
    const TPoint middle{arc.mx + arc.ux * arc.height, arc.my + arc.uy * arc.height};
    // tan(θ/8) from tan(θ/4)
    const double half = bulge / (1 + std::sqrt(1 + bulge * bulge));
    AppendArc(out, p, middle, half, depth + 1);
    AppendArc(out, middle, q, half, depth + 1);
}

std::vector<TPoint> LoopPoints(const TLoop& loop) {
    std::vector<TPoint> points;
    const std::size_t n = loop.vertices.size();
    for (std::size_t i = 0; i < n; ++i) {
        const TVertex& v = loop.vertices[i];
        const TVertex& w = loop.vertices[(i + 1) % n];
        // A straight edge gives only its start vertex; the drawn line is closed, which supplies
        // the last edge back to the first point.
        if (v.bulge == 0)
            points.push_back({v.x, v.y});
        else
            AppendArc(points, {v.x, v.y}, {w.x, w.y}, v.bulge);
    }
    return points;
}

}  // namespace

TDrawing SectionDiagram(const TSection& section, const TSectionProperties& properties) {
    TDrawing d{kSize, kSize, "截面"};
    std::vector<std::vector<TPoint>> loops;
    double minX = 0, maxX = 0, minY = 0, maxY = 0;
    // The box starts from the first point rather than from the origin, so a section far from (0,
    // 0) is not stretched towards it.
    bool first = true;
    for (const TLoop& loop : section.loops) {
        loops.push_back(LoopPoints(loop));
        for (const TPoint& p : loops.back()) {
            minX = first ? p.x : std::min(minX, p.x);
            maxX = first ? p.x : std::max(maxX, p.x);
            minY = first ? p.y : std::min(minY, p.y);
            maxY = first ? p.y : std::max(maxY, p.y);
            first = false;
        }
    }
    const double width = maxX - minX, depth = maxY - minY;
    const double extent = std::max(width, depth);
    // An empty section, or one of a single point, has extent 0; a scale of 1 avoids dividing by
    // zero. For a 60 × 120 tube, the scale is 220/120 ≈ 1.83, giving about 110 × 220 points.
    const double scale = extent > 0 ? kFit / extent : 1;
    // The section's centre of its box at the drawing's centre; y upwards.
    const double midX = (minX + maxX) / 2, midY = (minY + maxY) / 2;
    const auto at = [&](double x, double y) {
        return TDrawingPoint{kSize / 2 + (x - midX) * scale, kSize / 2 - (y - midY) * scale};
    };
    for (std::size_t i = 0; i < loops.size(); ++i) {
        TDrawingLine line{{}, TInk::Structure, TStroke::Thick, true, false};
        for (const TPoint& p : loops[i]) line.points.push_back(at(p.x, p.y));
        d.lines.push_back(std::move(line));
    }
    const TDrawingPoint c = at(properties.cx, properties.cy);
    // The axes run 20 points past half the fit on each side, so they always cross beyond the
    // outline whatever its proportions.
    const double reach = kFit / 2 + 20;
    d.lines.push_back({{{kSize / 2 - reach, c.y}, {kSize / 2 + reach, c.y}}, TInk::Dimension, TStroke::Dashed});
    d.lines.push_back({{{c.x, kSize / 2 - reach}, {c.x, kSize / 2 + reach}}, TInk::Dimension, TStroke::Dashed});
    d.circles.push_back({c, 3, TInk::Highlight, true});
    d.labels.push_back({{kSize / 2 + reach + 2, c.y + 3}, "x", TInk::Dimension, TAnchor::Start, 10});
    d.labels.push_back({{c.x + 4, kSize / 2 - reach + 6}, "y", TInk::Dimension, TAnchor::Start, 10});
    // With y flipped, bottomLeft has the larger drawing y, so the width label sits 16 points below
    // the outline and the depth label sits beside its top right corner.
    const TDrawingPoint bottomLeft = at(minX, minY), topRight = at(maxX, maxY);
    d.labels.push_back({{(bottomLeft.x + topRight.x) / 2, bottomLeft.y + 16},
                        ShortDecimalText(width),
                        TInk::Dimension,
                        TAnchor::Middle});
    d.labels.push_back({{topRight.x + 6, topRight.y + 12}, ShortDecimalText(depth), TInk::Dimension, TAnchor::Start});
    return d;
}

}  // namespace zantrel::section
