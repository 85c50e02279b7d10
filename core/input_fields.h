#pragma once
// The nineteen input fields: which edit of the window holds each, the field of
// the record it fills, the text it starts with, and the order they are read in.

#include <array>
#include <string>
#include <string_view>

#include "design_data.h"
#include "extended.h"
#include "number_text.h"

namespace zantrel {

// In reading order, which is the record's order without Lb.
enum class TInputField {
    Wk, Ek, Gk, L, B, La, E, f, DeflLimitN, Ix, Wx, An,
    GammaG, GammaW, GammaE, PhiG, PhiW, PhiE, GammaP
};

struct TInputFieldInfo {
    TInputField field;
    std::string_view symbol;       // the record field's name, e.g. "Wk"
    std::string_view editName;     // the window's edit, e.g. "Edit11"
    std::string_view initialText;  // what the edit holds at start, with "." as separator
    double TDesignData::*member;
};

inline constexpr std::array<TInputFieldInfo, 19> kInputFields{{
    {TInputField::Wk, "Wk", "Edit11", "1.5", &TDesignData::Wk},
    {TInputField::Ek, "Ek", "Edit12", "0.416", &TDesignData::Ek},
    {TInputField::Gk, "Gk", "Edit14", "0.4", &TDesignData::Gk},
    {TInputField::L, "L", "Edit7", "3.3", &TDesignData::L},
    {TInputField::B, "B", "Edit8", "1.35", &TDesignData::B},
    {TInputField::La, "La", "Edit9", "0.3", &TDesignData::La},
    {TInputField::E, "E", "Edit4", "0.7E5", &TDesignData::E},
    {TInputField::f, "f", "Edit5", "85.5", &TDesignData::f},
    {TInputField::DeflLimitN, "DeflLimitN", "Edit19", "180", &TDesignData::DeflLimitN},
    {TInputField::Ix, "Ix", "Edit1", "420", &TDesignData::Ix},
    {TInputField::Wx, "Wx", "Edit2", "54", &TDesignData::Wx},
    {TInputField::An, "An", "Edit3", "16", &TDesignData::An},
    {TInputField::GammaG, "GammaG", "Edit10", "1.2", &TDesignData::GammaG},
    {TInputField::GammaW, "GammaW", "Edit13", "1.4", &TDesignData::GammaW},
    {TInputField::GammaE, "GammaE", "Edit15", "1.3", &TDesignData::GammaE},
    {TInputField::PhiG, "PhiG", "Edit16", "1.0", &TDesignData::PhiG},
    {TInputField::PhiW, "PhiW", "Edit17", "1.0", &TDesignData::PhiW},
    {TInputField::PhiE, "PhiE", "Edit18", "0.5", &TDesignData::PhiE},
    {TInputField::GammaP, "GammaP", "Edit6", "1.05", &TDesignData::GammaP},
}};

inline const TInputFieldInfo& InputFieldInfo(TInputField field) {
    return kInputFields[static_cast<std::size_t>(field)];
}

// The field with this symbol ("Wk", "DeflLimitN", ...), or nullptr.
const TInputFieldInfo* FindInputField(std::string_view symbol);

// A text written with "." as separator, rewritten with the given separator.
std::string WithSeparator(std::string_view text, std::string_view separator);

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
// way the field keeps its previous value.
void ReadField(const TFieldSource& source, TInputField field, TDesignData& data);

// Reads the nineteen inputs in order, storing each before the next is read; a
// failure leaves the fields read before it with their new values.
void ReadDesignInputs(const TFieldSource& source, TDesignData& data);

}  // namespace zantrel
