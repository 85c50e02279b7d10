#pragma once
// Numbers shown with a fixed number of decimals, rounded half up (a tie away
// from zero), as load values are given in a calculation.
//
//   FixedDecimalsText(0.99499.., 3)  -> "0.995"
//   FixedDecimalsText(-1.32110.., 4) -> "-1.3211"
//   FixedDecimalsText(1, 3)          -> "1.000"
//   FixedDecimalsText(0.0004, 3)     -> "0.000" (no "-0.000" for -0.0004)
//   FixedDecimalsText(1.81, 2, ",")  -> "1,81"

#include <string>
#include <string_view>

#include "extended.h"
#include "number_text.h"

namespace zantrel {

// decimals from 0 to 18. |x| * 10^decimals beyond the 64-bit range raises
// EInvalidOp.
std::string FixedDecimalsText(TExtended x, int decimals, std::string_view separator = kDefaultDecimalSeparator);

}  // namespace zantrel
