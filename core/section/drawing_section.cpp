/*
 * Turns the text of a DXF drawing into a section of closed outline loops, in millimetres. The
 * LINE, ARC, CIRCLE, LWPOLYLINE and POLYLINE entities on the chosen layer become pieces of
 * vertices with bulges. Open pieces are joined end to end into loops at nodes found within a
 * tolerance of a millionth of the drawing's extent, and that same tolerance governs vertex
 * dropping and the crossing checks. Loops that cross themselves or each other are refused, and
 * each loop is flagged by whether an odd number of the others enclose it. Every refusal is an
 * EDrawingError carrying the entity's handle and layer.
 */
#include "drawing_section.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <optional>
#include <sstream>
#include <unordered_map>
#include <vector>

#include "ascii_case.h"
#include "dxf_groups.h"
#include "plain_decimals.h"
#include "portable_trigonometry.h"
#include "section_error.h"

namespace zantrel::section {

namespace {

// Where a piece of outline came from, for the messages.
struct TSource {
    std::string type;
    // Empty when the entity has none; Named then prints "(no handle)" in its place.
    std::string handle;
    std::string layer;
};

std::string Named(const TSource& s) {
    return s.type + " " + (s.handle.empty() ? std::string("(no handle)") : s.handle) + " on layer " + s.layer;
}

// Every refusal passes the handle and layer along with the message, so the caller can point at the
// entity; this never returns.
[[noreturn]] void Refuse(const std::string& message, const TSource& s) {
    throw EDrawingError(message, s.handle, s.layer);
}

std::string Number(double v) { return ShortDecimalText(v); }

std::string At(double x, double y) { return "(" + Number(x) + ", " + Number(y) + ")"; }

// An entity's vertices in order, open or closed.
struct TPiece {
    // The bulge of vertex i belongs to the edge from vertex i to vertex i + 1; the last vertex's
    // bulge counts only when the piece is closed.
    std::vector<TVertex> vertices;
    bool closed = false;
    // Index into the sources vector filled alongside by CollectPieces.
    std::size_t source = 0;
};

double Value(const TDxfGroup& g, const TSource& s) {
    const std::optional<double> v = ReadPlainDecimal(g.value);
    // An empty optional from ReadPlainDecimal means the text is not a number; the message names
    // the group code.
    if (!v) Refuse(Named(s) + ": group " + std::to_string(g.code) + " is not a number", s);
    return *v;
}

int Whole(const TDxfGroup& g, const TSource& s) {
    int v = 0;
    const auto [end, error] = std::from_chars(g.value.data(), g.value.data() + g.value.size(), v);
    // The whole text must be consumed, so "1.5" or "7 " is refused, and so is a value outside
    // int's range.
    if (error != std::errc() || end != g.value.data() + g.value.size())
        Refuse(Named(s) + ": group " + std::to_string(g.code) + " is not a whole number", s);
    return v;
}

// The plane an entity is drawn in (groups 210, 220, 230): the XY plane seen
// from above (1) or from below (-1, its x mirrored); any other plane is refused.
double Facing(const TDxfEntity& e, const TSource& s) {
    // Absent groups leave the normal at (0, 0, 1), the plane seen from above.
    double nx = 0, ny = 0, nz = 1;
    for (const TDxfGroup& g : e.groups) {
        if (g.code == 210) nx = Value(g, s);
        if (g.code == 220) ny = Value(g, s);
        if (g.code == 230) nz = Value(g, s);
    }
    // The x and y parts must be within 1e-12 of zero and z must not be, so (0, 0, -1) gives -1
    // while (1e-10, 0, 1) is refused.
    if (std::fabs(nx) > 1e-12 || std::fabs(ny) > 1e-12 || std::fabs(nz) < 1e-12)
        Refuse(Named(s) + " is not drawn in the XY plane", s);
    // Only the sign of z counts: a normal of (0, 0, 2) still gives 1.
    return nz > 0 ? 1.0 : -1.0;
}

void Mirror(TPiece& piece, double facing) {
    if (facing > 0) return;
    for (TVertex& v : piece.vertices) {
        v.x = -v.x;
        // Mirroring reverses the direction in which each arc turns, so the bulge changes sign
        // along with x.
        v.bulge = -v.bulge;
    }
}

// Absent coordinate groups leave 0, and no extrusion groups are read, so a line is never mirrored.
TPiece Line(const TDxfEntity& e, const TSource& s) {
    TPiece p;
    p.vertices.resize(2);
    for (const TDxfGroup& g : e.groups) {
        if (g.code == 10) p.vertices[0].x = Value(g, s);
        if (g.code == 20) p.vertices[0].y = Value(g, s);
        if (g.code == 11) p.vertices[1].x = Value(g, s);
        if (g.code == 21) p.vertices[1].y = Value(g, s);
    }
    return p;
}

TPiece ArcOrCircle(const TDxfEntity& e, const TSource& s, bool circle) {
    // Without groups 50 and 51 an ARC sweeps from 0 to 360, a full circle.
    double cx = 0, cy = 0, r = 0, start = 0, end = 360;
    for (const TDxfGroup& g : e.groups) {
        if (g.code == 10) cx = Value(g, s);
        if (g.code == 20) cy = Value(g, s);
        if (g.code == 40) r = Value(g, s);
        if (g.code == 50) start = Value(g, s);
        if (g.code == 51) end = Value(g, s);
    }
    if (!(r > 0)) Refuse(Named(s) + " has no radius", s);
    TPiece p;
    // fmod keeps the sign of end - start, and adding 360 brings the sweep into (0, 360]: start 350
    // and end 10 give -340, then 20; equal angles give 0, then a full circle.
    double sweep = circle ? 360 : std::fmod(end - start, 360.0);
    if (sweep <= 0) sweep += 360;
    if (sweep >= 360) {
        p.closed = true;
        // A full circle becomes two half circles, each with bulge 1, from the rightmost point to
        // the leftmost and back, counterclockwise.
        p.vertices = {{cx + r, cy, 1}, {cx - r, cy, 1}};
    } else {
        // bulge = tan(sweep / 4)
        const double bulge = PortableSinDegrees(sweep / 4) / PortableCosDegrees(sweep / 4);
        // E.g. a 90-degree sweep gives a bulge of about 0.4142. The start vertex carries that
        // bulge; the end vertex gets 0 because the piece is open.
        p.vertices = {{cx + r * PortableCosDegrees(start), cy + r * PortableSinDegrees(start), bulge},
                      {cx + r * PortableCosDegrees(end), cy + r * PortableSinDegrees(end), 0}};
    }
    // Mirroring after the points are built flips the centre together with the ends.
    Mirror(p, Facing(e, s));
    return p;
}

TPiece LightPolyline(const TDxfEntity& e, const TSource& s) {
    TPiece p;
    for (const TDxfGroup& g : e.groups) {
        // Bit 1 of group 70 marks a closed polyline; since this test comes before the empty check
        // below, the flags are read wherever they stand.
        if (g.code == 70) p.closed = (Whole(g, s) & 1) != 0;
        // Each group 10 starts a new vertex; the groups 20 and 42 after it complete that vertex.
        if (g.code == 10) p.vertices.push_back({Value(g, s), 0, 0});
        // A group 20 or 42 that comes before the first group 10 is ignored.
        if (p.vertices.empty()) continue;
        if (g.code == 20) p.vertices.back().y = Value(g, s);
        if (g.code == 42) p.vertices.back().bulge = Value(g, s);
    }
    Mirror(p, Facing(e, s));
    return p;
}

// Scale to mm for $INSUNITS; 0 (none) is taken as mm.
double MillimetresPerUnit(int insunits) {
    switch (insunits) {
    case 0: return 1;
    case 1: return 25.4;     // inches
    case 2: return 304.8;    // feet
    case 4: return 1;        // millimetres
    case 5: return 10;       // centimetres
    case 6: return 1000;     // metres
    case 8: return 2.54e-5;  // microinches
    case 9: return 0.0254;   // mils
    case 14: return 100;     // decimetres
    // Any code not listed, such as 3, is refused.
    default:
        throw EDrawingError(
            "the drawing's units ($INSUNITS " + std::to_string(insunits) + ") are not a length a section is drawn in",
            "", "");
    }
}

// The pieces on the chosen layer, in mm.
void CollectPieces(const TDxfContents& contents, const TDrawingOptions& options, std::vector<TSource>& sources,
                   std::vector<TPiece>& pieces) {
    const std::vector<TDxfEntity>& entities = contents.entities;
    // The POLYLINE branch advances i past its VERTEX and SEQEND entities, so they are not taken as
    // entities of their own. A VERTEX that does not follow a taken POLYLINE, like any other type
    // not handled here, yields no piece.
    for (std::size_t i = 0; i < entities.size(); ++i) {
        const TDxfEntity& e = entities[i];
        // An empty layer option takes every layer; "Section" matches "SECTION". Only the POLYLINE
        // head is tested, because its vertices are taken below whatever their own layer.
        if (!options.layer.empty() && !SameIgnoringAsciiCase(e.layer, options.layer)) continue;
        TSource s{std::string(e.type), std::string(e.handle), std::string(e.layer)};
        std::optional<TPiece> piece;
        if (e.type == "LINE") {
            piece = Line(e, s);
        } else if (e.type == "ARC" || e.type == "CIRCLE") {
            piece = ArcOrCircle(e, s, e.type == "CIRCLE");
        } else if (e.type == "LWPOLYLINE") {
            piece = LightPolyline(e, s);
        } else if (e.type == "POLYLINE") {
            TPiece p;
            for (const TDxfGroup& g : e.groups) {
                if (g.code != 70) continue;
                const int flags = Whole(g, s);
                // If there are several groups 70, the last one sets the closed flag.
                if ((flags & (16 | 64)) != 0) Refuse(Named(s) + " is a mesh, not an outline", s);
                p.closed = (flags & 1) != 0;
            }
            // The header's plane applies to every vertex collected below.
            const double facing = Facing(e, s);
            // Its VERTEX entities follow up to SEQEND (spline frame points skipped).
            while (i + 1 < entities.size() && entities[i + 1].type == "VERTEX") {
                const TDxfEntity& v = entities[++i];
                TVertex vertex;
                int flags = 0;
                for (const TDxfGroup& g : v.groups) {
                    if (g.code == 10) vertex.x = Value(g, s);
                    if (g.code == 20) vertex.y = Value(g, s);
                    if (g.code == 42) vertex.bulge = Value(g, s);
                    if (g.code == 70) flags = Whole(g, s);
                }
                if ((flags & 16) == 0) p.vertices.push_back(vertex);
            }
            // SEQEND is consumed only when it directly follows the vertices.
            if (i + 1 < entities.size() && entities[i + 1].type == "SEQEND") ++i;
            Mirror(p, facing);
            piece = std::move(p);
        }
        if (!piece) continue;
        // E.g. an LWPOLYLINE with a single group 10. LINE and ARC pieces always have two vertices.
        if (piece->vertices.size() < 2) Refuse(Named(s) + " has fewer than two vertices", s);
        // sources and pieces grow together, so a piece's source also equals its own index in
        // pieces.
        piece->source = sources.size();
        sources.push_back(std::move(s));
        pieces.push_back(std::move(*piece));
    }
    // The units are checked only after every entity has been read, so entity errors come first.
    // Bulges have no unit and stay unchanged: 2 inches become 50.8.
    const double scale = MillimetresPerUnit(contents.insunits);
    if (scale != 1)
        for (TPiece& p : pieces)
            for (TVertex& v : p.vertices) {
                v.x *= scale;
                v.y *= scale;
            }
}

// A loop with the source of each edge.
struct TTracedLoop {
    // The edges wrap around: the last edge runs from the last vertex back to vertex 0.
    std::vector<TVertex> vertices;
    std::vector<std::size_t> sources;  // of edge i (vertex i to i + 1)
};

void Reverse(TPiece& p) {
    // A copy is taken because writing in place would overwrite vertices that are still to be read.
    const std::vector<TVertex> v = p.vertices;
    const std::size_t n = v.size();
    // An open piece: n - 1 edges, edge i from v[i] to v[i+1].
    for (std::size_t i = 0; i < n; ++i) {
        p.vertices[i] = v[n - 1 - i];
        // New edge i is old edge n-2-i run backwards, so its bulge is negated. E.g. old bulges b0,
        // b1, 0 on v0, v1, v2 become v2, v1, v0 with bulges -b1, -b0, 0.
        p.vertices[i].bulge = i + 1 < n ? -v[n - 2 - i].bulge : 0;
    }
}

// Joins the open pieces at their ends into loops.
std::vector<TTracedLoop> Trace(std::vector<TPiece>& pieces, const std::vector<TSource>& sources, double tolerance) {
    // Closed pieces become loops as they are. An open piece whose ends coincide closes itself. All
    // other ends meet at nodes, which must each hold exactly two ends, and the loops are walked
    // from node to node.
    std::vector<TTracedLoop> loops;
    // Ends snapped to nodes through a grid of cells the tolerance wide.
    struct TNode {
        double x, y;
        std::vector<std::size_t> ends;  // 2 * piece + (0 start, 1 end)
    };
    std::vector<TNode> nodes;
    std::unordered_map<std::uint64_t, std::vector<std::size_t>> grid;
    // Cells are one tolerance wide. With a tolerance of 0.001, x = 2.0034 falls in cell 2003, so a
    // point within tolerance of a node lies in that node's cell or in a neighbouring one.
    auto cell = [&](double v) { return static_cast<std::int64_t>(std::floor(v / tolerance)); };
    auto key = [](std::int64_t cx, std::int64_t cy) {
        // Different cells may share a key; each candidate node is still tested by distance, so a
        // shared key only adds comparisons.
        return (static_cast<std::uint64_t>(cx) * 0x9E3779B97F4A7C15ull) ^ static_cast<std::uint64_t>(cy);
    };
    // Returns the first existing node within tolerance on both axes; otherwise it creates a node
    // at this point, so a node keeps the coordinates of the first end that made it.
    auto nodeAt = [&](double x, double y) {
        const std::int64_t cx = cell(x), cy = cell(y);
        for (std::int64_t dx = -1; dx <= 1; ++dx)
            for (std::int64_t dy = -1; dy <= 1; ++dy) {
                const auto found = grid.find(key(cx + dx, cy + dy));
                if (found == grid.end()) continue;
                for (const std::size_t n : found->second)
                    if (std::fabs(nodes[n].x - x) <= tolerance && std::fabs(nodes[n].y - y) <= tolerance) return n;
            }
        nodes.push_back({x, y, {}});
        grid[key(cx, cy)].push_back(nodes.size() - 1);
        return nodes.size() - 1;
    };
    // Filled only for pieces that stay open.
    std::vector<std::array<std::size_t, 2>> pieceNodes(pieces.size());
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        TPiece& p = pieces[i];
        if (p.closed) {
            TTracedLoop loop;
            loop.vertices = p.vertices;
            // A closed polyline repeating its first vertex at the end.
            const TVertex &first = loop.vertices.front(), &last = loop.vertices.back();
            // At least three vertices are required, so a closed two-vertex piece keeps both of its
            // vertices.
            if (loop.vertices.size() > 2 && std::fabs(first.x - last.x) <= tolerance &&
                std::fabs(first.y - last.y) <= tolerance)
                loop.vertices.pop_back();
            loop.sources.assign(loop.vertices.size(), p.source);
            loops.push_back(std::move(loop));
            continue;
        }
        // An open piece has no edge leaving its last vertex; in the loop, the next piece's first
        // vertex takes that vertex's place.
        p.vertices.back().bulge = 0;
        const TVertex &a = p.vertices.front(), &b = p.vertices.back();
        if (std::fabs(a.x - b.x) <= tolerance && std::fabs(a.y - b.y) <= tolerance) {
            // Ends on one point: a polyline closed without its flag, or a line of no length (passed over).
            p.closed = true;
            // Marking the piece closed keeps the walk below from using it. A two-vertex arc that
            // ends where it starts yields a loop of one vertex, which SectionFromDxf later refuses
            // as enclosing no area.
            if (p.vertices.size() == 2 && a.bulge == 0) continue;
            TTracedLoop loop;
            loop.vertices.assign(p.vertices.begin(), p.vertices.end() - 1);
            loop.sources.assign(loop.vertices.size(), p.source);
            loops.push_back(std::move(loop));
            continue;
        }
        pieceNodes[i] = {nodeAt(a.x, a.y), nodeAt(b.x, b.y)};
        nodes[pieceNodes[i][0]].ends.push_back(2 * i);
        nodes[pieceNodes[i][1]].ends.push_back(2 * i + 1);
    }
    // With exactly two ends at every node, each walk below can only come back to where it started.
    for (const TNode& n : nodes) {
        if (n.ends.size() == 1) {
            const TSource& s = sources[pieces[n.ends[0] / 2].source];
            Refuse("open outline: " + Named(s) + " ends at " + At(n.x, n.y) + " with no entity joining it", s);
        }
        if (n.ends.size() > 2) {
            const TSource& s = sources[pieces[n.ends[0] / 2].source];
            // The messages name the pieces of the first and third ends found there.
            const TSource& t = sources[pieces[n.ends[2] / 2].source];
            Refuse("more than two ends meet at " + At(n.x, n.y) + ": " + Named(s) + " and " + Named(t) +
                       " among them; the outline branches",
                   s);
        }
    }
    std::vector<bool> used(pieces.size(), false);
    // Each walk starts at the start end of an unused piece and follows the pieces until it reaches
    // that start node again.
    for (std::size_t start = 0; start < pieces.size(); ++start) {
        if (pieces[start].closed || used[start]) continue;
        TTracedLoop loop;
        const std::size_t home = pieceNodes[start][0];
        std::size_t piece = start;
        bool forward = true;
        while (!used[piece]) {
            used[piece] = true;
            TPiece p = pieces[piece];
            if (!forward) Reverse(p);
            // The last vertex is left out because it is, within tolerance, the first vertex of the
            // next piece.
            for (std::size_t v = 0; v + 1 < p.vertices.size(); ++v) {
                loop.vertices.push_back(p.vertices[v]);
                loop.sources.push_back(p.source);
            }
            // On through the node at the far end, to the other piece that ends there.
            const std::size_t arrived = 2 * piece + (forward ? 1 : 0);
            const std::size_t node = pieceNodes[piece][forward ? 1 : 0];
            if (node == home) break;
            const std::vector<std::size_t>& ends = nodes[node].ends;
            // E.g. arriving at a node where the other end is 11 continues with piece 5, reversed,
            // because an odd code is an end rather than a start.
            const std::size_t leave = ends[0] == arrived ? ends[1] : ends[0];
            piece = leave / 2;
            forward = leave % 2 == 0;
        }
        loops.push_back(std::move(loop));
    }
    return loops;
}

// One edge of a traced loop, for the crossing checks.
struct TEdge {
    // The box is widened for arcs so that CheckCrossings can skip pairs whose boxes are apart.
    TPoint p, q;
    double bulge = 0;
    TArc arc;
    // loop and index let CheckCrossings recognise neighbouring edges; source is used for the
    // messages.
    std::size_t loop = 0, index = 0, source = 0;
    double minX = 0, maxX = 0, minY = 0, maxY = 0;
};

bool OnArc(const TEdge& e, double x, double y, double tolerance) {
    // A straight edge accepts every point; an arc accepts a point whose offset from (mx, my),
    // projected on (ux, uy), is no less than minus the tolerance.
    return e.bulge == 0 || (x - e.arc.mx) * e.arc.ux + (y - e.arc.my) * e.arc.uy >= -tolerance;
}

// Points where two edges meet (or one point of a stretch they share, flagged).
struct TMeeting {
    std::vector<TPoint> points;
    // When set, points holds a single point of the shared stretch.
    bool overlap = false;
};

double Cross(double ax, double ay, double bx, double by) { return ax * by - ay * bx; }

TMeeting LineLine(const TEdge& a, const TEdge& b, double tolerance) {
    TMeeting m;
    const double dx1 = a.q.x - a.p.x, dy1 = a.q.y - a.p.y, dx2 = b.q.x - b.p.x, dy2 = b.q.y - b.p.y;
    const double l1 = std::sqrt(dx1 * dx1 + dy1 * dy1), l2 = std::sqrt(dx2 * dx2 + dy2 * dy2);
    const double den = Cross(dx1, dy1, dx2, dy2);
    const double wx = b.p.x - a.p.x, wy = b.p.y - a.p.y;
    // The lines count as parallel when the sine of the angle between them is at most 1e-12.
    if (std::fabs(den) <= 1e-12 * l1 * l2) {
        // Parallel: a shared stretch when on one line and overlapping by more than the tolerance.
        if (std::fabs(Cross(dx1, dy1, wx, wy)) / l1 > tolerance) return m;
        // The ends of b are projected onto a as distances from a.p. E.g. a from (0,0) to (10,0)
        // and b from (8,0) to (15,0) give 8 and 15, clipped to 8 and 10: an overlap, reported at
        // (9, 0).
        const double t0 = (wx * dx1 + wy * dy1) / l1;
        const double t1 = ((b.q.x - a.p.x) * dx1 + (b.q.y - a.p.y) * dy1) / l1;
        const double lo = std::max(0.0, std::min(t0, t1)), hi = std::min(l1, std::max(t0, t1));
        if (hi - lo > tolerance) {
            m.overlap = true;
            m.points.push_back({a.p.x + dx1 / l1 * (lo + hi) / 2, a.p.y + dy1 / l1 * (lo + hi) / 2});
        } else if (hi - lo >= -tolerance) {
            m.points.push_back({a.p.x + dx1 / l1 * lo, a.p.y + dy1 / l1 * lo});
        }
        return m;
    }
    // t runs along a and s along b, each from 0 to 1 between the edge's ends. Multiplying by the
    // lengths lets ends that miss by up to the tolerance still count as meeting.
    const double t = Cross(wx, wy, dx2, dy2) / den;
    const double s = Cross(wx, wy, dx1, dy1) / den;
    if (t * l1 >= -tolerance && (t - 1) * l1 <= tolerance && s * l2 >= -tolerance && (s - 1) * l2 <= tolerance)
        m.points.push_back({a.p.x + t * dx1, a.p.y + t * dy1});
    return m;
}

TMeeting LineArc(const TEdge& line, const TEdge& arc, double tolerance) {
    TMeeting m;
    const double dx = line.q.x - line.p.x, dy = line.q.y - line.p.y;
    const double fx = line.p.x - arc.arc.cx, fy = line.p.y - arc.arc.cy;
    const double a = dx * dx + dy * dy;
    const double b = fx * dx + fy * dy;
    const double r = arc.arc.radius;
    // |f + t d|² = r², written with (|f| - r)(|f| + r) for points near the circle.
    const double f = std::sqrt(fx * fx + fy * fy);
    const double c = (f - r) * (f + r);
    // This is the half-b form of the quadratic in t, with roots (-b ± √disc) / a.
    double disc = b * b - a * c;
    const double l = std::sqrt(a);
    if (disc < 0) {
        // Tangent within the tolerance: the line's nearest point to the centre.
        const double t = -b / a;
        const double nx = fx + t * dx, ny = fy + t * dy;
        if (std::sqrt(nx * nx + ny * ny) - r > tolerance) return m;
        disc = 0;
    }
    const double root = std::sqrt(disc);
    for (const double t : {(-b - root) / a, (-b + root) / a}) {
        // Roots beyond either end of the line by more than the tolerance, measured in length, are
        // dropped.
        if (t * l < -tolerance || (t - 1) * l > tolerance) continue;
        const double x = line.p.x + t * dx, y = line.p.y + t * dy;
        if (OnArc(arc, x, y, tolerance)) m.points.push_back({x, y});
    }
    return m;
}

TMeeting ArcArc(const TEdge& a, const TEdge& b, double tolerance) {
    TMeeting m;
    const double dx = b.arc.cx - a.arc.cx, dy = b.arc.cy - a.arc.cy;
    const double d = std::sqrt(dx * dx + dy * dy);
    const double r1 = a.arc.radius, r2 = b.arc.radius;
    // Centres and radii that agree within the tolerance are taken as the same circle.
    if (d <= tolerance && std::fabs(r1 - r2) <= tolerance) {
        // One circle: a shared stretch when either arc's middle or an end lies inside the other.
        auto middle = [](const TEdge& e) {
            return TPoint{e.arc.mx + e.arc.height * e.arc.ux, e.arc.my + e.arc.height * e.arc.uy};
        };
        auto inside = [&](const TEdge& e, TPoint x) {
            const bool atEnd = (std::hypot(x.x - e.p.x, x.y - e.p.y) <= tolerance) ||
                               (std::hypot(x.x - e.q.x, x.y - e.q.y) <= tolerance);
            // A point counts as within the other arc's span only when it lies off that arc's ends
            // and more than the tolerance past the chord test of OnArc.
            return !atEnd && (x.x - e.arc.mx) * e.arc.ux + (x.y - e.arc.my) * e.arc.uy > tolerance;
        };
        for (const TPoint x : {middle(a), a.p, a.q})
            if (inside(b, x)) {
                m.overlap = true;
                m.points.push_back(x);
                return m;
            }
        for (const TPoint x : {middle(b), b.p, b.q})
            if (inside(a, x)) {
                m.overlap = true;
                m.points.push_back(x);
                return m;
            }
        const TPoint mb = middle(b);
        if (std::hypot(middle(a).x - mb.x, middle(a).y - mb.y) <= tolerance) {
            m.overlap = true;  // the same arc twice
            m.points.push_back(mb);
            return m;
        }
        // Arcs of one circle that only touch report each pair of coinciding ends.
        for (const TPoint x : {a.p, a.q})
            for (const TPoint y : {b.p, b.q})
                if (std::hypot(x.x - y.x, x.y - y.y) <= tolerance) m.points.push_back(x);
        return m;
    }
    // No meeting when the circles lie apart, one lies within the other, or they are concentric
    // with different radii.
    if (d > r1 + r2 + tolerance || d < std::fabs(r1 - r2) - tolerance || d == 0) return m;
    // Found from r1² - along² = r2² - (d - along)². E.g. r1 = r2 = 5 and d = 8 give along = 4 and
    // across = 3.
    const double along = (d * d + r1 * r1 - r2 * r2) / (2 * d);
    // Clamping at 0 keeps circles that touch within the tolerance from taking the square root of a
    // negative number.
    const double across = std::sqrt(std::max(0.0, r1 * r1 - along * along));
    const double ex = dx / d, ey = dy / d;
    for (const double side : {1.0, -1.0}) {
        const double x = a.arc.cx + along * ex - side * across * ey;
        const double y = a.arc.cy + along * ey + side * across * ex;
        if (OnArc(a, x, y, tolerance) && OnArc(b, x, y, tolerance)) m.points.push_back({x, y});
        // Touching circles give a single point, which is not reported twice.
        if (across == 0) break;
    }
    return m;
}

TMeeting Meeting(const TEdge& a, const TEdge& b, double tolerance) {
    if (a.bulge == 0 && b.bulge == 0) return LineLine(a, b, tolerance);
    if (a.bulge == 0) return LineArc(a, b, tolerance);
    // LineArc takes the straight edge first.
    if (b.bulge == 0) return LineArc(b, a, tolerance);
    return ArcArc(a, b, tolerance);
}

std::vector<TEdge> Edges(const std::vector<TTracedLoop>& loops) {
    std::vector<TEdge> edges;
    for (std::size_t l = 0; l < loops.size(); ++l) {
        const TTracedLoop& loop = loops[l];
        const std::size_t n = loop.vertices.size();
        for (std::size_t i = 0; i < n; ++i) {
            const TVertex& p = loop.vertices[i];
            const TVertex& q = loop.vertices[(i + 1) % n];
            TEdge e;
            e.p = {p.x, p.y};
            e.q = {q.x, q.y};
            // An edge whose ends are equal is treated as straight, so ArcOfEdge never receives
            // coinciding ends.
            e.bulge = (p.x == q.x && p.y == q.y) ? 0 : p.bulge;
            e.loop = l;
            e.index = i;
            e.source = loop.sources[i];
            e.minX = std::min(p.x, q.x);
            e.maxX = std::max(p.x, q.x);
            e.minY = std::min(p.y, q.y);
            e.maxY = std::max(p.y, q.y);
            if (e.bulge != 0) {
                e.arc = ArcOfEdge(e.p, e.q, e.bulge);
                // Up to a half circle the arc stays within its height of the chord; past it, within the circle.
                const double grow = std::fabs(e.bulge) <= 1 ? e.arc.height : 0;
                if (std::fabs(e.bulge) <= 1) {
                    e.minX -= grow;
                    e.maxX += grow;
                    e.minY -= grow;
                    e.maxY += grow;
                } else {
                    e.minX = e.arc.cx - e.arc.radius;
                    e.maxX = e.arc.cx + e.arc.radius;
                    e.minY = e.arc.cy - e.arc.radius;
                    e.maxY = e.arc.cy + e.arc.radius;
                }
            }
            edges.push_back(e);
        }
    }
    return edges;
}

// Refuses crossings within a loop and between loops. Neighbouring edges of a
// loop may meet only at their shared vertex.
void CheckCrossings(const std::vector<TTracedLoop>& loops, const std::vector<TSource>& sources, double tolerance) {
    std::vector<TEdge> edges = Edges(loops);
    // Sorting by minX lets the inner loop stop at the first edge that starts beyond a.maxX,
    // because every later edge starts even further right.
    std::sort(edges.begin(), edges.end(), [](const TEdge& a, const TEdge& b) { return a.minX < b.minX; });
    for (std::size_t i = 0; i < edges.size(); ++i) {
        const TEdge& a = edges[i];
        for (std::size_t j = i + 1; j < edges.size() && edges[j].minX <= a.maxX + tolerance; ++j) {
            const TEdge& b = edges[j];
            if (b.minY > a.maxY + tolerance || a.minY > b.maxY + tolerance) continue;
            const TMeeting m = Meeting(a, b, tolerance);
            if (m.points.empty()) continue;
            const std::size_t n = loops[a.loop].vertices.size();
            std::vector<TPoint> shared;
            // Only neighbouring edges are excused, and only at their shared vertex.
            // Non-neighbouring edges of one loop that touch at a single point are refused, and so
            // is a shared stretch even between neighbours.
            if (a.loop == b.loop && !m.overlap) {
                // In a loop of two edges both tests hold, so both shared vertices are excused.
                if ((a.index + 1) % n == b.index) shared.push_back(a.q);
                if ((b.index + 1) % n == a.index) shared.push_back(a.p);
            }
            for (const TPoint& x : m.points) {
                const bool atShared = std::any_of(shared.begin(), shared.end(), [&](const TPoint& s) {
                    return std::fabs(s.x - x.x) <= tolerance && std::fabs(s.y - x.y) <= tolerance;
                });
                if (atShared) continue;
                const TSource& s = sources[a.source];
                const TSource& t = sources[b.source];
                if (a.loop == b.loop) {
                    // The second entity is named only when the edges come from different entities.
                    const std::string other = a.source == b.source ? "" : " (with " + Named(t) + ")";
                    Refuse("the outline through " + Named(s) + " crosses itself at " + At(x.x, x.y) + other, s);
                }
                Refuse("outlines overlap at " + At(x.x, x.y) + ": " + Named(s) + " and " + Named(t), s);
            }
        }
    }
}

// Whether x lies inside a loop that crosses nothing: inside its chords'
// polygon, or in one of its circular segments, but not both.
bool Inside(const TTracedLoop& loop, TPoint x) {
    bool inside = false;
    const std::size_t n = loop.vertices.size();
    for (std::size_t i = 0, j = n - 1; i < n; j = i++) {
        const TVertex &a = loop.vertices[i], &b = loop.vertices[j];
        // The first test implies a.y != b.y, so the division never divides by zero.
        if ((a.y > x.y) != (b.y > x.y) && x.x < (b.x - a.x) * (x.y - a.y) / (b.y - a.y) + a.x) inside = !inside;
    }
    for (std::size_t i = 0; i < n; ++i) {
        const TVertex& p = loop.vertices[i];
        const TVertex& q = loop.vertices[(i + 1) % n];
        if (p.bulge == 0 || (p.x == q.x && p.y == q.y)) continue;
        const TArc a = ArcOfEdge({p.x, p.y}, {q.x, q.y}, p.bulge);
        const double dx = x.x - a.cx, dy = x.y - a.cy;
        // E.g. for a circle made of two half circles, the two chords lie on one line and a
        // crossing of them toggles twice, leaving the point outside. A point in the upper half
        // then toggles once here for that half's segment.
        if (dx * dx + dy * dy < a.radius * a.radius && (x.x - a.mx) * a.ux + (x.y - a.my) * a.uy > 0) inside = !inside;
    }
    return inside;
}

// A vertex on the next one (an edge of no length, straight or not) is left out.
void DropRepeatedVertices(TTracedLoop& loop, double tolerance) {
    // i does not advance after an erase, so the vertex that moves into place i is tested next; the
    // last vertex is tested against the first, and one vertex is always kept.
    for (std::size_t i = 0; loop.vertices.size() > 1 && i < loop.vertices.size();) {
        const TVertex& p = loop.vertices[i];
        const TVertex& q = loop.vertices[(i + 1) % loop.vertices.size()];
        if (std::fabs(p.x - q.x) <= tolerance && std::fabs(p.y - q.y) <= tolerance) {
            // The erased vertex's bulge belongs to the edge of no length, so it is lost, while the
            // previous vertex's edge now ends at the next vertex.
            loop.vertices.erase(loop.vertices.begin() + static_cast<std::ptrdiff_t>(i));
            // sources is erased at the same index, so it stays parallel to vertices.
            loop.sources.erase(loop.sources.begin() + static_cast<std::ptrdiff_t>(i));
        } else {
            ++i;
        }
    }
}

// A point of the loop away from where drawings put their chords and axes: a
// little more than a third along its first edge (on the arc, by angle).
TPoint PointOn(const TTracedLoop& loop) {
    constexpr double kFraction = 0.381966;
    const TVertex& p = loop.vertices[0];
    const TVertex& q = loop.vertices[1 % loop.vertices.size()];
    if (p.bulge == 0) return {p.x + kFraction * (q.x - p.x), p.y + kFraction * (q.y - p.y)};
    const TArc a = ArcOfEdge({p.x, p.y}, {q.x, q.y}, p.bulge);
    // The point is p turned about the centre by that fraction of the swept angle 4·atan(bulge). A
    // negative bulge turns it clockwise; a bulge of 1 turns it about 68.75 degrees.
    const double degrees = kFraction * 4 * PortableAtan(p.bulge) * (180 / kPi);
    const double c = PortableCosDegrees(degrees), s = PortableSinDegrees(degrees);
    const double rx = p.x - a.cx, ry = p.y - a.cy;
    return {a.cx + c * rx - s * ry, a.cy + s * rx + c * ry};
}

}  // namespace

