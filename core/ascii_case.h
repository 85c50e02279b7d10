#pragma once
// Names compared as people type them: ASCII letters in either case, every
// other byte (Chinese, Greek, symbols) exactly.
//
//   SameIgnoringAsciiCase("wK", "Wk")       -> true
//   SameIgnoringAsciiCase("γW", "γw")       -> true
//   SameIgnoringAsciiCase("ｗｋ", "Wk")     -> false (fullwidth letters are other characters)

#include <string_view>

namespace zantrel {

constexpr char AsciiLower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

constexpr bool SameIgnoringAsciiCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (AsciiLower(a[i]) != AsciiLower(b[i])) return false;
    return true;
}

}  // namespace zantrel
