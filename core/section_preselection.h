#pragma once
// Section pre-selection: the section modulus and moment of inertia the mullion
// needs, and a reference profile series.

#include <array>
#include <optional>
#include <string_view>

#include "design_data.h"
#include "memo.h"

namespace zantrel {

// The reference series: the first series whose Ix limit (cm^4) is not below
// the required Ix; above the last limit, "200以上".
inline constexpr std::array<double, 8> kSeriesIxLimits = {230, 282, 340, 406, 480, 560, 743, 961};
inline constexpr std::array<double, 8> kSeriesSizes = {110, 120, 130, 140, 150, 160, 180, 200};

// What a pre-selection found: the required section modulus and moment of
// inertia, and the reference series (nothing above the last limit).
struct TPreselection {
    double requiredWx = 0;
    double requiredIx = 0;
    std::optional<double> seriesSize;
};

// From the seventeen inputs already in data: Lb, the loads and M of the model
// (and RB for the double span), unrounded; then the required Wx, rounded to a
// whole number and stored in Wx; then the required Ix (for a fixed limit of
// L/180), rounded and stored in Ix. An error stops it where it arises.
// Initial inputs, simple beam: Wx 49, Ix 311, series 130; double span: Wx 36, Ix 99, series 110.
TPreselection ComputePreselection(TDesignData& data, TMechanicalModel model, const std::array<double, 8>& seriesIxLimit,
                                  const std::array<double, 8>& seriesSize);

// Rewrites the pre-selection memo with its six lines, e.g. "从强度考虑",
// "    Wx>49", "从挠度考虑", "    Ix>311", "参考系列：130",
// "    用户选定型材后并将相关截面特性输入程序后校核!".
void WritePreselection(TMemo& memo, const TPreselection& preselection, std::string_view separator);

// ComputePreselection, then WritePreselection: an error leaves the memo as it was.
void PreselectSection(TDesignData& data, TMechanicalModel model, TMemo& memo,
                      const std::array<double, 8>& seriesIxLimit, const std::array<double, 8>& seriesSize,
                      std::string_view separator);

}  // namespace zantrel
