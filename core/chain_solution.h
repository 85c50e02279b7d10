#pragma once
// The solution of a continuous mullion: reactions, joint shears, moments and
// deflections span by span, and the stress of each storey's piece.
//
// Units: lengths and positions z in m (z = 0 at the foot), forces in kN,
// moments in kN*m, deflections in mm, stresses in N/mm^2. Reactions are
// positive against the load; moments are positive where the span sags
// (in the spans) and negative over the brackets.
//
// Forces come from the design line load q = qW + qE, deflections from the
// standard line load qk = qWk + qEk, both from the line-load steps of the
// single mullion (the stored doubles), EI from E (N/mm^2) and Ix (cm^4).
// Each storey's piece hangs from its bracket: N_k = qG * H_k, and
// sigma_k = N_k/An + M_k/(gamma*Wx) with M_k the largest |M| in the piece.
//
// Initial inputs, 3 storeys of 3.3 m, a = 0.3 m, one bracket a storey:
// reactions 4.8476, 10.9494, 11.0353, 5.8081 kN at z = 0, 3.3, 6.6, 9.9;
// span 0-3.3: Mmax 3.6717 kN*m at 1.5149 m, -1.4271 over the bracket,
// deflection 10.9296 mm at 1.5963 m (rounded to four places).

#include <vector>

#include "chain_input.h"
#include "design_data.h"
#include "extended.h"

namespace zantrel {

// The loads and stiffness the chain is solved with.
struct TChainLoads {
    TExtended q;    // qW + qE (kN/m)
    TExtended qk;   // qWk + qEk (kN/m)
    TExtended qG;   // the self-weight design line load (kN/m)
    TExtended EIx;  // E * Ix (N/mm^2 * cm^4; E * Ix / 100000 is EI in kN*m^2)
};

struct TChainSupport {
    TExtended z;
    TExtended R;
};

// A sleeve joint and the shear it carries from the piece above onto the
// tip of the piece below.
struct TChainJoint {
    TExtended z;
    TExtended V;
};

// A span between two neighbouring supports, or the top overhang (from the
// top bracket to the free tip).
struct TChainSpan {
    TExtended from, to;
    TExtended mMax, zMMax;              // the largest moment (positive where the span sags)
    TExtended mMin, zMMin;              // the smallest (over the brackets)
    TExtended deflection, zDeflection;  // the largest |deflection| under qk; the overhang's at its tip
    TExtended length;                   // l = to - from; for the overhang 2a
    TExtended limit;                    // l * 1000 / n (mm)
    bool overhang = false;
    bool deflectionOk = false;  // the deflection and the limit rounded to hundredths: deflection <= limit
};

struct TChainPiece {
    int storey = 0;
    TExtended height;
    TExtended N;              // qG * H_k (kN), tension
    TExtended M, zM;          // the largest |M| within the piece (kN*m) and where
    TExtended sigma;          // N/mm^2
    bool strengthOk = false;  // sigma rounded to hundredths <= f, as for the single mullion
};

// A stretch of the chain between two neighbouring nodes (the foot, a bracket,
// a sleeve joint, the free tip) where the load is uniform and nothing else
// acts. With t = z - zStart, the moment under the design load q is
//   M(t) = M0 + V0 t - q t^2/2
// and EI times the deflection under the standard load qk is
//   y(t) = y0 + phi0 t - Mk0 t^2/2 - Vk0 t^3/6 + qk t^4/24.
struct TChainStretch {
    TExtended zStart, zEnd;
    TExtended M0, V0;              // kN*m, kN at zStart under q
    TExtended Mk0, Vk0, y0, phi0;  // the same under qk, with EI * deflection and EI * slope
};

struct TChainResult {
    TChainModel model = TChainModel::cmDeterminate;
    // The design inputs with the line loads of the single mullion filled in
    // (qGk, qG, qWk, qW, qEk, qE as stored doubles; nothing else is written).
    TDesignData data;
    TChainLoads loads;
    std::vector<TChainSupport> supports;  // bottom to top
    std::vector<TChainJoint> joints;      // storeys - 1 of them
    std::vector<TChainSpan> spans;        // bottom to top, the overhang last
    std::vector<TChainPiece> pieces;      // storey 1 to n
    int governingStorey = 0;              // the piece with the largest sigma (the lowest on a tie)
    bool deflectionOk = false;            // every span
    bool strengthOk = false;              // every piece

    // The curves between the nodes, bottom to top, from the foot to the free tip.
    std::vector<TChainStretch> stretches;
};

// The loads of the chain from the design inputs (the line-load steps run on a
// copy of data).
TChainLoads ChainLoads(TDesignData& data);

// Validates the input (EChainInputError), then solves the chain for the design
// inputs of data (Wk, Ek, Gk, B, E, f, DeflLimitN, Ix, Wx, An and the factors;
// L, La and Lb are not read). The once-indeterminate chain is solved as one
// structure: the joint shears from the compatibility of the deflections at
// every joint. Arithmetic faults raise as everywhere else.
TChainResult SolveChain(const TChainInput& input, const TDesignData& data);

// The moment (kN*m, positive where the span sags) and the deflection (mm,
// positive in the load's direction) at z of a solved chain, from the stretch
// that holds z (at a node the one below, where both agree to the last few
// bits). z is clamped to the chain, 0 to the free tip. With the initial
// inputs (3 storeys of 3.3 m, a = 0.3 m, one bracket a storey):
//   ChainMomentAt(r, 0)        -> 0           (the pinned foot)
//   ChainMomentAt(r, 3.3)      -> -1.4271...  (over the first bracket)
//   ChainMomentAt(r, 3.6)      -> 0 within rounding (the first sleeve joint)
//   ChainDeflectionAt(r, 3.3)  -> 0           (the bracket)
//   ChainDeflectionAt(r, 1.5963...) -> 10.9296... (the first span's largest)
TExtended ChainMomentAt(const TChainResult& result, TExtended z);
TExtended ChainDeflectionAt(const TChainResult& result, TExtended z);

}  // namespace zantrel
