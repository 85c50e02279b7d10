#pragma once
// The names people give the input fields: the symbol, and the Chinese name
// the report echoes the input under, with the symbol the report writes after
// it (E, f and DeflLimitN, which the report does not echo, by the window's
// labels).
//
//   InputFieldTitle(Wk)                -> "Wk (风荷载标准值)"
//   FindInputFieldByName("wk")         -> Wk
//   FindInputFieldByName("风荷载标准值")   -> Wk
//   FindInputFieldByName("风荷载标准值Wk") -> Wk
//   FindInputFieldByName("风荷载分项系数γw") -> GammaW (also "风荷载分项系数GammaW")
//   FindInputFieldByName("Wind")        -> nothing

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "input_field.h"

namespace zantrel {

struct TInputName {
    TInputField field;
    std::string_view name;          // "风荷载标准值"
    std::string_view reportSymbol;  // what the report writes after the name: "Wk", "γw"
};

// In the order of the fields.
inline constexpr std::array<TInputName, 19> kInputNames{{
    {TInputField::Wk, "风荷载标准值", "Wk"},
    {TInputField::Ek, "地震荷载标准值", "Ek"},
    {TInputField::Gk, "自重荷载标准值", "Gk"},
    {TInputField::L, "立柱跨度", "L"},
    {TInputField::B, "立柱分格间距", "B"},
    {TInputField::La, "短跨长", "La"},
    {TInputField::E, "弹性模量", "E"},
    {TInputField::f, "抗弯强度", "f"},
    {TInputField::DeflLimitN, "挠度限值", "DeflLimitN"},
    {TInputField::Ix, "绕强轴惯性矩", "Ix"},
    {TInputField::Wx, "绕强轴抵抗矩", "Wx"},
    {TInputField::An, "立柱净截面面积", "An"},
    {TInputField::GammaG, "自重荷载分项系数", "γG"},
    {TInputField::GammaW, "风荷载分项系数", "γw"},
    {TInputField::GammaE, "地震荷载分项系数", "γE"},
    {TInputField::PhiG, "自重荷载组合系数", "φG"},
    {TInputField::PhiW, "风荷载组合系数", "φw"},
    {TInputField::PhiE, "地震荷载组合系数", "φE"},
    {TInputField::GammaP, "材料塑性发展系数", "γ"},
}};

inline const TInputName& InputName(TInputField field) { return kInputNames[static_cast<std::size_t>(field)]; }

// The symbol with the Chinese name, for messages: "Wk (风荷载标准值)".
std::string InputFieldTitle(TInputField field);

// The field a name stands for: its symbol, its Chinese name alone, or the
// Chinese name followed by the report's symbol or by the symbol, ASCII letters
// in any case.
std::optional<TInputField> FindInputFieldByName(std::string_view name);

}  // namespace zantrel
