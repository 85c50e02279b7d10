// The chain's solution against the exact rational model, on the worked
// storeys and on generated chains up to 50 storeys with mixed heights and the
// joint and the second bracket near their limits.
//
// Tolerance: the solution runs on a 64-bit significand (unit roundoff
// u = 2^-64, about 5.4e-20). Every result comes from a few dozen rounded
// operations on quantities of its own magnitude, and the joint shears of the
// two-bracket chain from a diagonally dominant tridiagonal elimination, whose
// errors do not grow with the number of storeys. Each result is compared
// with the exact one relative to the larger of its own size and the scale of
// its kind (q*H for forces, q*H^2 for moments, the chain's largest
// deflection, the largest storey height for positions), so that a value
// near zero is not held to digits it cannot have. The largest error found
// on these chains is about 50 u (2.7e-18); the tests allow 2^11 u = 2^-53
// (1.1e-16), forty times that, and still fail on any slip in a formula,
// which shows at 1e-4 or worse.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include "chain_exact.h"
#include "chain_solution.h"
#include "design_fixture.h"
#include "input_fields.h"

using namespace zantrel;
using zantrel::test::Exact;
using zantrel::test::TExactChain;
using zantrel::test::TExactPiece;

namespace {

const mpq_class kTolerance(mpz_class(1), mpz_class(1) << 53);  // 2^-53

TDesignData InitialInputs() {
    TDesignData d;
    ReadDesignInputs(zantrel::test::TTextFields(), d);
    return d;
}

// |actual - exact| <= 2^-53 * max(scale, |exact|)
::testing::AssertionResult Near(TExtended actual, const mpq_class& exact, const mpq_class& typical) {
    const mpq_class error = zantrel::test::Abs(Exact(actual) - exact);
    const mpq_class scale = std::max(typical, zantrel::test::Abs(exact));
    if (error <= kTolerance * scale) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "off by " << mpq_class(error / scale).get_d() << " of the scale, exact "
                                         << exact.get_d();
}

struct TExactPoint {
    mpq_class z, value;
};

// The exact moment extremes of the stretch [from, to] of the chain: the ends
// of every piece's segment inside it and its points of zero shear.
struct TExactExtremes {
    TExactPoint max, min, largestMagnitude;
};

TExactExtremes MomentExtremes(const TExactChain& chain, const mpq_class& q, const mpq_class& from,
                              const mpq_class& to) {
    std::vector<TExactPoint> candidates;
    for (const TExactPiece& piece : chain.Pieces()) {
        std::vector<mpq_class> nodes{0};
        nodes.insert(nodes.end(), piece.p.begin(), piece.p.end());
        nodes.push_back(piece.length);
        for (std::size_t i = 0; i + 1 < nodes.size(); ++i) {
            const mpq_class lo = piece.bottom + nodes[i], hi = piece.bottom + nodes[i + 1];
            if (hi <= from || lo >= to) continue;
            const bool tip = i + 2 == nodes.size();
            candidates.push_back({lo, chain.Moment(piece, nodes[i])});
            candidates.push_back({hi, tip ? mpq_class(0) : chain.Moment(piece, nodes[i + 1])});
            // Shear just above the lower node, falling at q per metre.
            const mpq_class v = chain.Shear(piece, nodes[i]) + (i == 0 ? mpq_class(0) : piece.R[i - 1]);
            const mpq_class t = v / q;
            if (t > 0 && t < nodes[i + 1] - nodes[i]) candidates.push_back({lo + t, chain.Moment(piece, nodes[i] + t)});
        }
    }
    TExactExtremes e{candidates.front(), candidates.front(), candidates.front()};
    for (const TExactPoint& c : candidates) {
        if (c.value > e.max.value) e.max = c;
        if (c.value < e.min.value) e.min = c;
        if (zantrel::test::Abs(c.value) > zantrel::test::Abs(e.largestMagnitude.value)) e.largestMagnitude = c;
    }
    return e;
}

// EI * deflection at global z.
mpq_class DeflectionAt(const TExactChain& chain, const mpq_class& z) {
    const TExactPiece& piece = chain.PieceAt(z);
    return chain.Deflection(piece, z - piece.bottom);
}

// Checks every result of the solution against the exact chains.
void ExpectExact(const TChainInput& input, const TDesignData& data) {
    const TChainResult r = SolveChain(input, data);
    const mpq_class q = Exact(r.loads.q), qk = Exact(r.loads.qk), EIx = Exact(r.loads.EIx);
    const TExactChain forces(input, q), shape(input, qk);
    const auto& pieces = forces.Pieces();

    mpq_class hMax = 0;
    for (int k = 1; k <= input.storeys; ++k) hMax = std::max(hMax, mpq_class(StoreyHeight(input, k)));
    const mpq_class forceScale = q * hMax, momentScale = q * hMax * hMax;
    const mpq_class top = pieces.back().bottom + pieces.back().length;

    // The one-bracket chain is determinate: each piece balances about its
    // bracket from the top down, F = (q (p^2 - a^2)/2 - T a)/p, and the
    // linear system must give exactly that.
    if (input.model == TChainModel::cmDeterminate) {
        const mpq_class a(input.joint);
        mpq_class T = 0;
        for (std::size_t k = pieces.size(); k-- > 0;) {
            const mpq_class& p = pieces[k].p.front();
            const mpq_class F = (q * (p * p - a * a) / 2 - T * a) / p;
            EXPECT_EQ(pieces[k].F, F) << "piece " << k + 1;
            EXPECT_EQ(pieces[k].R.front(), q * pieces[k].length + T - F) << "piece " << k + 1;
            T = F;
        }
    }

    // Supports, foot first, and joints.
    std::vector<TExactPoint> supports{{0, pieces.front().F}};
    for (const TExactPiece& piece : pieces)
        for (std::size_t j = 0; j < piece.p.size(); ++j) supports.push_back({piece.bottom + piece.p[j], piece.R[j]});
    ASSERT_EQ(r.supports.size(), supports.size());
    for (std::size_t i = 0; i < supports.size(); ++i) {
        EXPECT_TRUE(Near(r.supports[i].z, supports[i].z, hMax)) << "support " << i;
        EXPECT_TRUE(Near(r.supports[i].R, supports[i].value, forceScale)) << "reaction " << i;
    }
    ASSERT_EQ(r.joints.size(), pieces.size() - 1);
    for (std::size_t k = 0; k + 1 < pieces.size(); ++k) {
        EXPECT_TRUE(Near(r.joints[k].z, pieces[k + 1].bottom, hMax)) << "joint " << k + 1;
        EXPECT_TRUE(Near(r.joints[k].V, pieces[k + 1].F, forceScale)) << "joint " << k + 1;
    }

    // Spans: moments, and the deflection where the solution puts its largest.
    mpq_class deflectionScale = 0;
    for (const TChainSpan& span : r.spans) deflectionScale = std::max(deflectionScale, Exact(span.deflection));
    ASSERT_EQ(r.spans.size(), supports.size());
    for (std::size_t i = 0; i < r.spans.size(); ++i) {
        const TChainSpan& span = r.spans[i];
        const mpq_class from = supports[i].z, to = i + 1 < supports.size() ? supports[i + 1].z : top;
        const TExactExtremes m = MomentExtremes(forces, q, from, to);
        EXPECT_TRUE(Near(span.mMax, m.max.value, momentScale)) << "span " << i;
        EXPECT_TRUE(Near(span.zMMax, m.max.z, hMax)) << "span " << i;
        EXPECT_TRUE(Near(span.mMin, m.min.value, momentScale)) << "span " << i;
        EXPECT_TRUE(Near(span.zMMin, m.min.z, hMax)) << "span " << i;

        const mpq_class z = Exact(span.zDeflection);
        const mpq_class exact = zantrel::test::Abs(DeflectionAt(shape, z)) / EIx * 100000000;
        EXPECT_TRUE(Near(span.deflection, exact, deflectionScale)) << "span " << i;
        if (i + 1 == r.spans.size()) {
            EXPECT_TRUE(Near(span.zDeflection, top, hMax)) << "the overhang's deflection is its tip's";
            continue;
        }
        ASSERT_TRUE(z >= from && z <= to) << "span " << i;
        // No point of the span deflects further.
        for (int s = 0; s <= 32; ++s) {
            const mpq_class at = from + (to - from) * s / 32;
            const mpq_class y = zantrel::test::Abs(DeflectionAt(shape, at)) / EIx * 100000000;
            EXPECT_LE(y, Exact(span.deflection) + kTolerance * deflectionScale) << "span " << i << " sample " << s;
        }
    }

    // Pieces: the largest |M| and the stress.
    ASSERT_EQ(r.pieces.size(), pieces.size());
    for (std::size_t k = 0; k < pieces.size(); ++k) {
        const TExactExtremes m = MomentExtremes(forces, q, pieces[k].bottom, pieces[k].bottom + pieces[k].length);
        const mpq_class M = zantrel::test::Abs(m.largestMagnitude.value);
        EXPECT_TRUE(Near(r.pieces[k].M, M, momentScale)) << "piece " << k + 1;
        const mpq_class N = Exact(r.loads.qG) * mpq_class(StoreyHeight(input, static_cast<int>(k + 1)));
        const mpq_class sigma =
            (N / mpq_class(data.An) * 10000 + M / (mpq_class(data.GammaP) * mpq_class(data.Wx)) * 1000000) / 1000;
        EXPECT_TRUE(Near(r.pieces[k].sigma, sigma, sigma)) << "piece " << k + 1;
    }

    // Equilibrium of the whole chain with the reactions as solved.
    mpq_class sum = 0;
    for (const TChainSupport& s : r.supports) sum += Exact(s.R);
    EXPECT_LE(zantrel::test::Abs(sum - q * top), kTolerance * q * top) << "sum of the reactions";
    // No moment at any joint, from the solved reactions and the load above it.
    for (const TChainJoint& joint : r.joints) {
        const mpq_class zh = Exact(joint.z);
        mpq_class m = -q * (top - zh) * (top - zh) / 2;
        for (std::size_t i = 0; i < supports.size(); ++i)
            if (supports[i].z > zh) m += Exact(r.supports[i].R) * (supports[i].z - zh);
        EXPECT_LE(zantrel::test::Abs(m), kTolerance * q * (top - zh) * (top - zh)) << "joint at " << zh.get_d();
    }
}

TEST(ChainExact, WorkedStoreysBothModels) {
    const TDesignData d = InitialInputs();
    ExpectExact({TChainModel::cmDeterminate, 3, {3.3}, 0.3, 0}, d);
    ExpectExact({TChainModel::cmOnceIndeterminate, 3, {3.3}, 0.3, 0.3}, d);
}

// A small deterministic generator, the same on every platform.
struct TSequence {
    std::uint64_t state;
    std::uint64_t Next() {
        state = state * 6364136223846793005ULL + 1442695040888963407ULL;
        return state >> 33;
    }
    double Pick(std::initializer_list<double> values) {
        return *(values.begin() + static_cast<std::ptrdiff_t>(Next() % values.size()));
    }
};

struct TGeneratedCase {
    const char* name;
    TChainModel model;
    int storeys;
    double jointShare;  // a as a share of the smallest height
    double laShare;     // La as a share of (smallest height - a)
};

TEST(ChainExact, GeneratedChains) {
    const TGeneratedCase cases[] = {
        {"two storeys, middling joint", TChainModel::cmDeterminate, 2, 0.1, 0},
        {"joint just above the slab", TChainModel::cmDeterminate, 7, 0.001, 0},
        {"joint just below the next slab", TChainModel::cmDeterminate, 4, 0.999, 0},
        {"long joints", TChainModel::cmDeterminate, 20, 0.6, 0},
        {"fifty storeys", TChainModel::cmDeterminate, 50, 0.09, 0},
        {"two brackets, two storeys", TChainModel::cmOnceIndeterminate, 2, 0.1, 0.1},
        {"second bracket just below the slab", TChainModel::cmOnceIndeterminate, 9, 0.1, 0.001},
        {"second bracket just above the joint", TChainModel::cmOnceIndeterminate, 12, 0.2, 0.999},
        {"joint just below the second bracket", TChainModel::cmOnceIndeterminate, 20, 0.995, 0.5},
        {"joint just above the slab, two brackets", TChainModel::cmOnceIndeterminate, 30, 0.001, 0.3},
        {"fifty storeys, two brackets", TChainModel::cmOnceIndeterminate, 50, 0.09, 0.1},
    };
    TDesignData d = InitialInputs();
    TSequence random{20261217};
    for (const TGeneratedCase& c : cases) {
        SCOPED_TRACE(c.name);
        TChainInput input{c.model, c.storeys, {}, 0, 0};
        for (int k = 0; k < c.storeys; ++k) input.heights.push_back(random.Pick({2.8, 3, 3.3, 3.6, 4.2, 4.5, 5.1}));
        const double smallest = *std::min_element(input.heights.begin(), input.heights.end());
        input.joint = smallest * c.jointShare;
        input.La = (smallest - input.joint) * c.laShare;
        d.Wk = random.Pick({0.6, 1.5, 2.75});
        d.B = random.Pick({1.2, 1.35, 1.5});
        ExpectExact(input, d);
    }
}

}  // namespace
