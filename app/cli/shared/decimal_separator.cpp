/*
 * Checks a text offered as the decimal separator and returns the first reason it is refused, or an
 * empty string when it serves; the tests run from length to validity to the characters numbers
 * use.
 */
#include "decimal_separator.h"

namespace zantrel::cli {

namespace {

// Length of the UTF-8 sequence a lead byte starts, 0 for a byte that cannot lead one.
std::size_t Utf8SequenceLength(unsigned char lead) {
    if (lead < 0x80) return 1;
    if (lead >= 0xC2 && lead <= 0xDF) return 2;
    if (lead >= 0xE0 && lead <= 0xEF) return 3;
    if (lead >= 0xF0 && lead <= 0xF4) return 4;
    return 0;
}

}  // namespace

std::string SeparatorProblem(std::string_view separator) {
    if (separator.empty()) return "the decimal separator is empty";
    const auto lead = static_cast<unsigned char>(separator.front());
    // The size must equal the length the lead byte promises, so ".." (length 1, size 2) and a text
    // starting with a continuation byte (length 0) are refused here.
    const std::size_t length = Utf8SequenceLength(lead);
    if (length == 0 || length != separator.size())
        return "the decimal separator must be exactly one character, not \"" + std::string(separator) + "\"";
    // Every byte after the lead must have the form 10xxxxxx, or the sequence is not valid UTF-8.
    for (std::size_t i = 1; i < length; ++i)
        if ((static_cast<unsigned char>(separator[i]) & 0xC0) != 0x80)
            return "the decimal separator is not valid UTF-8";
    // Only a one-byte separator can collide with a digit, sign, blank, exponent letter or control
    // byte, so multibyte ones skip this test.
    if (length == 1) {
        const char c = separator.front();
        if ((c >= '0' && c <= '9') || c == '+' || c == '-' || c == 'E' || c == 'e' || c == ' ' ||
            static_cast<unsigned char>(c) < 0x20 || c == 0x7F)
            return "\"" + std::string(separator) +
                   "\" cannot be the decimal separator (a digit, sign, blank, "
                   "exponent letter or control character would make numbers ambiguous)";
    }
    return {};
}

}  // namespace zantrel::cli
