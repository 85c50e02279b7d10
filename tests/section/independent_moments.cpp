/*
 * Computes reference area, centroid and second moments of a section independently of the engine.
 * Straight edges go into exact GMP rationals by Green's theorem. Each bulged edge adds its arc's
 * excess over the chord, found by 24-point Gauss–Legendre quadrature in long double. Each loop's
 * contribution is signed by its orientation and hole flag. The exact and rough totals are added in
 * long double and moved to the centroid by the parallel-axis rule.
 */
#include "independent_moments.h"

#include <gmpxx.h>

#include <array>
#include <cmath>
#include <vector>

namespace zantrel::section::testing {

namespace {

// A double converts to mpq_class exactly, so these sums carry no rounding.
struct TExactSums {
    mpq_class a, sx, sy, sxx, syy, sxy;
};

// ∮ over the edge of: x dy / 2 - y dx / 2, x² dy / 2, -y² dx / 2, x³ dy / 3,
// -y³ dx / 3, x² y dy / 2 (the region's ∫1, ∫x, ∫y, ∫x², ∫y², ∫xy dA).
void AddExactLine(TExactSums& s, double px, double py, double qx, double qy) {
    const mpq_class x0(px), y0(py), x1(qx), y1(qy);
    // The cross product is twice the signed area of the triangle that the origin makes with the
    // edge. The six polygon sums are each a polynomial in the edge's end points times it.
    const mpq_class cross = x0 * y1 - x1 * y0;
    s.a += cross / 2;
    s.sx += (x0 + x1) * cross / 6;
    s.sy += (y0 + y1) * cross / 6;
    s.sxx += (x0 * x0 + x0 * x1 + x1 * x1) * cross / 12;
    s.syy += (y0 * y0 + y0 * y1 + y1 * y1) * cross / 12;
    s.sxy += (x0 * y1 + 2 * x0 * y0 + 2 * x1 * y1 + x1 * y0) * cross / 24;
}

// The arc excess terms are accumulated in long double, beside the exact straight-edge sums.
struct TRoughSums {
    long double a = 0, sx = 0, sy = 0, sxx = 0, syy = 0, sxy = 0;
};

// Gauss-Legendre nodes and weights on [-1, 1] by Newton's method on P_n.
constexpr int kNodes = 24;
struct TRule {
    std::array<long double, kNodes> x{}, w{};
    TRule() {
        const long double pi = 3.141592653589793238462643383279502884L;
        for (int i = 0; i < kNodes; ++i) {
            // This is the usual first guess for the i-th root of P_n. Newton's method refines it
            // until a step falls below 1e-30.
            long double z = std::cos(pi * (i + 0.75L) / (kNodes + 0.5L));
            long double dp = 0;
            for (int iter = 0; iter < 100; ++iter) {
                long double p0 = 1, p1 = z;
                for (int k = 2; k <= kNodes; ++k) {
                    // Bonnet's recurrence takes P_{k−2}, P_{k−1} to P_k, leaving P_n in p1 and
                    // P_{n−1} in p0.
                    const long double p2 = ((2 * k - 1) * z * p1 - (k - 1) * p0) / k;
                    p0 = p1;
                    p1 = p2;
                }
                // P_n′(z) = n (z P_n − P_{n−1}) / (z² − 1). Its value at the final root also gives
                // the weight below.
                dp = kNodes * (z * p1 - p0) / (z * z - 1);
                const long double dz = p1 / dp;
                z -= dz;
                if (std::fabs(dz) < 1e-30L) break;
            }
            x[static_cast<std::size_t>(i)] = z;
            w[static_cast<std::size_t>(i)] = 2 / ((1 - z * z) * dp * dp);
        }
    }
};

// The arc of bulge b from p to q minus its chord (the chord goes in exactly):
// the line integrals along the arc, minus those along the chord, by quadrature.
void AddArcExcess(TRoughSums& s, long double px, long double py, long double qx, long double qy, long double bulge) {
    static const TRule rule;
    // Bulge = tan(θ / 4). For example, bulge 1 gives θ = π, a half circle.
    const long double theta = 4 * std::atan(bulge);  // signed: anticlockwise when positive
    const long double chord = std::hypot(qx - px, qy - py);
    // For a half circle over a chord of 10, sin(π / 2) = 1 gives radius 5.
    const long double radius = chord / (2 * std::sin(std::fabs(theta) / 2));
    // The centre: from the midpoint, perpendicular to the chord, on the left
    // for an anticlockwise arc of less than a half turn.
    const long double mx = (px + qx) / 2, my = (py + qy) / 2;
    // The midpoint-to-centre distance is r cos(θ / 2). For a half turn it is 0, so the centre is
    // the midpoint. Beyond a half turn the cosine goes negative and the centre moves to the other
    // side.
    const long double d = radius * std::cos(theta / 2) * (theta > 0 ? 1 : -1);
    const long double nx = -(qy - py) / chord, ny = (qx - px) / chord;
    const long double ccx = mx + d * nx, ccy = my + d * ny;
    // The start angle of p as seen from the centre. The arc runs from there through the signed
    // angle θ.
    const long double phi0 = std::atan2(py - ccy, px - ccx);
    // The nodes are mapped from [−1, 1] to [t0, t1] with the weights scaled by (t1 − t0) / 2. The
    // six line integrals are accumulated as in AddExactLine.
    auto integrate = [&](auto x, auto y, auto dx, auto dy, long double t0, long double t1) {
        TRoughSums r;
        for (int i = 0; i < kNodes; ++i) {
            const long double t = (t0 + t1) / 2 + (t1 - t0) / 2 * rule.x[static_cast<std::size_t>(i)];
            const long double w = (t1 - t0) / 2 * rule.w[static_cast<std::size_t>(i)];
            const long double X = x(t), Y = y(t), DX = dx(t), DY = dy(t);
            r.a += w * (X * DY - Y * DX) / 2;
            r.sx += w * X * X * DY / 2;
            r.sy += -w * Y * Y * DX / 2;
            r.sxx += w * X * X * X * DY / 3;
            r.syy += -w * Y * Y * Y * DX / 3;
            r.sxy += w * X * X * Y * DY / 2;
        }
        return r;
    };
    const TRoughSums arc = integrate([&](long double t) { return ccx + radius * std::cos(t); },
                                     [&](long double t) { return ccy + radius * std::sin(t); },
                                     [&](long double t) { return -radius * std::sin(t); },
                                     [&](long double t) { return radius * std::cos(t); }, phi0, phi0 + theta);
    // The chord is also integrated by quadrature, so the excess arc − chord pairs like
    // approximations. The chord's integrands are polynomials, so its integrals are exact up to
    // rounding.
    const TRoughSums line =
        integrate([&](long double t) { return px + (qx - px) * t; }, [&](long double t) { return py + (qy - py) * t; },
                  [&](long double) { return qx - px; }, [&](long double) { return qy - py; }, 0, 1);
    s.a += arc.a - line.a;
    s.sx += arc.sx - line.sx;
    s.sy += arc.sy - line.sy;
    s.sxx += arc.sxx - line.sxx;
    s.syy += arc.syy - line.syy;
    s.sxy += arc.sxy - line.sxy;
}

}  // namespace

TReference IndependentProperties(const TSection& section) {
    TExactSums exact;
    TRoughSums rough;
    for (const TLoop& loop : section.loops) {
        TExactSums e;
        TRoughSums r;
        const std::size_t n = loop.vertices.size();
        for (std::size_t i = 0; i < n; ++i) {
            const TVertex& p = loop.vertices[i];
            const TVertex& q = loop.vertices[(i + 1) % n];
            AddExactLine(e, p.x, p.y, q.x, q.y);
            if (p.bulge != 0) AddArcExcess(r, p.x, p.y, q.x, q.y, p.bulge);
        }
        // The loop's full area, including its arcs, fixes its orientation. A clockwise loop is
        // flipped to positive and then a hole is negated, so drawing direction does not matter.
        const long double area = e.a.get_d() + r.a;
        const int sign = ((area > 0) ? 1 : -1) * (loop.hole ? -1 : 1);
        exact.a += sign * e.a;
        exact.sx += sign * e.sx;
        exact.sy += sign * e.sy;
        exact.sxx += sign * e.sxx;
        exact.syy += sign * e.syy;
        exact.sxy += sign * e.sxy;
        rough.a += sign * r.a;
        rough.sx += sign * r.sx;
        rough.sy += sign * r.sy;
        rough.sxx += sign * r.sxx;
        rough.syy += sign * r.syy;
        rough.sxy += sign * r.sxy;
    }
    // Rational to long double through a 64-bit-significand quotient.
    auto ld = [](const mpq_class& q) {
        // 256 bits of precision. The value is split into a double plus a remainder so the long
        // double gets more bits than a double alone holds.
        mpf_class f(q, 256);
        long exp = 0;
        const double hi = mpf_get_d_2exp(&exp, f.get_mpf_t());
        mpf_class rest = f - mpf_class(std::ldexp(hi, static_cast<int>(exp)), 256);
        return std::ldexp(static_cast<long double>(hi), static_cast<int>(exp)) + static_cast<long double>(rest.get_d());
    };
    TReference ref;
    const long double a = ld(exact.a) + rough.a;
    const long double sx = ld(exact.sx) + rough.sx, sy = ld(exact.sy) + rough.sy;
    ref.area = a;
    ref.cx = sx / a;
    ref.cy = sy / a;
    // Parallel-axis rule: ∫ y² dA taken about the origin, minus A · cy², gives Ix about the
    // centroid.
    ref.ix = ld(exact.syy) + rough.syy - a * ref.cy * ref.cy;
    ref.iy = ld(exact.sxx) + rough.sxx - a * ref.cx * ref.cx;
    ref.ixy = ld(exact.sxy) + rough.sxy - a * ref.cx * ref.cy;
    return ref;
}

}  // namespace zantrel::section::testing
