#pragma once
// Control characters in a text that is shown or echoed as one line (a
// message on a terminal, a report's header): found, or written visibly.

#include <optional>
#include <string>
#include <string_view>

namespace zantrel {

// The text with every control character written as \xHH: the C0 controls,
// DEL and the C1 controls (U+0080 to U+009F); everything else unchanged.
//   "a\x1b]0;x\x07b" -> "a\\x1b]0;x\\x07b"   "立柱\n" -> "立柱\\x0a"   "M-01" -> "M-01"
std::string EscapeControls(std::string_view text);

// The first control character of the text (as EscapeControls shows it), or
// nothing: "6063\n结论" -> "\\x0a", "6063-T5" -> nothing.
std::optional<std::string> FirstControlCharacter(std::string_view text);

}  // namespace zantrel
