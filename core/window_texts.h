#pragma once
// What the window shows before any command has written: the initial texts of
// the report, the pre-selection and the conclusion, and the captions of the
// multi-span suggestion.

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "calculation_outcome.h"

namespace zantrel {

inline constexpr std::string_view kReportInitialText = "计算书：";
inline constexpr std::array<std::string_view, 7> kPreselectionInitialLines = {
    "截面预选：", "    预选时，", "程序\"立柱截面", "特性\"栏可不输", "入，预选完成", "后再选择合适", "型材。"};
inline constexpr std::string_view kConclusionInitialText = "结论：";

// The caption of both multi-span check boxes and the labels below them.
inline constexpr std::string_view kMultiSpanCaption = "多跨铰接连续";
inline constexpr std::string_view kDeterminateBeamLabel = "静定梁";
inline constexpr std::string_view kOnceIndeterminateBeamLabel = "一次超静定梁";
// The conclusion's fourth line when no multi-span arrangement fits either.
inline constexpr std::string_view kNoModelFitsLine = "各力学模型可能均不满足!";

// The two multi-span check boxes: "静定梁" and "一次超静定梁".
struct TMultiSpanBoxes {
    bool determinate = false;
    bool onceIndeterminate = false;
    bool operator==(const TMultiSpanBoxes&) const = default;
};

// How a suggestion sets the boxes; nothing for TMultiSpanSuggestion::None,
// which leaves them as they are.
std::optional<TMultiSpanBoxes> SuggestionBoxes(TMultiSpanSuggestion suggestion);

// The ticked boxes as one line, e.g. "多跨铰接连续：静定梁、一次超静定梁" or
// "多跨铰接连续：一次超静定梁"; empty when neither box is ticked.
std::string MultiSpanBoxesText(TMultiSpanBoxes boxes);

// A suggestion as one line: the ticked boxes' text, kNoModelFitsLine when no
// arrangement fits, empty for None.
std::string SuggestionText(TMultiSpanSuggestion suggestion);

}  // namespace zantrel
