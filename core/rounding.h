#pragma once
// The program's two roundings.

#include <cstdint>

#include "extended.h"

namespace zantrel {

// The integer nearest to x, an exact tie going to the even one. A value that
// rounds outside the signed 64-bit range raises EInvalidOp.
std::int64_t RoundHalfEven(TExtended x);

// x rounded to hundredths: the integer nearest to 100 times the exact double
// (the product is exact in extended), divided by 100 and stored as a double.
// Raises EInvalidOp from about 9.22e16 on.
double RoundCents(double x);

}  // namespace zantrel
