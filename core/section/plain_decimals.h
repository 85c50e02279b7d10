#pragma once
// Decimal numbers of drawing files and their messages, read and written the
// same way whatever the process's locale (a window toolkit sets the user's)
// and on every platform, WebAssembly included.
//
//   ReadPlainDecimal("12.5")    -> 12.5      ReadPlainDecimal("-.5e2") -> -50
//   ReadPlainDecimal("1,5")     -> nullopt   ReadPlainDecimal("+1")    -> nullopt
//   ReadPlainDecimal("0x10")    -> nullopt   ReadPlainDecimal("inf")   -> nullopt
//   ReadPlainDecimal("1e999")   -> nullopt (out of range, as are results below the normal range)
//   ShortDecimalText(12.5)      -> "12.5"    ShortDecimalText(1234567.0) -> "1.23457e+06"
//   ShortDecimalText(-0.000125) -> "-0.000125"
//
// The syntax is an optional "-", digits with at most one ".", at least one
// digit, and an optional exponent "e" or "E", optional sign, digits; nothing
// before or after. The value is the nearest double (ties to even). The text
// is the shortest general form with 6 significant digits ("%.6g" in the C locale).

#include <optional>
#include <string>
#include <string_view>

namespace zantrel::section {

std::optional<double> ReadPlainDecimal(std::string_view text);

std::string ShortDecimalText(double value);

}  // namespace zantrel::section
