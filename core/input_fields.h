#pragma once
// The nineteen input fields: the symbol of each, the field of the record it
// fills, the text it starts with, and the order they are read in.

#include <array>
#include <string>
#include <string_view>

#include "design_data.h"
#include "extended.h"
#include "input_field.h"
#include "number_text.h"

namespace zantrel {

struct TInputFieldInfo {
    TInputField field;
    std::string_view symbol;       // the record field's name, e.g. "Wk"
    std::string_view initialText;  // what the edit holds at start, with "." as separator
    double TDesignData::*member;
};

inline constexpr std::array<TInputFieldInfo, 19> kInputFields{{
    {TInputField::Wk, "Wk", "1.5", &TDesignData::Wk},
    {TInputField::Ek, "Ek", "0.416", &TDesignData::Ek},
    {TInputField::Gk, "Gk", "0.4", &TDesignData::Gk},
    {TInputField::L, "L", "3.3", &TDesignData::L},
    {TInputField::B, "B", "1.35", &TDesignData::B},
    {TInputField::La, "La", "0.3", &TDesignData::La},
    {TInputField::E, "E", "0.7E5", &TDesignData::E},
    {TInputField::f, "f", "85.5", &TDesignData::f},
    {TInputField::DeflLimitN, "DeflLimitN", "180", &TDesignData::DeflLimitN},
    {TInputField::Ix, "Ix", "420", &TDesignData::Ix},
    {TInputField::Wx, "Wx", "54", &TDesignData::Wx},
    {TInputField::An, "An", "16", &TDesignData::An},
    {TInputField::GammaG, "GammaG", "1.2", &TDesignData::GammaG},
    {TInputField::GammaW, "GammaW", "1.4", &TDesignData::GammaW},
    {TInputField::GammaE, "GammaE", "1.3", &TDesignData::GammaE},
    {TInputField::PhiG, "PhiG", "1.0", &TDesignData::PhiG},
    {TInputField::PhiW, "PhiW", "1.0", &TDesignData::PhiW},
    {TInputField::PhiE, "PhiE", "0.5", &TDesignData::PhiE},
    {TInputField::GammaP, "GammaP", "1.05", &TDesignData::GammaP},
}};

inline const TInputFieldInfo& InputFieldInfo(TInputField field) {
    return kInputFields[static_cast<std::size_t>(field)];
}

// The field with this symbol ("Wk", "DeflLimitN", ...), or nullptr.
const TInputFieldInfo* FindInputField(std::string_view symbol);

// A text written with "." as separator, rewritten with the given separator.
std::string WithSeparator(std::string_view text, std::string_view separator);
// The same written over out, into the buffer it already has.
void AssignWithSeparator(std::string& out, std::string_view text, std::string_view separator);

// Where the commands get the texts of the input fields from: the window's
// edits, or a map of texts in tools and tests. The separator is asked for at
// each conversion, so it follows the user's settings of the moment.
class TFieldSource {
public:
    virtual ~TFieldSource() = default;
    virtual std::string FieldText(TInputField field) const = 0;
    virtual std::string DecimalSeparator() const { return std::string(kDefaultDecimalSeparator); }
};

// Reads one field: parses its text and stores the value at once. A refused
// text raises EConvertError, a value beyond the double range EOverflow; either
// error names the field, and the field keeps its previous value.
void ReadField(const TFieldSource& source, TInputField field, TDesignData& data);

// Reads the nineteen inputs in order, storing each before the next is read; a
// failure leaves the fields read before it with their new values.
void ReadDesignInputs(const TFieldSource& source, TDesignData& data);

}  // namespace zantrel
