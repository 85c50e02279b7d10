#pragma once
// What report and preselect say on standard error: the program's name, the
// field an error arose in, the error box's text unchanged.
//
//   ErrorMessage("'abc' is not a valid floating point value", Wk)
//       -> "zantrel-cli: Wk (风荷载标准值): 'abc' is not a valid floating point value."
//   ErrorMessage("Floating point division by zero", nothing)
//       -> "zantrel-cli: Floating point division by zero."
//   WarningMessage({Wk, "Wk (风荷载标准值) = -50: a load cannot be negative"})
//       -> "zantrel-cli: warning: Wk (风荷载标准值) = -50: a load cannot be negative"

#include <optional>
#include <string>

#include "input_field.h"
#include "input_warnings.h"

namespace zantrel::cli {

std::string ErrorMessage(const std::string& message, const std::optional<TInputField>& field);

std::string WarningMessage(const TInputWarning& warning);

}  // namespace zantrel::cli
