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
    if (bits >> 63) out += '-';
    out += "0x";
    int exponent = 0;
    if (biased != 0) {
        out += '1';
        exponent = biased - 1023;
    } else {
        out += '0';
        if (fraction != 0) exponent = -1022;
    }
    if (fraction != 0) {
        out += '.';
        // Thirteen hexadecimal digits, without the zeros at the end.
        int digits = 13;
        while ((fraction & 0xF) == 0) {
            fraction >>= 4;
            --digits;
        }
        for (int shift = 4 * (digits - 1); shift >= 0; shift -= 4) out += "0123456789abcdef"[(fraction >> shift) & 0xF];
    }
    out += 'p';
    out += exponent < 0 ? '-' : '+';
    out += std::to_string(exponent < 0 ? -exponent : exponent);
}

std::string HexFloat(double value) {
    std::string out;
    AppendHexFloat(out, value);
    return out;
}

}  // namespace zantrel::cli
