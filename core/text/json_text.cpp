#include "json_text.h"

#include <cstdint>
#include <cstring>

#include <nlohmann/json.hpp>

#include "utf8_text.h"

namespace zantrel {

namespace {

// True when none of the eight bytes in w is a control character, DEL, '"',
// '\\' or beyond ASCII.
bool EightPlainAsciiBytes(std::uint64_t w) {
    constexpr std::uint64_t kOnes = 0x0101010101010101, kHighs = 0x8080808080808080;
    const auto hasZeroByte = [](std::uint64_t v) { return ((v - kOnes) & ~v & kHighs) != 0; };
    if ((w & kHighs) != 0) return false;
    if (((w - 0x20 * kOnes) & kHighs) != 0) return false;  // a byte below 0x20 (no byte has its high bit)
    return !hasZeroByte(w ^ ('"' * kOnes)) && !hasZeroByte(w ^ ('\\' * kOnes)) && !hasZeroByte(w ^ (0x7F * kOnes));
}

// True when text is well-formed UTF-8 (no overlong forms, no surrogates,
// nothing beyond U+10FFFF) and holds no byte JSON must escape.
bool PlainJsonText(std::string_view text) {
    const auto* p = reinterpret_cast<const unsigned char*>(text.data());
    const auto* end = p + text.size();
    while (p < end) {
        // Plain ASCII goes eight bytes at a time.
        while (end - p >= 8) {
            std::uint64_t w = 0;
            std::memcpy(&w, p, sizeof w);
            if (!EightPlainAsciiBytes(w)) break;
            p += 8;
        }
        if (p == end) break;
        const unsigned char c = *p;
        if (c < 0x80) {
            if (c < 0x20 || c == '"' || c == '\\' || c == 0x7F) return false;
            ++p;
            continue;
        }
        // Chinese text: a three-byte sequence whose lead allows any
        // continuation bytes (not E0, whose forms may be overlong, nor ED,
        // which may encode surrogates), checked without the general rules.
        const auto chinese = [&p, end] {
            return end - p >= 3 && p[0] >= 0xE1 && p[0] <= 0xEF && p[0] != 0xED && (p[1] & 0xC0) == 0x80 &&
                   (p[2] & 0xC0) == 0x80;
        };
        if (chinese()) {
            // a run of them, as a label has, without going back to the ASCII words
            do p += 3;
            while (chinese());
            continue;
        }
        // A two-byte sequence (×, σ, γ): any lead from C2 on is well-formed.
        if (c >= 0xC2 && c <= 0xDF && end - p >= 2 && (p[1] & 0xC0) == 0x80) {
            p += 2;
            continue;
        }
        const int length =
            Utf8SequenceLength(std::string_view(reinterpret_cast<const char*>(p), static_cast<std::size_t>(end - p)));
        if (length <= 0) return false;
        p += length;
    }
    return true;
}

}  // namespace

void AppendJsonString(std::string& out, std::string_view text) {
    if (PlainJsonText(text)) {
        out += '"';
        out += text;
        out += '"';
        return;
    }
    // Escapes and repairs as the library does; rare in practice.
    out += nlohmann::json(std::string(text)).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace zantrel
