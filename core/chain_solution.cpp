#include "chain_solution.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <utility>

#include "calculation_outcome.h"
#include "mullion_calculation.h"
#include "rounding.h"

namespace zantrel {
namespace {

TExtended X(double d) { return Widen(d); }

// One storey's piece: from the joint below it (the foot for storey 1) up to
// the joint above it (the free tip for the top storey). Local positions x run
// from the lower end.
struct TPiece {
    TExtended height;  // H_k
    TExtended bottom;  // global z of the lower end
    TExtended length;  // H_1 + a for storey 1, H_k above
    TExtended p1, p2;  // the brackets, local (p1 == p2 with one bracket)
    TExtended z1, z2;  // the brackets, global: z_k - La and z_k
    TExtended top;     // global z of the upper end: z_k + a
    bool twoBrackets = false;
};

// A stretch of a piece between two of its nodes (its ends and brackets), where
// the load is uniform and nothing else acts: M(t) = M0 + V0 t - g t^2/2 and,
// with y = EI * deflection and phi = EI * slope,
// y(t) = y0 + phi0 t - M0 t^2/2 - V0 t^3/6 + g t^4/24.
struct TSegment {
    TExtended zStart, zEnd, length;
    TExtended M0, V0;
    TExtended y0{}, phi0{};  // zero where only the forces are asked for
    bool endsAtBracket = false;
};

struct TPieceSegments {
    std::array<TSegment, 3> segment;
    std::size_t count = 0;
    TExtended yTip;  // EI * deflection of the upper end
};

// The moment M0 + V0 t - g t^2/2 with halfG = g/2 (t * (g/2) is the same
// rounding of the same value as t * g / 2, without a division).
TExtended MomentAt(const TSegment& s, TExtended halfG, TExtended t) { return s.M0 + t * (s.V0 - t * halfG); }

// A line load g with the parts of it the curves use, formed once a load.
struct TLineLoad {
    explicit TLineLoad(TExtended load) : g(load), half(load / 2), sixth(load / 6), twentyFourth(load / 24) {}
    TExtended g, half, sixth, twentyFourth;
};

// The curves of a segment under a line load, their coefficients formed once.
class TSegmentCurves {
public:
    TSegmentCurves(const TSegment& s, const TLineLoad& load)
        : s_(s),
          g_(load.g),
          halfG_(load.half),
          b2_(-s.V0 / 2),
          b3_(load.sixth),
          a2_(-s.M0 / 2),
          a3_(-s.V0 / 6),
          a4_(load.twentyFourth) {}
    TExtended Moment(TExtended t) const { return MomentAt(s_, halfG_, t); }
    TExtended MomentSlope(TExtended t) const { return s_.V0 - g_ * t; }
    // phi(t) = phi0 - M0 t - V0 t^2/2 + g t^3/6
    TExtended Slope(TExtended t) const { return s_.phi0 + t * (-s_.M0 + t * (b2_ + t * b3_)); }
    // y(t) = y0 + phi0 t - M0 t^2/2 - V0 t^3/6 + g t^4/24
    TExtended Deflection(TExtended t) const { return s_.y0 + t * (s_.phi0 + t * (a2_ + t * (a3_ + t * a4_))); }

private:
    const TSegment& s_;
    TExtended g_, halfG_, b2_, b3_, a2_, a3_, a4_;
};

std::vector<TPiece> ChainGeometry(const TChainInput& input) {
    const bool two = input.model == TChainModel::cmOnceIndeterminate;
    const TExtended a = X(input.joint), La = two ? X(input.La) : TExtended(0);
    std::vector<TPiece> pieces(static_cast<std::size_t>(input.storeys));
    TExtended slab = 0;
    for (int k = 1; k <= input.storeys; ++k) {
        TPiece& p = pieces[static_cast<std::size_t>(k - 1)];
        p.height = X(StoreyHeight(input, k));
        p.twoBrackets = two;
        if (k == 1) {
            p.bottom = 0;
            p.length = p.height + a;
            p.p2 = p.height;
        } else {
            p.bottom = slab + a;
            p.length = p.height;
            p.p2 = p.height - a;
        }
        slab = slab + p.height;
        p.p1 = two ? p.p2 - La : p.p2;
        p.z2 = slab;
        p.z1 = two ? slab - La : slab;
        p.top = slab + a;
    }
    return pieces;
}

// The force F_k that holds up the lower end of each piece (against the load):
// the foot's reaction for storey 1, the shear of the joint below above it.
// The piece above presses the same force onto the tip below (T_k = F_(k+1)).
// Both loads at once: the design load q and the standard load qk.
struct TLowerEndForces {
    std::vector<TExtended> design, standard;
};

TLowerEndForces LowerEndForces(const std::vector<TPiece>& pieces, TExtended a, TExtended La, TExtended q,
                               TExtended qk) {
    const std::size_t n = pieces.size();
    TLowerEndForces forces{std::vector<TExtended>(n), std::vector<TExtended>(n)};
    if (!pieces.front().twoBrackets) {
        // Each piece balances about its bracket, from the top down.
        for (const auto& [g, F] : {std::pair{q, &forces.design}, std::pair{qk, &forces.standard}}) {
            TExtended T = 0;
            for (std::size_t i = n; i-- > 0;) {
                const TExtended p = pieces[i].p2;
                (*F)[i] = (g * (p - a) * (p + a) / 2 - T * a) / p;
                T = (*F)[i];
            }
        }
        return forces;
    }
    // The deflections of a piece's ends (times EI) are linear in F and T:
    // lower end A + B F + C T, upper end D + E F + G T (the middle stretch a
    // simple span La between the brackets with the end moments
    // M1 = F p1 - g p1^2/2 and M2 = -g a^2/2 - T a). The foot does not move,
    // and at every joint the tip below and the lower end above meet:
    //   B_1 F_1 + C_1 F_2 = -A_1
    //   E_k F_k + (G_k - B_(k+1)) F_(k+1) - C_(k+1) F_(k+2) = A_(k+1) - D_k.
    // The system is tridiagonal and diagonally dominant (G - B exceeds
    // |E| + |C| because a^2 + p1^2 >= 2 a p1): eliminated without pivoting.
    // Only A and D carry the load (A = g A1, D = g D1), so the elimination of
    // the matrix serves both loads.
    const TExtended l = La;
    std::vector<TExtended> A1(n), B(n), C(n), D1(n), E(n), G(n);
    for (std::size_t i = 0; i < n; ++i) {
        const TExtended p1 = pieces[i].p1;
        const TExtended l3 = l * l * l, p1p1 = p1 * p1, aa = a * a;
        B[i] = -(p1p1 * (l + p1) / 3);
        C[i] = p1 * a * l / 6;
        A1[i] = p1p1 * p1p1 / 8 - p1 * (l3 / 24 - p1p1 * l / 6 - aa * l / 12);
        E[i] = -(a * p1 * l / 6);
        G[i] = aa * (l + a) / 3;
        D1[i] = aa * aa / 8 + a * (p1p1 * l / 12 + aa * l / 6 - l3 / 24);
    }
    std::vector<TExtended> cPrime(n), pivot(n);
    for (std::size_t i = 0; i < n; ++i) {
        const TExtended sup = i + 1 < n ? (i == 0 ? C[0] : -C[i]) : TExtended(0);
        pivot[i] = i == 0 ? B[0] : G[i - 1] - B[i] - E[i - 1] * cPrime[i - 1];
        cPrime[i] = sup / pivot[i];
    }
    for (const auto& [g, F] : {std::pair{q, &forces.design}, std::pair{qk, &forces.standard}}) {
        std::vector<TExtended>& dPrime = *F;
        for (std::size_t i = 0; i < n; ++i) {
            const TExtended rhs = i == 0 ? -(g * A1[0]) : g * A1[i] - g * D1[i - 1];
            dPrime[i] = i == 0 ? rhs / pivot[0] : (rhs - E[i - 1] * dPrime[i - 1]) / pivot[i];
        }
        for (std::size_t i = n - 1; i-- > 0;) dPrime[i] = dPrime[i] - cPrime[i] * dPrime[i + 1];
    }
    return forces;
}

// The stretches of a piece under the line load g with its end forces, and,
// when shape is asked for, with yBottom the deflection (times EI) of its
// lower end for one bracket, the deflected shape (y0, phi0 and yTip; left
// zero otherwise). With two brackets the shape follows from the brackets.
TPieceSegments PieceSegments(const TPiece& p, TExtended a, TExtended La, const TLineLoad& load, TExtended F,
                             TExtended T, bool shape, TExtended yBottom) {
    const TExtended g = load.g;
    TPieceSegments s;
    const TExtended M2 = -(a * (g * a / 2 + T));
    const TExtended V2 = g * a + T;
    if (!p.twoBrackets) {
        const TExtended x = p.p2;
        const TSegment low{.zStart = p.bottom, .zEnd = p.z2, .length = x, .M0 = 0, .V0 = F, .endsAtBracket = true};
        s.segment[0] = low;
        s.segment[1] = {.zStart = p.z2, .zEnd = p.top, .length = a, .M0 = M2, .V0 = V2};
        s.count = 2;
        if (!shape) return s;
        s.segment[0].y0 = yBottom;
        s.segment[0].phi0 = (F * x * x * x / 6 - g * x * x * x * x / 24 - yBottom) / x;
        s.segment[1].phi0 = TSegmentCurves(s.segment[0], load).Slope(x);
    } else {
        const TExtended p1 = p.p1, l = La;
        const TExtended M1 = p1 * (F - g * p1 / 2);
        const TExtended V1 = (M2 - M1) / l + g * l / 2;
        s.segment[0] = {.zStart = p.bottom, .zEnd = p.z1, .length = p1, .M0 = 0, .V0 = F, .endsAtBracket = true};
        s.segment[1] = {.zStart = p.z1, .zEnd = p.z2, .length = l, .M0 = M1, .V0 = V1, .endsAtBracket = true};
        s.segment[2] = {.zStart = p.z2, .zEnd = p.top, .length = a, .M0 = M2, .V0 = V2};
        s.count = 3;
        if (!shape) return s;
        const TExtended l3 = l * l * l;
        const TExtended theta1 = g * l3 / 24 + M1 * l / 3 + M2 * l / 6;
        const TExtended theta2 = -(g * l3 / 24) - M1 * l / 6 - M2 * l / 3;
        const TExtended Vbelow = F - g * p1;
        // From the first bracket down to the lower end.
        s.segment[0].y0 = p1 * (-theta1 + p1 * (-M1 / 2 + p1 * (Vbelow / 6 + p1 * g / 24)));
        s.segment[0].phi0 = theta1 + p1 * (M1 + p1 * (-Vbelow / 2 - p1 * g / 6));
        s.segment[1].phi0 = theta1;
        s.segment[2].phi0 = theta2;
    }
    s.yTip = TSegmentCurves(s.segment[s.count - 1], load).Deflection(a);
    return s;
}

bool OppositeSigns(TExtended a, TExtended b) { return (a < 0 && b > 0) || (a > 0 && b < 0); }

// The root of f in (lo, hi), where f changes sign once (fLo = f(lo), fHi =
// f(hi) of opposite signs): Newton steps from the secant point, kept inside
// the shrinking bracket and replaced by halving where one would leave it,
// until a step is below 2^-58 of scale (a few units in the last place of
// the root, above the rounding noise of f there) or the bracket cannot be
// halved. The rule depends on nothing but the values,
// so every path finds the same bits.
template <class Fn, class Dfn>
TExtended BracketedRoot(Fn f, Dfn df, TExtended lo, TExtended hi, TExtended fLo, TExtended fHi, TExtended scale) {
    const TExtended tolerance = scale / TExtended(std::uint64_t{1} << 58);
    const bool loNegative = fLo < 0;
    TExtended x = lo + (hi - lo) * (fLo / (fLo - fHi));
    if (!(x > lo && x < hi)) x = lo + (hi - lo) / 2;
    for (int iteration = 0; iteration < 200; ++iteration) {
        const TExtended fx = f(x);
        if (fx == 0) return x;
        if ((fx < 0) == loNegative)
            lo = x;
        else
            hi = x;
        const TExtended slope = df(x);
        TExtended next = x;
        bool newton = false;
        if (!(slope == 0)) {
            const TExtended step = fx / slope;
            next = x - step;
            newton = next > lo && next < hi;
            if (Abs(step) <= tolerance) return newton ? next : x;
        }
        if (!newton) {
            next = lo + (hi - lo) / 2;
            if (!(next > lo && next < hi)) return x;
        }
        x = next;
    }
    return x;
}

// Where the deflection of a segment may be largest: its ends and the zeros
// of its slope phi. As phi'' = g t - V0, phi is concave before the point of
// zero shear t_v = V0/g and convex after it. On such a stretch a change of
// sign between the ends means one zero; equal signs mean none, unless phi
// turns back in between (its derivative -M changes sign): then the turning
// point, a zero of M, splits the stretch into two that each hold at most one.
struct TDeflectionPeak {
    TExtended y, t;
};

[[gnu::flatten]] TDeflectionPeak SegmentDeflectionPeak(const TSegment& s, const TLineLoad& load) {
    const TExtended g = load.g;
    const TSegmentCurves c(s, load);
    TDeflectionPeak best{s.y0, 0};
    const auto consider = [&](TExtended t) {
        const TExtended y = c.Deflection(t);
        if (Abs(y) > Abs(best.y)) best = {y, t};
    };
    consider(s.length);

    const auto moment = [&](TExtended t) { return c.Moment(t); };
    const auto momentSlope = [&](TExtended t) { return c.MomentSlope(t); };
    const auto slope = [&](TExtended t) { return c.Slope(t); };
    const auto slopeSlope = [&](TExtended t) { return -c.Moment(t); };
    const auto zeroBetween = [&](TExtended lo, TExtended hi, TExtended sLo, TExtended sHi) {
        if (OppositeSigns(sLo, sHi)) consider(BracketedRoot(slope, slopeSlope, lo, hi, sLo, sHi, s.length));
    };
    const auto stretch = [&](TExtended lo, TExtended hi, TExtended sLo, TExtended sHi) {
        if (OppositeSigns(sLo, sHi)) {
            zeroBetween(lo, hi, sLo, sHi);
            return;
        }
        const TExtended mLo = moment(lo), mHi = moment(hi);
        if (!OppositeSigns(mLo, mHi)) return;
        const TExtended turn = BracketedRoot(moment, momentSlope, lo, hi, mLo, mHi, s.length);
        const TExtended sTurn = slope(turn);
        if (sTurn == 0) {
            consider(turn);
            return;
        }
        zeroBetween(lo, turn, sLo, sTurn);
        zeroBetween(turn, hi, sTurn, sHi);
    };

    const TExtended s0 = s.phi0, sL = slope(s.length);  // slope(0) is phi0
    const TExtended vertex = g > 0 ? s.V0 / g : TExtended(0);
    if (g > 0 && vertex > 0 && vertex < s.length) {
        const TExtended sV = slope(vertex);
        if (sV == 0) consider(vertex);
        stretch(0, vertex, s0, sV);
        stretch(vertex, s.length, sV, sL);
    } else {
        stretch(0, s.length, s0, sL);
    }
    return best;
}

struct TMomentRange {
    TExtended max, zMax, min, zMin;
};

void Include(TMomentRange& r, TExtended m, TExtended z) {
    if (m > r.max) r.max = m, r.zMax = z;
    if (m < r.min) r.min = m, r.zMin = z;
}

}  // namespace

TChainLoads ChainLoads(TDesignData& d) {
    const double N = d.N;
    ComputeLineLoads(d);
    d.N = N;
    return {X(d.qW) + X(d.qE), X(d.qWk) + X(d.qEk), X(d.qG), X(d.E) * X(d.Ix)};
}

TChainResult SolveChain(const TChainInput& input, const TDesignData& data) {
    ValidateChainInput(input);
    TChainResult r;
    r.model = input.model;
    r.data = data;
    r.loads = ChainLoads(r.data);
    const TDesignData& d = r.data;
    const TChainLoads& L = r.loads;
    const bool two = input.model == TChainModel::cmOnceIndeterminate;
    const TExtended a = X(input.joint), La = two ? X(input.La) : TExtended(0);
    const std::vector<TPiece> pieces = ChainGeometry(input);
    const std::size_t n = pieces.size();

    const TLowerEndForces ends = LowerEndForces(pieces, a, La, L.q, L.qk);
    const std::vector<TExtended>& F = ends.design;
    const std::vector<TExtended>& Fk = ends.standard;

    r.supports.reserve(1 + n * (two ? 2 : 1));
    r.joints.reserve(n);
    r.spans.reserve(1 + n * (two ? 2 : 1));
    r.pieces.reserve(n);
    r.stretches.reserve(n * (two ? 3 : 2));
    r.supports.push_back({0, F[0]});

    // Piece by piece: supports and joints from the forces on the piece; spans
    // from support to support, the overhang last; the piece's stress.
    const TExtended limitN = X(d.DeflLimitN);
    const auto rounded = [](TExtended x) { return RoundCents(StoreDouble(x)); };
    TChainSpan span;
    TMomentRange moments{};
    TDeflectionPeak peak{};
    TExtended zPeak = 0;
    bool open = false;
    const auto startSpan = [&](TExtended from, TExtended m) {
        span = TChainSpan{};
        span.from = from;
        moments = {m, from, m, from};
        peak = {0, 0};
        zPeak = from;
        open = true;
    };
    const auto closeSpan = [&](TExtended to, TExtended length, bool overhang) {
        span.to = to;
        span.mMax = moments.max;
        span.zMMax = moments.zMax;
        span.mMin = moments.min;
        span.zMMin = moments.zMin;
        span.deflection = Abs(peak.y) / L.EIx * 100000000;
        span.zDeflection = zPeak;
        span.length = length;
        span.limit = length * 1000 / limitN;
        span.overhang = overhang;
        span.deflectionOk = rounded(span.deflection) <= rounded(span.limit);
        r.spans.push_back(span);
        open = false;
    };

    // The section's terms of sigma, the same for every piece.
    const TExtended An = X(d.An), plasticWx = X(d.GammaP) * X(d.Wx);
    const TLineLoad design(L.q), standard(L.qk);
    TDesignData judged = d;
    startSpan(0, 0);
    TExtended yBottom = 0;
    for (std::size_t i = 0; i < n; ++i) {
        const TPiece& p = pieces[i];
        const TExtended T = i + 1 < n ? F[i + 1] : TExtended(0);
        const TExtended Tk = i + 1 < n ? Fk[i + 1] : TExtended(0);
        const TPieceSegments s = PieceSegments(p, a, La, design, F[i], T, false, 0);
        const TPieceSegments shape = PieceSegments(p, a, La, standard, Fk[i], Tk, true, yBottom);
        yBottom = shape.yTip;
        for (std::size_t j = 0; j + 1 < s.count; ++j) {
            const TSegment& below = s.segment[j];
            const TSegment& above = s.segment[j + 1];
            const TExtended shearBelow = below.V0 - L.q * below.length;
            r.supports.push_back({below.zEnd, above.V0 - shearBelow});
        }
        if (i + 1 < n) r.joints.push_back({p.top, F[i + 1]});
        for (std::size_t j = 0; j < s.count; ++j) {
            const TSegment& m = s.segment[j];
            const TSegment& y = shape.segment[j];
            r.stretches.push_back({m.zStart, m.zEnd, m.M0, m.V0, y.M0, y.V0, y.y0, y.phi0});
        }

        TExtended pieceM = 0, pieceZ = p.bottom;
        for (std::size_t j = 0; j < s.count; ++j) {
            const TSegment& seg = s.segment[j];
            const bool last = j + 1 == s.count;
            const TExtended mEnd = last ? TExtended(0) : s.segment[j + 1].M0;
            // Moments: the ends and the point of zero shear.
            const auto take = [&](TExtended m, TExtended z) {
                Include(moments, m, z);
                if (Abs(m) > Abs(pieceM)) pieceM = m, pieceZ = z;
            };
            take(seg.M0, seg.zStart);
            if (L.q > 0) {
                const TExtended t = seg.V0 / L.q;
                if (t > 0 && t < seg.length) take(MomentAt(seg, design.half, t), seg.zStart + t);
            }
            take(mEnd, seg.zEnd);
            // Deflections (the overhang's at the tip).
            const TSegment& bent = shape.segment[j];
            const bool overhang = last && i + 1 == n;
            const TDeflectionPeak here =
                overhang ? TDeflectionPeak{shape.yTip, seg.length} : SegmentDeflectionPeak(bent, standard);
            if (overhang) peak = {0, 0};
            if (overhang || Abs(here.y) > Abs(peak.y)) {
                peak = here;
                zPeak = overhang ? seg.zEnd : seg.zStart + here.t;
            }
            if (seg.endsAtBracket) {
                // With two brackets the first closes the long span, the second the short one.
                const TExtended length = !two ? p.height : (j == 1 ? La : p.height - La);
                closeSpan(seg.zEnd, length, false);
                startSpan(seg.zEnd, mEnd);
            }
        }
        TChainPiece piece;
        piece.storey = static_cast<int>(i + 1);
        piece.height = p.height;
        piece.N = L.qG * p.height;
        piece.M = Abs(pieceM);
        piece.zM = pieceZ;
        piece.sigma = (piece.N / An * 10000 + piece.M / plasticWx * 1000000) / 1000;
        judged.Sigma = rounded(piece.sigma);
        piece.strengthOk = StrengthSatisfied(judged);
        r.pieces.push_back(piece);
    }
    if (open) closeSpan(pieces.back().top, 2 * a, true);

    r.governingStorey = 1;
    r.strengthOk = true;
    for (const TChainPiece& piece : r.pieces) {
        if (piece.sigma > r.pieces[static_cast<std::size_t>(r.governingStorey - 1)].sigma)
            r.governingStorey = piece.storey;
        r.strengthOk = r.strengthOk && piece.strengthOk;
    }
    r.deflectionOk = true;
    for (const TChainSpan& s : r.spans) r.deflectionOk = r.deflectionOk && s.deflectionOk;
    return r;
}

namespace {

// The stretch holding z (the lower one at a node) and t = z - zStart, z
// clamped to the chain.
std::pair<const TChainStretch*, TExtended> StretchAt(const TChainResult& r, TExtended z) {
    const TChainStretch* s = &r.stretches.front();
    if (z < s->zStart) return {s, TExtended(0)};
    for (const TChainStretch& candidate : r.stretches) {
        s = &candidate;
        if (z <= candidate.zEnd) return {s, z - candidate.zStart};
    }
    return {s, s->zEnd - s->zStart};
}

}  // namespace

TExtended ChainMomentAt(const TChainResult& r, TExtended z) {
    const auto [s, t] = StretchAt(r, z);
    TSegment seg;
    seg.M0 = s->M0;
    seg.V0 = s->V0;
    return MomentAt(seg, r.loads.q / 2, t);
}

TExtended ChainDeflectionAt(const TChainResult& r, TExtended z) {
    const auto [s, t] = StretchAt(r, z);
    TSegment seg;
    seg.length = s->zEnd - s->zStart;
    seg.M0 = s->Mk0;
    seg.V0 = s->Vk0;
    seg.y0 = s->y0;
    seg.phi0 = s->phi0;
    return TSegmentCurves(seg, TLineLoad(r.loads.qk)).Deflection(t) / r.loads.EIx * 100000000;
}

}  // namespace zantrel
