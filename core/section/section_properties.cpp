#include "section_properties.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "portable_trigonometry.h"
#include "section_error.h"

namespace zantrel::section {

namespace {

// Area and moments about a reference point: ∫dA, ∫x dA, ∫y dA, ∫x² dA, ∫y² dA, ∫xy dA.
struct TMoments {
    double a = 0, sx = 0, sy = 0, sxx = 0, syy = 0, sxy = 0;

    void Add(const TMoments& m, double sign) {
        a += sign * m.a;
        sx += sign * m.sx;
        sy += sign * m.sy;
        sxx += sign * m.sxx;
        syy += sign * m.syy;
        sxy += sign * m.sxy;
    }
};

// The straight edge p -> q: its signed share of the region left of it.
void AddLine(TMoments& m, double x0, double y0, double x1, double y1) {
    const double cross = x0 * y1 - x1 * y0;
    m.a += cross / 2;
    m.sx += (x0 + x1) * cross / 6;
    m.sy += (y0 + y1) * cross / 6;
    m.sxx += (x0 * x0 + x0 * x1 + x1 * x1) * cross / 12;
    m.syy += (y0 * y0 + y0 * y1 + y1 * y1) * cross / 12;
    m.sxy += (x0 * y1 + 2 * x0 * y0 + 2 * x1 * y1 + x1 * y0) * cross / 24;
}

// A circular segment of half angle α and radius R, in a frame at its chord's
// midpoint (u across the chord towards the arc, v along it), over R^k:
//   area = α - sin α cos α                    (× R²)
//   qu   = ∫u dA                              (× R³)
//   iuu  = ∫u² dA                             (× R⁴)
//   ivv  = ∫v² dA                             (× R⁴)
// The closed forms, rewritten with multiple angles,
//   area = α - sin 2α / 2
//   qu   = 3/4 sin α + 1/12 sin 3α - α cos α
//   iuu  = 3/4 α - 7/12 sin 2α - 1/48 sin 4α + α/2 cos 2α
//   ivv  = (6α - 4 sin 2α + sin 4α / 2) / 24
// lose to cancellation what they gain in flatness (an arc of 1° keeps ~1e-8
// of iuu), so below α = 0.7 each is summed as its Taylor series in α (from
// the sines' and cosines' series), whose terms alternate and fall fast: the first non-zero terms are 2/3 α³, 2/15 α⁵,
// 4/105 α⁷ and 2/15 α⁵; at α = 0.7 the last one summed is below 10⁻¹⁸ of them.
struct TUnitSegment {
    double area, qu, iuu, ivv;
};

constexpr int kSeriesTerms = 16;

// The four series' coefficients of α^(2k+1), k = 0 .. kSeriesTerms - 1,
// worked out once (the same operations on every processor).
struct TSeriesCoefficients {
    std::array<double, kSeriesTerms> area{}, qu{}, iuu{}, ivv{};
};

const TSeriesCoefficients& SeriesCoefficients() {
    static const TSeriesCoefficients coefficients = [] {
        TSeriesCoefficients c;
        double factorial = 1;                 // (2k+1)!
        double pow2 = 2, pow3 = 3, pow4 = 4;  // 2^(2k+1), 3^(2k+1), 4^(2k+1)
        for (int k = 0; k < kSeriesTerms; ++k) {
            if (k > 0) {
                factorial *= static_cast<double>((2 * k) * (2 * k + 1));
                pow2 *= 4;
                pow3 *= 9;
                pow4 *= 16;
            }
            const double sign = k % 2 == 0 ? 1.0 : -1.0;
            const double odd = static_cast<double>(2 * k + 1);
            const double first = k == 0 ? 1.0 : 0.0;
            const auto i = static_cast<std::size_t>(k);
            // From sin mα = Σ (-1)^k m^(2k+1) α^(2k+1) / (2k+1)! and
            // α cos mα = Σ (-1)^k (2k+1) m^(2k) α^(2k+1) / (2k+1)!.
            c.area[i] = (first - sign * pow2 / 2) / factorial;
            c.qu[i] = sign * (0.75 + pow3 / 12 - odd) / factorial;
            c.iuu[i] = (0.75 * first - sign * (7 * pow2 / 12 + pow4 / 48) + sign * odd * pow2 / 4) / factorial;
            c.ivv[i] = (6 * first + sign * (pow4 / 2 - 4 * pow2)) / 24 / factorial;
        }
        return c;
    }();
    return coefficients;
}

// The series by Horner's rule in α², highest term first.
TUnitSegment UnitSegmentSeries(double alpha) {
    const TSeriesCoefficients& c = SeriesCoefficients();
    const double a2 = alpha * alpha;
    TUnitSegment s{0, 0, 0, 0};
    for (int k = kSeriesTerms - 1; k >= 0; --k) {
        const auto i = static_cast<std::size_t>(k);
        s.area = s.area * a2 + c.area[i];
        s.qu = s.qu * a2 + c.qu[i];
        s.iuu = s.iuu * a2 + c.iuu[i];
        s.ivv = s.ivv * a2 + c.ivv[i];
    }
    return {s.area * alpha, s.qu * alpha, s.iuu * alpha, s.ivv * alpha};
}

TUnitSegment UnitSegmentClosed(double alpha, double sinA, double cosA) {
    // About the centre (sector less the triangle centre-p-q), then moved to the chord.
    const double sin2A = 2 * sinA * cosA;
    const double area = alpha - sinA * cosA;
    const double quCentre = 2 * sinA * sinA * sinA / 3;
    const double iuuCentre = (2 * alpha + sin2A) / 8 - sinA * cosA * cosA * cosA / 2;
    const double ivv = (2 * alpha - sin2A) / 8 - sinA * sinA * sinA * cosA / 6;
    return {area, quCentre - cosA * area, iuuCentre - 2 * cosA * quCentre + cosA * cosA * area, ivv};
}

// The circular segment between the chord p -> q and its arc of bulge b != 0,
// in a frame at the chord's midpoint: u across the chord towards the arc, v
// along it. A = area, qu = ∫u dA, iuu = ∫u² dA, ivv = ∫v² dA (∫v dA and ∫uv dA
// are 0 by symmetry).
struct TSegment {
    TArc arc;
    double area, qu, iuu, ivv;
};

TSegment Segment(double x0, double y0, double x1, double y1, double bulge) {
    TSegment s{};
    s.arc = ArcOfEdge({x0, y0}, {x1, y1}, bulge);
    const double alpha = 2 * PortableAtan(std::fabs(bulge));
    const TUnitSegment unit =
        alpha < 0.7 ? UnitSegmentSeries(alpha) : UnitSegmentClosed(alpha, s.arc.sinHalf, s.arc.cosHalf);
    const double r = s.arc.radius;
    const double r2 = r * r;
    s.area = unit.area * r2;
    s.qu = unit.qu * r2 * r;
    s.iuu = unit.iuu * r2 * r2;
    s.ivv = unit.ivv * r2 * r2;
    return s;
}

void AddSegment(TMoments& m, const TSegment& s, double sign) {
    const double mx = s.arc.mx, my = s.arc.my, ux = s.arc.ux, uy = s.arc.uy, vx = s.arc.vx, vy = s.arc.vy;
    TMoments t;
    t.a = s.area;
    t.sx = mx * s.area + ux * s.qu;
    t.sy = my * s.area + uy * s.qu;
    t.sxx = mx * mx * s.area + 2 * mx * ux * s.qu + ux * ux * s.iuu + vx * vx * s.ivv;
    t.syy = my * my * s.area + 2 * my * uy * s.qu + uy * uy * s.iuu + vy * vy * s.ivv;
    t.sxy = mx * my * s.area + (mx * uy + my * ux) * s.qu + ux * uy * s.iuu + vx * vy * s.ivv;
    m.Add(t, sign);
}

bool Finite(double v) { return std::isfinite(v); }

// The largest |coordinate - centre| along direction (ex, ey) over one loop's
// vertices and its arcs' extreme points in that direction. An arc reaches
// furthest along e at angle β from its top u (cos β = u·e) when |β| < α; its
// reach beyond the chord's midpoint M is then R - h cos β = s + h (1 - cos β),
// s = c|b|/2 the arc's height over its chord, written without the large R.
double LoopExtreme(const TLoop& loop, double ox, double oy, double ex, double ey) {
    double extreme = 0;
    const std::size_t n = loop.vertices.size();
    for (std::size_t i = 0; i < n; ++i) {
        const TVertex& p = loop.vertices[i];
        const TVertex& q = loop.vertices[(i + 1) % n];
        extreme = std::max(extreme, std::fabs((p.x - ox) * ex + (p.y - oy) * ey));
        if (p.bulge == 0 || (p.x == q.x && p.y == q.y)) continue;
        const TArc a = ArcOfEdge({p.x, p.y}, {q.x, q.y}, p.bulge);
        const bool halfOrLess = std::fabs(p.bulge) <= 1;
        for (const double dir : {1.0, -1.0}) {
            const double cosB = dir * (a.ux * ex + a.uy * ey);
            const double sinB = a.ux * ey - a.uy * ex;
            // |β| <= α, by the sines up to a half circle (the cosines are 1 for flat arcs).
            const bool onArc = halfOrLess ? cosB >= 0 && std::fabs(sinB) <= a.sinHalf : cosB >= a.cosHalf;
            if (!onArc) continue;
            const double oneMinusCos = cosB > 0 ? sinB * sinB / (1 + cosB) : 1 - cosB;
            const double reach = a.height + a.h * oneMinusCos;
            extreme = std::max(extreme, std::fabs(dir * ((a.mx - ox) * ex + (a.my - oy) * ey) + reach));
        }
    }
    return extreme;
}

}  // namespace

TSectionProperties ComputeSectionProperties(const TSection& section) {
    if (section.loops.empty()) throw ESectionError("the section has no outline");
    // Moments about a point inside the drawing keep the centroidal values free
    // of the cancellation far from the origin.
    double minX = 0, maxX = 0, minY = 0, maxY = 0;
    bool first = true;
    for (const TLoop& loop : section.loops) {
        if (loop.vertices.size() < 2) throw ESectionError("an outline has fewer than two vertices");
        for (const TVertex& v : loop.vertices) {
            if (!Finite(v.x) || !Finite(v.y) || !Finite(v.bulge))
                throw ESectionError("an outline has a coordinate or bulge that is not a finite number");
            if (first) {
                minX = maxX = v.x;
                minY = maxY = v.y;
                first = false;
            }
            minX = std::min(minX, v.x);
            maxX = std::max(maxX, v.x);
            minY = std::min(minY, v.y);
            maxY = std::max(maxY, v.y);
        }
    }
    const double ox = (minX + maxX) / 2;
    const double oy = (minY + maxY) / 2;

    TMoments total;
    for (const TLoop& loop : section.loops) {
        TMoments m;
        const std::size_t n = loop.vertices.size();
        for (std::size_t i = 0; i < n; ++i) {
            const TVertex& p = loop.vertices[i];
            const TVertex& q = loop.vertices[(i + 1) % n];
            const double x0 = p.x - ox, y0 = p.y - oy, x1 = q.x - ox, y1 = q.y - oy;
            if (x0 == x1 && y0 == y1) continue;
            AddLine(m, x0, y0, x1, y1);
            if (p.bulge != 0) AddSegment(m, Segment(x0, y0, x1, y1, p.bulge), p.bulge > 0 ? 1.0 : -1.0);
        }
        if (m.a == 0) throw ESectionError("an outline encloses no area");
        // Clockwise loops give negative moments; a hole takes its share away.
        const double sign = (m.a > 0 ? 1.0 : -1.0) * (loop.hole ? -1.0 : 1.0);
        total.Add(m, sign);
    }
    if (!(total.a > 0)) throw ESectionError("the holes leave no area");

    TSectionProperties p;
    p.area = total.a;
    const double gx = total.sx / total.a;
    const double gy = total.sy / total.a;
    p.cx = ox + gx;
    p.cy = oy + gy;
    p.ix = total.syy - total.a * gy * gy;
    p.iy = total.sxx - total.a * gx * gx;
    p.ixy = total.sxy - total.a * gx * gy;
    const double mean = (p.ix + p.iy) / 2;
    const double half = (p.ix - p.iy) / 2;
    const double radius = std::sqrt(half * half + p.ixy * p.ixy);
    p.i1 = mean + radius;
    p.i2 = mean - radius;
    p.principalAngle = PortableAtan2(-2 * p.ixy, p.ix - p.iy) / 2;
    if (p.principalAngle <= -kPi / 2) p.principalAngle += kPi;
    for (const TLoop& loop : section.loops) {
        p.yExtreme = std::max(p.yExtreme, LoopExtreme(loop, p.cx, p.cy, 0, 1));
        p.xExtreme = std::max(p.xExtreme, LoopExtreme(loop, p.cx, p.cy, 1, 0));
    }
    p.wx = p.ix / p.yExtreme;
    p.wy = p.iy / p.xExtreme;
    if (!Finite(p.ix) || !Finite(p.iy) || !Finite(p.wx) || !Finite(p.wy) || !(p.ix > 0) || !(p.iy > 0))
        throw ESectionError("the section's moments are out of range");
    return p;
}

}  // namespace zantrel::section
