#pragma once
// The names of the nineteen input fields.

namespace zantrel {

// In reading order, which is the record's order without Lb.
enum class TInputField {
    Wk,
    Ek,
    Gk,
    L,
    B,
    La,
    E,
    f,
    DeflLimitN,
    Ix,
    Wx,
    An,
    GammaG,
    GammaW,
    GammaE,
    PhiG,
    PhiW,
    PhiE,
    GammaP
};

}  // namespace zantrel
