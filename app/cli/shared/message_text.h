#pragma once
// Text from a schedule or a document on its way into a message, a report or
// a spreadsheet: control characters shown, refused or defused.

#include <string>
#include <string_view>

#include "control_characters.h"

namespace zantrel::cli {

// A text cell as a spreadsheet reads it safely: a cell beginning with "=",
// "+", "-", "@", a tab or a carriage return gets a leading apostrophe, so it
// is shown as text and never evaluated as a formula.
//   "=HYPERLINK(\"x\")" -> "'=HYPERLINK(\"x\")"   "-2+3" -> "'-2+3"   "M-01" -> "M-01"
std::string DefuseFormula(std::string_view cell);

}  // namespace zantrel::cli
