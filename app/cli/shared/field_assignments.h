#pragma once
// Input fields named on a command line: NAME=TEXT, NAME an input symbol.

#include <string>
#include <utility>
#include <vector>

#include "input_field.h"

namespace zantrel::cli {

// "Wk, Ek, Gk, ..." for messages and help texts.
std::string InputSymbolList();

// NAME=TEXT arguments to field texts, the text being everything after the
// first "=" ("An=a=b" -> An, "a=b"); an argument without "=", an unknown NAME
// or a NAME given twice raises TUsageError.
std::vector<std::pair<TInputField, std::string>> ParseFieldAssignments(const std::vector<std::string>& arguments);

}  // namespace zantrel::cli
