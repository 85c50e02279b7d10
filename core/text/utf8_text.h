#pragma once
// Well-formed UTF-8: no overlong forms, no surrogates, nothing beyond
// U+10FFFF. Noncharacters such as U+FFFE are well-formed.

#include <cstddef>
#include <string_view>

namespace zantrel {

// The length of the well-formed multi-byte sequence at the start of bytes (2
// to 4), 0 when there is none (an ASCII byte, a byte that cannot lead, a bad
// continuation), -1 when it is cut off by the end of bytes.
// "单" (E5 8D 95) -> 3, C0 AF -> 0, ED A0 80 -> 0, E5 8D -> -1, "A" -> 0.
inline int Utf8SequenceLength(std::string_view bytes) {
    const auto lead = static_cast<unsigned char>(bytes[0]);
    int length = 0;
    unsigned char low = 0x80, high = 0xBF;  // the range of the second byte
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        if (lead == 0xE0) low = 0xA0;   // no overlong forms
        if (lead == 0xED) high = 0x9F;  // no surrogates
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        if (lead == 0xF0) low = 0x90;
        if (lead == 0xF4) high = 0x8F;
    } else {
        return 0;
    }
    for (int i = 1; i < length; ++i) {
        if (static_cast<std::size_t>(i) >= bytes.size()) return -1;
        const auto byte = static_cast<unsigned char>(bytes[static_cast<std::size_t>(i)]);
        if (byte < (i == 1 ? low : 0x80) || byte > (i == 1 ? high : 0xBF)) return 0;
    }
    return length;
}

// How many bytes at the start are well-formed UTF-8 (a character cut off by
// the end is not counted). Plain ASCII goes eight bytes at a time.
std::size_t WellFormedUtf8Length(std::string_view bytes);

}  // namespace zantrel
