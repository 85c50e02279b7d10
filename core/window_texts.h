#pragma once
// What the output memos show before any command has written them.

#include <array>
#include <string_view>

namespace zantrel {

inline constexpr std::string_view kMemo1InitialText = "计算书：";
inline constexpr std::array<std::string_view, 7> kMemo2InitialLines = {
    "截面预选：", "    预选时，", "程序\"立柱截面", "特性\"栏可不输", "入，预选完成", "后再选择合适", "型材。"};
inline constexpr std::string_view kMemo3InitialText = "结论：";

}  // namespace zantrel
