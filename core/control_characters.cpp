#include "control_characters.h"

namespace zantrel {

namespace {

constexpr char kHexDigits[] = "0123456789abcdef";

void AppendEscaped(std::string& out, unsigned char byte) {
    out += "\\x";
    out += kHexDigits[byte >> 4];
    out += kHexDigits[byte & 0xF];
}

// The length of the control character at the start of text (1 for C0 and
// DEL, 2 for a C1 control in UTF-8), or 0.
std::size_t ControlLength(std::string_view text) {
    const auto byte = static_cast<unsigned char>(text[0]);
    if (byte < 0x20 || byte == 0x7F) return 1;
    if (byte == 0xC2 && text.size() > 1) {
        const auto next = static_cast<unsigned char>(text[1]);
        if (next >= 0x80 && next <= 0x9F) return 2;
    }
    return 0;
}

}  // namespace

std::string EscapeControls(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t length = ControlLength(text.substr(i));
        if (length == 0) {
            out += text[i++];
            continue;
        }
        // A C1 control is shown by its code point.
        AppendEscaped(out, length == 1 ? static_cast<unsigned char>(text[i]) : static_cast<unsigned char>(text[i + 1]));
        i += length;
    }
    return out;
}

std::optional<std::string> FirstControlCharacter(std::string_view text) {
    for (std::size_t i = 0; i < text.size(); ++i)
        if (const std::size_t length = ControlLength(text.substr(i)); length != 0)
            return EscapeControls(text.substr(i, length));
    return std::nullopt;
}

}  // namespace zantrel