TSection SectionFromDxf(std::string_view text, const TDrawingOptions& options) {
    const TDxfContents contents = ReadDxfGroups(text);
    std::vector<TSource> sources;
    std::vector<TPiece> pieces;
    CollectPieces(contents, options, sources, pieces);
    const std::string where = options.layer.empty() ? "in the drawing" : "on layer " + options.layer;
    // Only pieces that were taken count, so a layer holding nothing but text lands here.
    if (pieces.empty())
        throw EDrawingError("no outline " + where + " (closed polylines, circles, lines and arcs)", "", options.layer);
    // The tolerance: a millionth of the drawing's extent.
    double minX = pieces[0].vertices[0].x, maxX = minX, minY = pieces[0].vertices[0].y, maxY = minY;
    for (const TPiece& p : pieces)
        for (const TVertex& v : p.vertices) {
            minX = std::min(minX, v.x);
            maxX = std::max(maxX, v.x);
            minY = std::min(minY, v.y);
            maxY = std::max(maxY, v.y);
        }
    // E.g. a drawing 200 mm across gives 0.0002 mm. The 1e-12 floor keeps the grid cells from
    // being zero wide when every point coincides.
    const double tolerance = std::max(1e-6 * std::max(maxX - minX, maxY - minY), 1e-12);
    std::vector<TTracedLoop> loops = Trace(pieces, sources, tolerance);
    for (TTracedLoop& loop : loops) DropRepeatedVertices(loop, tolerance);
    // Refused are loops of one vertex, and loops of two vertices joined by two straight edges,
    // which run back and forth along one chord; two vertices with a bulge still enclose a lens.
    for (const TTracedLoop& loop : loops)
        if (loop.vertices.size() < 2 ||
            (loop.vertices.size() == 2 && loop.vertices[0].bulge == 0 && loop.vertices[1].bulge == 0)) {
            const TSource& s = sources[loop.sources[0]];
            Refuse("the outline through " + Named(s) + " encloses no area", s);
        }
    // Inside and the nesting count below hold only for loops that cross nothing, so this check
    // must come first.
    CheckCrossings(loops, sources, tolerance);
    TSection section;
    for (std::size_t i = 0; i < loops.size(); ++i) {
        const TPoint x = PointOn(loops[i]);
        // The number of other loops that enclose a point of this loop; because no loops cross, the
        // whole loop lies in the same ones.
        int depth = 0;
        for (std::size_t j = 0; j < loops.size(); ++j)
            if (j != i && Inside(loops[j], x)) ++depth;
        // E.g. an outline, a hole in it and an island in the hole have depths 0, 1 and 2 and get
        // the flags false, true and false.
        section.loops.push_back(TLoop{loops[i].vertices, depth % 2 == 1});
    }
    return section;
}

TSection SectionFromDxfFile(const std::filesystem::path& path, const TDrawingOptions& options) {
    // The whole file is read as bytes, without line-ending translation, and is parsed as one text.
    std::ifstream file(path, std::ios::binary);
    if (!file) throw EDrawingError("cannot open the drawing " + path.string(), "", "");
    std::ostringstream bytes;
    bytes << file.rdbuf();
    if (file.bad()) throw EDrawingError("cannot read the drawing " + path.string(), "", "");
    return SectionFromDxf(bytes.str(), options);
}

}  // namespace zantrel::section
