/*
 * Rounds an extended value to the nearest signed 64-bit integer, raising EInvalidOp outside that
 * range, and rounds a double to hundredths through it.
 */
#include "rounding.h"

namespace zantrel {

std::int64_t RoundHalfEven(TExtended x) {
    const TExtended r = RoundToIntegral(x);
    const TExtended limit = std::uint64_t{1} << 63;
    if (!(r >= -limit && r < limit)) throw EInvalidOp();
    return IntegralToInt64(r);
}

double RoundCents(double x) {
    const std::int64_t k = RoundHalfEven(Widen(x) * 100);
    return StoreDouble(TExtended(k) / 100);
}

}  // namespace zantrel
