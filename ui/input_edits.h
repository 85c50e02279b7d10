#pragma once
// Which edit of Form1 holds each input field.

#include <array>
#include <string_view>

#include "input_fields.h"

namespace zantrel::ui {

// By TInputField, in reading order: Wk is in Edit11, GammaP in Edit6.
inline constexpr std::array<std::string_view, kInputFields.size()> kInputEditNames = {
    "Edit11", "Edit12", "Edit14", "Edit7",  "Edit8",  "Edit9",  "Edit4",  "Edit5",  "Edit19", "Edit1",
    "Edit2",  "Edit3",  "Edit10", "Edit13", "Edit15", "Edit16", "Edit17", "Edit18", "Edit6"};

inline std::string_view InputEditName(TInputField field) { return kInputEditNames[static_cast<std::size_t>(field)]; }

}  // namespace zantrel::ui
