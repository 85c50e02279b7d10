#pragma once
// The program icon's pixels, rendered from data/icons/zantrel.svg when the
// program is built: the sizes a window manager is given for a scalable icon
// (16, 32, 64 and 128 pixels) and that the About dialog shows (32, and 64 on
// screens scaled by two), each as premultiplied 32-bit ARGB rows, smallest
// first, in the resource file kProgramIconPixels.

#include <array>

namespace zantrel::ui {

inline constexpr std::array<int, 4> kProgramIconSizes = {16, 32, 64, 128};
inline constexpr const char* kProgramIconPixels = ":/icons/zantrel.argb";

}  // namespace zantrel::ui
