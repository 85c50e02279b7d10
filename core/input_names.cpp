/*
 * Builds message titles for input fields and finds the field a typed name stands for. It tries the
 * fields in table order and takes the first whose symbol or Chinese name matches, the name either
 * alone or followed by a symbol.
 */
#include "input_names.h"

#include "ascii_case.h"
#include "input_fields.h"

namespace zantrel {

namespace {

// "风荷载标准值" followed by "Wk" (any case) or nothing.
bool NameWithSymbol(std::string_view text, std::string_view name, std::string_view symbol) {
    if (!text.starts_with(name)) return false;
    const std::string_view rest = text.substr(name.size());
    // Only the ASCII suffix ignores case; the Chinese name must match byte for byte.
    return rest.empty() || SameIgnoringAsciiCase(rest, symbol);
}

}  // namespace

std::string InputFieldTitle(TInputField field) {
    return std::string(InputFieldInfo(field).symbol) + " (" + std::string(InputName(field).name) + ")";
}

std::optional<TInputField> FindInputFieldByName(std::string_view text) {
    for (const TInputName& name : kInputNames) {
        const std::string_view symbol = InputFieldInfo(name.field).symbol;
        if (SameIgnoringAsciiCase(text, symbol) || NameWithSymbol(text, name.name, name.reportSymbol) ||
            NameWithSymbol(text, name.name, symbol))
            return name.field;
    }
    return std::nullopt;
}

}  // namespace zantrel
