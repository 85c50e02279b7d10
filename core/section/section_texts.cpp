/*
 * Turns section properties given in mm units into the three centimetre texts the report fields
 * take. CentiText scales the value down by a power of ten in extended arithmetic, rounds half to
 * even to whole hundredths and builds the text by hand from that integer. ReportTexts applies it
 * to Ix, Wx and area with powers 4, 3 and 2.
 */
#include "section_texts.h"

#include <cstdint>

#include "extended.h"
#include "rounding.h"
#include "section_error.h"

namespace zantrel::section {

std::string CentiText(double valueMm, int power) {
    // Hundredths of a cm^power: value / 10^(power - 2) mm^power, one extended
    // division of the exact double, then rounded to a whole number.
    std::int64_t divisor = 1;
    // Power 4 gives divisor 100, power 3 gives 10 and power 2 gives 1. For example, 1973052 / 100
    // = 19730.52, which rounds to 19731 hundredths and is written "197.31".
    for (int i = 2; i < power; ++i) divisor *= 10;
    if (power < 2 || power > 4) throw ESectionError("no centimetre text for this power");
    const std::int64_t hundredths = RoundHalfEven(Widen(valueMm) / TExtended(divisor));
    const bool negative = hundredths < 0;
    // The magnitude is negated in unsigned arithmetic, so even the most negative int64 does not
    // overflow. The sign is put back in front, so -5 hundredths reads "-0.05".
    const std::uint64_t magnitude =
        negative ? std::uint64_t{0} - static_cast<std::uint64_t>(hundredths) : static_cast<std::uint64_t>(hundredths);
    std::string text = std::to_string(magnitude / 100);
    const auto cents = static_cast<unsigned>(magnitude % 100);
    text += '.';
    // Both digits are always written, so 7 hundredths reads ".07" and not ".7".
    text += static_cast<char>('0' + cents / 10);
    text += static_cast<char>('0' + cents % 10);
    return negative ? "-" + text : text;
}

TReportTexts ReportTexts(const TSectionProperties& properties) {
    return {CentiText(properties.ix, 4), CentiText(properties.wx, 3), CentiText(properties.area, 2)};
}

}  // namespace zantrel::section
