#pragma once
// The record of design quantities and the model selector.

#include <array>
#include <string_view>

namespace zantrel {

// The 31 design quantities of one mullion, in their fixed order: the inputs
// (Lb derived from them between La and E), then the results. Units: kN/m^2,
// m, N/mm^2, cm^4, cm^3, cm^2, kN/m, kN, kN*m, mm as the fields state.
struct TDesignData {
    double Wk = 0, Ek = 0, Gk = 0, L = 0, B = 0, La = 0;
    double Lb = 0;
    double E = 0, f = 0, DeflLimitN = 0, Ix = 0, Wx = 0, An = 0;
    double GammaG = 0, GammaW = 0, GammaE = 0, PhiG = 0, PhiW = 0, PhiE = 0, GammaP = 0;
    double qGk = 0, qWk = 0, qEk = 0, qG = 0, qW = 0, qE = 0, N = 0, M = 0, RB = 0, Sigma = 0, Umax = 0;
};

// The selected item of the model radio group.
enum class TMechanicalModel { mmSimpleBeam = 0, mmDoubleSpan = 1 };

struct TDesignField {
    std::string_view name;
    double TDesignData::*member;
};

// Every field of TDesignData by name, in the record's order.
inline constexpr std::array<TDesignField, 31> kDesignFields{{
    {"Wk", &TDesignData::Wk},         {"Ek", &TDesignData::Ek},
    {"Gk", &TDesignData::Gk},         {"L", &TDesignData::L},
    {"B", &TDesignData::B},           {"La", &TDesignData::La},
    {"Lb", &TDesignData::Lb},         {"E", &TDesignData::E},
    {"f", &TDesignData::f},           {"DeflLimitN", &TDesignData::DeflLimitN},
    {"Ix", &TDesignData::Ix},         {"Wx", &TDesignData::Wx},
    {"An", &TDesignData::An},         {"GammaG", &TDesignData::GammaG},
    {"GammaW", &TDesignData::GammaW}, {"GammaE", &TDesignData::GammaE},
    {"PhiG", &TDesignData::PhiG},     {"PhiW", &TDesignData::PhiW},
    {"PhiE", &TDesignData::PhiE},     {"GammaP", &TDesignData::GammaP},
    {"qGk", &TDesignData::qGk},       {"qWk", &TDesignData::qWk},
    {"qEk", &TDesignData::qEk},       {"qG", &TDesignData::qG},
    {"qW", &TDesignData::qW},         {"qE", &TDesignData::qE},
    {"N", &TDesignData::N},           {"M", &TDesignData::M},
    {"RB", &TDesignData::RB},         {"Sigma", &TDesignData::Sigma},
    {"Umax", &TDesignData::Umax},
}};

}  // namespace zantrel
