#pragma once
// Text to number, by the rule every input field is read with.

#include <string>
#include <string_view>

#include "extended.h"
#include "number_text.h"

namespace zantrel {

// Reads the whole text: blanks (spaces only), an optional sign, digits with
// an optional decimal separator (at least one of the two), an optional
// exponent ("E" or "e", optional sign, digits taken while the exponent is
// below 500), blanks. The value is accumulated digit by digit in extended
// precision (value * 10, then + digit, each rounded) and scaled by the power
// of ten. Anything else, or a value beyond the extended range, raises
// EConvertError quoting the text exactly. The result is extended; storing it
// as a double may still overflow.
TExtended ParseNumber(std::string_view text, std::string_view separator = kDefaultDecimalSeparator);

}  // namespace zantrel
