#pragma once
// Number to text: the general format with at most 15 significant digits.

#include <concepts>
#include <string>
#include <string_view>

#include "extended.h"

namespace zantrel {

inline constexpr std::string_view kDefaultDecimalSeparator = ".";

// Examples: 0.81 -> "0.81", 3300 -> "3300", 1E-6 -> "1E-6", 1.5E20 -> "1.5E20",
// 0.00012345 -> "0.00012345", 1234567890123456 -> "1.23456789012346E15".
// Zero of either sign gives "0".
std::string NumberText(TExtended x, std::string_view separator = kDefaultDecimalSeparator);
// A stored double, widened exactly; a whole number, converted exactly.
std::string NumberText(double x, std::string_view separator = kDefaultDecimalSeparator);
// A long double is not the program's extended type everywhere: no silent narrowing.
std::string NumberText(long double x, std::string_view separator = kDefaultDecimalSeparator) = delete;
template <std::integral I>
std::string NumberText(I i, std::string_view separator = kDefaultDecimalSeparator) {
    return NumberText(TExtended(i), separator);
}

// The same texts appended to out, for writers that reuse one buffer.
void AppendNumberText(std::string& out, TExtended x, std::string_view separator = kDefaultDecimalSeparator);
void AppendNumberText(std::string& out, double x, std::string_view separator = kDefaultDecimalSeparator);
void AppendNumberText(std::string& out, long double x, std::string_view separator = kDefaultDecimalSeparator) = delete;
template <std::integral I>
void AppendNumberText(std::string& out, I i, std::string_view separator = kDefaultDecimalSeparator) {
    AppendNumberText(out, TExtended(i), separator);
}

}  // namespace zantrel
