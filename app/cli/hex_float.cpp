/*
 * Writes a double in C's hexadecimal floating-point form, which shows its exact value.
 */
#include "hex_float.h"

#include <cstdio>

namespace zantrel::cli {

std::string HexFloat(double value) {
    char buffer[64];
    const int length = std::snprintf(buffer, sizeof buffer, "%a", value);
    return std::string(buffer, static_cast<std::size_t>(length));
}

}  // namespace zantrel::cli
