/*
 * Finds table entries by symbol, rewrites texts written with "." into the user's decimal
 * separator, and turns field texts into stored doubles. ReadDesignInputs calls ReadField for each
 * table entry in order. ReadField parses and rounds to double, writes the record member only after
 * both succeed, and tags any ECalculationError with the field.
 */
#include "input_fields.h"

#include "parse_number.h"

namespace zantrel {

const TInputFieldInfo* FindInputField(std::string_view symbol) {
    for (const auto& info : kInputFields)
        if (info.symbol == symbol) return &info;
    return nullptr;
}

std::string WithSeparator(std::string_view text, std::string_view separator) {
    std::string out;
    for (char c : text) {
        if (c == '.')
            out += separator;
        else
            out += c;
    }
    return out;
}

void AssignWithSeparator(std::string& out, std::string_view text, std::string_view separator) {
    if (separator == ".") {
        out.assign(text);
        return;
    }
    out.clear();
    for (std::size_t start = 0;;) {
        const std::size_t dot = text.find('.', start);
        // When no dot is left, dot - start wraps to a huge count and substr takes the rest of the
        // text.
        out.append(text.substr(start, dot - start));
        if (dot == std::string_view::npos) return;
        out.append(separator);
        start = dot + 1;
    }
}

void ReadField(const TFieldSource& source, TInputField field, TDesignData& data) {
    const auto& info = InputFieldInfo(field);
    const std::string text = source.FieldText(field);
    try {
        data.*info.member = StoreDouble(ParseNumber(text, source.DecimalSeparator()));
    } catch (ECalculationError& error) {
        // The same object is rethrown, so an EConvertError or EOverflow keeps its type.
        error.SetField(field);
        throw;
    }
}

void ReadDesignInputs(const TFieldSource& source, TDesignData& data) {
    for (const auto& info : kInputFields) ReadField(source, info.field, data);
}

}  // namespace zantrel
