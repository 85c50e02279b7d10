/*
 * Computes a mullion's results into TDesignData: the long span, the line loads and axial force,
 * the moment, the stress and the deflection. Each result is stored as a double and widened back to
 * extended before a later formula reads it. RoundResults then rounds the results to hundredths,
 * and AllowedDeflection works from L alone.
 */
#include "mullion_calculation.h"

#include "rounding.h"

namespace zantrel {
namespace {

TExtended X(double d) { return Widen(d); }

}  // namespace

void ComputeLongSpan(TDesignData& d, TMechanicalModel model) {
    if (model == TMechanicalModel::mmSimpleBeam)
        d.Lb = d.L;
    else
        d.Lb = StoreDouble(X(d.L) - X(d.La));
}

void ComputeLineLoads(TDesignData& d) {
    d.qGk = StoreDouble(X(d.Gk) * X(d.B));
    d.qG = StoreDouble(X(d.PhiG) * X(d.GammaG) * X(d.qGk));
    d.N = StoreDouble(X(d.qG) * X(d.L));
    d.qWk = StoreDouble(X(d.Wk) * X(d.B));
    d.qW = StoreDouble(X(d.PhiW) * X(d.GammaW) * X(d.qWk));
    d.qEk = StoreDouble(X(d.Ek) * X(d.B));
    d.qE = StoreDouble(X(d.PhiE) * X(d.GammaE) * X(d.qEk));
}

void ComputeMoment(TDesignData& d, TMechanicalModel model) {
    const TExtended L = X(d.L);
    if (model == TMechanicalModel::mmSimpleBeam) {
        d.M = StoreDouble((X(d.qW) + X(d.qE)) * L * L / 8);
    } else {
        const TExtended La = X(d.La), Lb = X(d.Lb);
        // Double span: M = (qW + qE)(La³ + Lb³) / (8L), where Lb = L − La from ComputeLongSpan.
        d.M = StoreDouble((X(d.qW) + X(d.qE)) * (La * La * La + Lb * Lb * Lb) / L / 8);
    }
}

void ComputeReaction(TDesignData& d) {
    const TExtended L = X(d.L), La = X(d.La), Lb = X(d.Lb);
    d.RB = StoreDouble((Lb * Lb / 2 - (Lb * Lb * Lb + La * La * La) / (8 * L)) * (X(d.qWk) + X(d.qEk)) / Lb);
}

void ComputeMullion(TDesignData& d, TMechanicalModel model) {
    // The order matters: the moment reads Lb and qW and qE, and Sigma reads N and M, so each step
    // must run after the steps that store its inputs.
    ComputeLongSpan(d, model);
    ComputeLineLoads(d);
    ComputeMoment(d, model);
    d.Sigma = StoreDouble((X(d.N) / X(d.An) * 10000 + X(d.M) / (X(d.GammaP) * X(d.Wx)) * 1000000) / 1000);

    const TExtended E = X(d.E), Ix = X(d.Ix);
    if (model == TMechanicalModel::mmSimpleBeam) {
        const TExtended L = X(d.L);
        d.Umax = StoreDouble((X(d.qWk) + X(d.qEk)) * 5 * L * L * L * L / (384 * E * Ix) * 100000000);
    } else {
        // Only the double span needs RB for its deflection, so only this branch writes it; the
        // simple beam leaves RB as it was.
        ComputeReaction(d);
        const TExtended Lb = X(d.Lb);
        d.Umax = StoreDouble((kDeflectionFactorRB * X(d.RB) - kDeflectionFactorLoad * (X(d.qWk) + X(d.qEk)) * Lb) * Lb *
                             Lb * Lb / (24 * E * Ix) * 100000000);
    }
}

void RoundResults(TDesignData& d, TMechanicalModel model) {
    for (double TDesignData::*field :
         {&TDesignData::qGk, &TDesignData::qG, &TDesignData::N, &TDesignData::qWk, &TDesignData::qW, &TDesignData::qEk,
          &TDesignData::qE, &TDesignData::M, &TDesignData::RB, &TDesignData::Sigma, &TDesignData::Umax}) {
        // The simple beam has no reaction: RB is what a double span left.
        if (field == &TDesignData::RB && model == TMechanicalModel::mmSimpleBeam) continue;
        d.*field = RoundCents(d.*field);
    }
}

std::int64_t AllowedDeflection(const TDesignData& d) { return RoundHalfEven(X(d.L) * 1000 / X(d.DeflLimitN)); }

}  // namespace zantrel
