#pragma once
// Number to text: the general format with at most 15 significant digits.

#include <string>
#include <string_view>

namespace zantrel {

inline constexpr std::string_view kDefaultDecimalSeparator = ".";

// Examples: 0.81 -> "0.81", 3300 -> "3300", 1E-6 -> "1E-6", 1.5E20 -> "1.5E20",
// 0.00012345 -> "0.00012345", 1234567890123456 -> "1.23456789012346E15".
// Zero of either sign gives "0". x must be finite.
std::string NumberText(long double x, std::string_view separator = kDefaultDecimalSeparator);

}  // namespace zantrel
