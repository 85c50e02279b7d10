/*
 * Sets the x87 control word to a 64-bit significand and round to nearest; off x86 it does nothing.
 */
#include "extended.h"

#include <cstdint>

namespace zantrel {

void InitFloatingPoint() {
#if defined(__x86_64__) || defined(__i386__)
    std::uint16_t cw = 0;
    __asm__ volatile("fnstcw %0" : "=m"(cw));
    cw = static_cast<std::uint16_t>((cw & ~0x0F00u) | 0x0300u);  // precision: extended; rounding: nearest
    __asm__ volatile("fldcw %0" : : "m"(cw));
#endif
}

}  // namespace zantrel
