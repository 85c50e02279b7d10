#pragma once
// The elementary functions the wind-load formulas need, on TExtended: the
// natural and the common logarithm, the exponential and the power. Each is a
// fixed sequence of extended operations (argument reduction, then a series
// of a fixed number of terms), so the x87 and the software path give the
// same bits, as every other calculation does.
//
// Accuracy: a relative error of a few units in the last place of the 64-bit
// significand (below 1e-18) over the ranges used here (arguments of Ln from
// 1e-3 to 1e3, of Exp within +-10); more than enough for values shown to four
// decimals, and a tie of the rounding that these few units could decide is
// decided the same way everywhere.
//
//   Ln(1)              -> 0 exactly
//   Ln(10)             -> 2.302585092994045684...
//   Log10(1000)        -> 3 (to the last unit)
//   Exp(0)             -> 1 exactly
//   Power(35, 3 / 10)  -> 2.90...  (35^0.3)

#include "extended.h"

namespace zantrel {

// ln x for x > 0. Zero raises EZeroDivide, a negative x EInvalidOp.
TExtended Ln(TExtended x);

// log10 x for x > 0, as Ln(x) / ln 10; errors as Ln.
TExtended Log10(TExtended x);

// e^y. A result beyond the extended range raises EOverflow; one below it
// becomes zero.
TExtended Exp(TExtended y);

// x^y for x > 0, as Exp(y * Ln(x)); errors as Ln and Exp.
TExtended Power(TExtended x, TExtended y);

}  // namespace zantrel
