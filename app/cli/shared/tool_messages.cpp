/*
 * Builds standard-error lines: each starts with the program's name, and an error with a field
 * gains that field's title before the error box text.
 */
#include "tool_messages.h"

#include "errors.h"
#include "input_names.h"

namespace zantrel::cli {

namespace {

constexpr std::string_view kProgram = "zantrel-cli: ";

}  // namespace

std::string ErrorMessage(const std::string& message, const std::optional<TInputField>& field) {
    std::string text(kProgram);
    if (field) text += InputFieldTitle(*field) + ": ";
    return text + ErrorBoxText(message);
}

std::string WarningMessage(const TInputWarning& warning) { return std::string(kProgram) + "warning: " + warning.text; }

}  // namespace zantrel::cli
