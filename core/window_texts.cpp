/*
 * Maps a conclusion's multi-span suggestion onto the two check boxes and writes boxes, or a
 * suggestion, as the conclusion's line; when both boxes are ticked, the two labels are joined by
 * "、".
 */
#include "window_texts.h"

namespace zantrel {

std::optional<TMultiSpanBoxes> SuggestionBoxes(TMultiSpanSuggestion suggestion) {
    switch (suggestion) {
    case TMultiSpanSuggestion::None: return std::nullopt;
    case TMultiSpanSuggestion::DeterminateOrIndeterminate: return TMultiSpanBoxes{true, true};
    case TMultiSpanSuggestion::OnceIndeterminate: return TMultiSpanBoxes{false, true};
    case TMultiSpanSuggestion::NoModelFits: return TMultiSpanBoxes{false, false};
    }
    // Reached only for a suggestion value outside the enumeration.
    return std::nullopt;
}

std::string MultiSpanBoxesText(TMultiSpanBoxes boxes) {
    if (!boxes.determinate && !boxes.onceIndeterminate) return {};
    std::string text(kMultiSpanCaption);
    text += "：";
    if (boxes.determinate) text += kDeterminateBeamLabel;
    if (boxes.determinate && boxes.onceIndeterminate) text += "、";
    if (boxes.onceIndeterminate) text += kOnceIndeterminateBeamLabel;
    return text;
}

std::string SuggestionText(TMultiSpanSuggestion suggestion) {
    // Tested before the boxes: NoModelFits clears both boxes, which on their own would give an
    // empty line.
    if (suggestion == TMultiSpanSuggestion::NoModelFits) return std::string(kNoModelFitsLine);
    const auto boxes = SuggestionBoxes(suggestion);
    return boxes ? MultiSpanBoxesText(*boxes) : std::string();
}

}  // namespace zantrel
