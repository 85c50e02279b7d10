#include "hex_float.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>

namespace zantrel::cli {

void AppendHexFloat(std::string& out, double value) {
    if (!std::isfinite(value)) {
        char buffer[16];
        const int length = std::snprintf(buffer, sizeof buffer, "%a", value);
        out.append(buffer, static_cast<std::size_t>(length));
        return;
    }
    std::uint64_t bits = 0;  // memcpy, not std::bit_cast: Emscripten 3.1.6's libc++ has none
    std::memcpy(&bits, &value, sizeof bits);
    const auto biased = static_cast<int>((bits >> 52) & 0x7FF);
    std::uint64_t fraction = bits & ((std::uint64_t{1} << 52) - 1);
    // Written into a buffer of the longest form, "-0x1.fffffffffffffp+1023",
    // and appended at once.
    char buffer[32];
    char* p = buffer;
    if (bits >> 63) *p++ = '-';
    *p++ = '0';
    *p++ = 'x';
    int exponent = 0;
    if (biased != 0) {
        *p++ = '1';
        exponent = biased - 1023;
    } else {
        *p++ = '0';
        if (fraction != 0) exponent = -1022;
    }
    if (fraction != 0) {
        *p++ = '.';
        // Thirteen hexadecimal digits, without the zeros at the end.
        int digits = 13;
        while ((fraction & 0xF) == 0) {
            fraction >>= 4;
            --digits;
        }
        for (int shift = 4 * (digits - 1); shift >= 0; shift -= 4) *p++ = "0123456789abcdef"[(fraction >> shift) & 0xF];
    }
    *p++ = 'p';
    *p++ = exponent < 0 ? '-' : '+';
    // At most four decimal digits.
    unsigned magnitude = static_cast<unsigned>(exponent < 0 ? -exponent : exponent);
    char digitsBuffer[4];
    int count = 0;
    do {
        digitsBuffer[count++] = static_cast<char>('0' + magnitude % 10);
        magnitude /= 10;
    } while (magnitude != 0);
    while (count > 0) *p++ = digitsBuffer[--count];
    out.append(buffer, static_cast<std::size_t>(p - buffer));
}

std::string HexFloat(double value) {
    std::string out;
    AppendHexFloat(out, value);
    return out;
}

}  // namespace zantrel::cli
