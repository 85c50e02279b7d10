/*
 * Formats a value to fixed decimals by scaling its magnitude by 10^d, flooring that plus one half
 * to whole units, and cutting the digit string at the separator.
 */
#include "fixed_decimals.h"

#include <cstdint>

#include "power_of_ten.h"
#include "rounding.h"

namespace zantrel {

std::string FixedDecimalsText(TExtended x, int decimals, std::string_view separator) {
    // floor(|x| * 10^d + 1/2): the integral value nearest to t, one less
    // where that lies above t.
    const TExtended t = ScaleByPowerOfTen(Abs(x), decimals) + TExtended(1) / 2;
    TExtended whole = RoundToIntegral(t);
    // RoundToIntegral ties to even, so t = 3.5 gives 4, which lies above t and is lowered to 3.
    if (whole > t) whole = whole - 1;
    const std::int64_t units = RoundHalfEven(whole);
    std::string digits = std::to_string(units);
    // Pads so one digit comes before the separator: 5 units at 3 decimals become "0005", shown as
    // "0.005".
    if (digits.size() <= static_cast<std::size_t>(decimals))
        digits.insert(0, static_cast<std::size_t>(decimals) + 1 - digits.size(), '0');
    std::string text = units != 0 && SignBit(x) ? "-" : "";
    text += digits.substr(0, digits.size() - static_cast<std::size_t>(decimals));
    if (decimals > 0) {
        text += separator;
        text += digits.substr(digits.size() - static_cast<std::size_t>(decimals));
    }
    return text;
}

}  // namespace zantrel
