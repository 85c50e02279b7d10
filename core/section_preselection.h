#pragma once
// Section pre-selection: the section modulus and moment of inertia the mullion
// needs, and a reference profile series.

#include <array>
#include <string_view>

#include "design_data.h"
#include "memo.h"

namespace zantrel {

// The reference series: the first series whose Ix limit (cm^4) is not below
// the required Ix; above the last limit, "200以上".
inline constexpr std::array<double, 8> kSeriesIxLimits = {230, 282, 340, 406, 480, 560, 743, 961};
inline constexpr std::array<double, 8> kSeriesSizes = {110, 120, 130, 140, 150, 160, 180, 200};

// From the seventeen inputs already in data: Lb, the loads and M of the model
// (and RB for the double span), unrounded; then the required Wx, rounded to a
// whole number and stored in Wx; then the required Ix (for a fixed limit of
// L/180), rounded and stored in Ix. Only then is Memo2 rewritten with six
// lines. An error stops it where it arises, leaving Memo2 as it was.
void PreselectSection(TDesignData& data, TMechanicalModel model, TMemo& memo2,
                      const std::array<double, 8>& seriesIxLimit, const std::array<double, 8>& seriesSize,
                      std::string_view separator);

}  // namespace zantrel
