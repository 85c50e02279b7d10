#pragma once
// The names of the two models, one table for every place that accepts a name.

#include <array>
#include <optional>
#include <string_view>

#include "chain_input.h"
#include "design_data.h"

namespace zantrel {

struct TModelName {
    TMechanicalModel model;
    std::string_view name;         // matched without regard to ASCII case
    std::string_view chineseName;  // matched exactly
};

inline constexpr std::array<TModelName, 2> kModelNames{{
    {TMechanicalModel::mmSimpleBeam, "simple", "单跨"},
    {TMechanicalModel::mmDoubleSpan, "double", "双跨"},
}};

// "simple", "Double", "SIMPLE", "单跨", "双跨" -> the model; "simpel", "" -> nothing.
std::optional<TMechanicalModel> ModelFromName(std::string_view name);

// The English name: "simple" or "double".
std::string_view ModelName(TMechanicalModel model);

// "simple, double, 单跨 or 双跨" for messages.
inline constexpr std::string_view kModelNameList = "simple, double, 单跨 or 双跨";

// The mullions that run continuously through several storeys, named apart
// from the single mullion's two models (whose table is the window's radio
// group and the names every door has accepted so far).
struct TChainModelName {
    TChainModel model;
    std::string_view name;         // matched without regard to ASCII case
    std::string_view chineseName;  // matched exactly
};

inline constexpr std::array<TChainModelName, 2> kChainModelNames{{
    {TChainModel::cmDeterminate, "chain", "多跨静定"},
    {TChainModel::cmOnceIndeterminate, "chain-double", "多跨超静定"},
}};

// "chain", "Chain-Double", "多跨静定", "多跨超静定" -> the model; "simple", "chain double" -> nothing.
std::optional<TChainModel> ChainModelFromName(std::string_view name);

// The English name: "chain" or "chain-double".
std::string_view ChainModelName(TChainModel model);

}  // namespace zantrel
