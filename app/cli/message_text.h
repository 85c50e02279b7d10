#pragma once
// Text from a schedule or a document on its way into a message, a report or
// a spreadsheet: control characters shown, refused or defused.

#include <optional>
#include <string>
#include <string_view>

namespace zantrel::cli {

// The text with every control character written as \xHH: the C0 controls,
// DEL and the C1 controls (U+0080 to U+009F); everything else unchanged.
//   "a\x1b]0;x\x07b" -> "a\\x1b]0;x\\x07b"   "立柱\n" -> "立柱\\x0a"   "M-01" -> "M-01"
std::string EscapeControls(std::string_view text);

// The first control character of the text (as EscapeControls shows it), or
// nothing: "6063\n结论" -> "\\x0a", "6063-T5" -> nothing.
std::optional<std::string> FirstControlCharacter(std::string_view text);

// A text cell as a spreadsheet reads it safely: a cell beginning with "=",
// "+", "-", "@", a tab or a carriage return gets a leading apostrophe, so it
// is shown as text and never evaluated as a formula.
//   "=HYPERLINK(\"x\")" -> "'=HYPERLINK(\"x\")"   "-2+3" -> "'-2+3"   "M-01" -> "M-01"
std::string DefuseFormula(std::string_view cell);

}  // namespace zantrel::cli
