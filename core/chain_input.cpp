/*
 * Checks a chain input in a fixed order: storey count, number of heights, each height, the joint,
 * then La for the once-indeterminate model. It throws EChainInputError at the first rule broken,
 * so a field is judged only after the earlier ones pass. StoreyHeight reads a validated input's
 * heights.
 */
#include "chain_input.h"

#include <algorithm>

#include "extended.h"
#include "number_text.h"

namespace zantrel {
namespace {

[[noreturn]] void Refuse(TChainField field, const std::string& message) { throw EChainInputError(field, message); }

}  // namespace

void ValidateChainInput(const TChainInput& input) {
    const int n = input.storeys;
    if (n < kMinStoreys || n > kMaxStoreys)
        Refuse(TChainField::cfStoreys, "storeys: " + std::to_string(n) + " is not between " +
                                           std::to_string(kMinStoreys) + " and " + std::to_string(kMaxStoreys));
    const std::size_t given = input.heights.size();
    // Exactly one height or one per storey is accepted. This check comes before min_element below,
    // which needs at least one height.
    if (given != 1 && given != static_cast<std::size_t>(n))
        Refuse(TChainField::cfHeights, "storey heights: " + std::to_string(given) + " values for " + std::to_string(n) +
                                           " storeys (give one for all or one a storey)");
    for (std::size_t k = 0; k < given; ++k)
        if (!(input.heights[k] > 0))
            Refuse(TChainField::cfHeights, "storey heights: storey " + std::to_string(k + 1) + " is " +
                                               NumberText(input.heights[k]) + " m high (a height must be above 0)");

    // The joint must lie strictly inside the smallest storey so that every joint falls within its
    // own storey.
    const double smallest = *std::min_element(input.heights.begin(), input.heights.end());
    const std::string smallestText = NumberText(smallest) + " m";
    if (!(input.joint > 0 && input.joint < smallest))
        Refuse(TChainField::cfJoint, "joint a: " + NumberText(input.joint) +
                                         " m is not between 0 and the smallest storey height " + smallestText);

    if (input.model != TChainModel::cmOnceIndeterminate) return;
    if (!(input.La > 0)) Refuse(TChainField::cfLa, "La: " + NumberText(input.La) + " m must be above 0");
    // The sum is formed in extended precision before the strict comparison. A sum equal to the
    // smallest height is refused, as with 0.3 + 3 against 3.3.
    const TExtended sum = Widen(input.joint) + Widen(input.La);
    if (!(sum < Widen(smallest)))
        Refuse(TChainField::cfLa,
               "La: a + La = " + NumberText(sum) + " m must stay below the smallest storey height " + smallestText);
}

double StoreyHeight(const TChainInput& input, int storey) {
    // A single value serves every storey; otherwise storey k reads index k-1, which validation
    // guarantees exists for 1 ≤ k ≤ storeys.
    return input.heights.size() == 1 ? input.heights.front() : input.heights[static_cast<std::size_t>(storey - 1)];
}

}  // namespace zantrel
