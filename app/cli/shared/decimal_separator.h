#pragma once
// The decimal separator a user may choose for the field texts and the report.

#include <string>
#include <string_view>

namespace zantrel::cli {

// Why a text cannot serve as the decimal separator, or empty when it can: it
// must be one character, and neither a digit, a sign, a blank, "E" nor "e".
// "," and "·" serve; "..", "5", "e" and "" do not.
std::string SeparatorProblem(std::string_view separator);

}  // namespace zantrel::cli
