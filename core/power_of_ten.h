#pragma once
// Scaling by powers of ten, shared by reading and writing numbers.

#include "extended.h"

namespace zantrel {

// x * 10^p (for negative p, x / 10^|p|) in three extended steps, each rounded
// to nearest: by 10^(m mod 32), by 10^(32 * ((m div 32) mod 16)) and by
// 10^(512 * (m div 512)), where m = |p|. Each power is the extended value
// nearest to it. For p <= -5120 the result is zero. A result beyond the
// extended range raises EOverflow; one below it becomes subnormal or zero.
TExtended ScaleByPowerOfTen(TExtended x, int p);

}  // namespace zantrel
