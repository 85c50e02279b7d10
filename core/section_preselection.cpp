/*
 * Derives the section modulus and moment of inertia a mullion needs, stores both rounded into the
 * design data, picks a reference series and writes a six-line memo. ComputePreselection first
 * fills Lb, the line loads, M and, for the double span only, RB, then reads them in its formulas.
 * PreselectSection runs the computation to the end before it touches the memo.
 */
#include "section_preselection.h"

#include <string>

#include "extended.h"
#include "mullion_calculation.h"
#include "number_text.h"
#include "rounding.h"

namespace zantrel {
namespace {

// 180 / 10^4: the fixed limit L/180 with the step from mm^4 to cm^4.
const TExtended kFixedLimitFactor = TExtended(18) / 1000;

TExtended X(double d) { return Widen(d); }

}  // namespace

TPreselection ComputePreselection(TDesignData& d, TMechanicalModel model,
                                  const std::array<double, 8>& seriesIxLimit,
                                  const std::array<double, 8>& seriesSize) {
    ComputeLongSpan(d, model);
    ComputeLineLoads(d);
    ComputeMoment(d, model);
    if (model == TMechanicalModel::mmDoubleSpan) ComputeReaction(d);

    // Wx = M×1000/(GammaP×f), rounded half to even to a whole number before it is stored.
    d.Wx = StoreDouble(TExtended(RoundHalfEven(X(d.M) * 1000 / (X(d.GammaP) * X(d.f)))));

    const TExtended E = X(d.E), L = X(d.L), load = X(d.qWk) + X(d.qEk);
    TExtended requiredIx;
    if (model == TMechanicalModel::mmSimpleBeam) {
        // For the simple beam, the deflection 5·q·L⁴/(384·E·Ix) is held to the fixed limit and
        // solved for Ix. kFixedLimitFactor carries both the 180 and the step from mm⁴ to cm⁴.
        requiredIx = (load * 5 * L * L * L * L) / ((384 * E * 1000 * L) / kFixedLimitFactor) * 1000000000000;
    } else {
        const TExtended Lb = X(d.Lb);
        // For the double span, the deflection term is built from RB and the load over Lb, with the
        // same fixed limit. RB is set here because ComputeReaction ran above for this model only.
        requiredIx = ((kDeflectionFactorRB * X(d.RB) - kDeflectionFactorLoad * load * Lb) * Lb * Lb * Lb) /
                     ((24 * E * L) / kFixedLimitFactor) * 1000000000;
    }
    d.Ix = StoreDouble(TExtended(RoundHalfEven(requiredIx)));

    TPreselection preselection{d.Wx, d.Ix, std::nullopt};
    // The limits rise, so the first limit not below the rounded Ix gives the smallest series that
    // fits. Ix 311 stops at 340 and gives 130. Above 961 no series is set, and the memo writes
    // "200以上".
    for (std::size_t i = 0; i < seriesIxLimit.size(); ++i) {
        if (d.Ix <= seriesIxLimit[i]) {
            preselection.seriesSize = seriesSize[i];
            break;
        }
    }
    return preselection;
}

void WritePreselection(TMemo& memo, const TPreselection& p, std::string_view separator) {
    // The memo is cleared first, so the six lines replace its contents instead of adding to them.
    memo.Clear();
    memo.Append("从强度考虑");
    memo.Append("    Wx>" + NumberText(p.requiredWx, separator));
    memo.Append("从挠度考虑");
    memo.Append("    Ix>" + NumberText(p.requiredIx, separator));
    memo.Append(p.seriesSize ? "参考系列：" + NumberText(*p.seriesSize, separator) : std::string("参考系列：200以上。"));
    memo.Append("    用户选定型材后并将相关截面特性输入程序后校核!");
}

void PreselectSection(TDesignData& d, TMechanicalModel model, TMemo& memo,
                      const std::array<double, 8>& seriesIxLimit, const std::array<double, 8>& seriesSize,
                      std::string_view separator) {
    WritePreselection(memo, ComputePreselection(d, model, seriesIxLimit, seriesSize), separator);
}

}  // namespace zantrel
