#include "rounding.h"

#include <cmath>

namespace zantrel {

std::int64_t RoundHalfEven(TExtended x) {
    // rintl rounds in the current mode, which is always to nearest, ties to even.
    const long double r = std::rintl(x.value());
    if (!(r >= -0x1p63L && r < 0x1p63L)) throw EInvalidOp();
    return static_cast<std::int64_t>(r);
}

double RoundCents(double x) {
    const std::int64_t k = RoundHalfEven(Widen(x) * 100);
    return StoreDouble(TExtended(k) / 100);
}

}  // namespace zantrel
