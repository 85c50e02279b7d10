/*
 * Turns NAME=TEXT arguments into field texts in the order given, looking each name up in
 * kInputFields, which also supplies the symbol list quoted in every refusal.
 */
#include "field_assignments.h"

#include <set>

#include "input_fields.h"
#include "usage_error.h"

namespace zantrel::cli {

std::string InputSymbolList() {
    std::string list;
    for (const auto& info : kInputFields) {
        // The separator goes before every symbol but the first, so no trailing ", " is left.
        if (!list.empty()) list += ", ";
        list += info.symbol;
    }
    return list;
}

std::vector<std::pair<TInputField, std::string>> ParseFieldAssignments(const std::vector<std::string>& arguments) {
    std::vector<std::pair<TInputField, std::string>> fields;
    std::set<TInputField> seen;
    for (const std::string& argument : arguments) {
        // Only the first "=" splits, so the text keeps any later "=", and "Wk=" gives an empty
        // text that is kept.
        const auto equals = argument.find('=');
        if (equals == std::string::npos)
            throw TUsageError("\"" + argument + "\" is not NAME=TEXT (NAME is one of " + InputSymbolList() + ")");
        const std::string_view name = std::string_view(argument).substr(0, equals);
        const TInputFieldInfo* info = FindInputField(name);
        if (info == nullptr)
            throw TUsageError("unknown input field \"" + std::string(name) + "\" (the fields are " + InputSymbolList() +
                              ")");
        // The set records the fields already taken; a false from insert means a repeat, so "Wk=1
        // Wk=2" is refused rather than letting the later text win.
        if (!seen.insert(info->field).second) throw TUsageError("the field " + std::string(name) + " is given twice");
        fields.emplace_back(info->field, argument.substr(equals + 1));
    }
    return fields;
}

}  // namespace zantrel::cli
