#pragma once
// The fortification intensities (抗震设防烈度) and the maximum horizontal
// seismic influence coefficient αmax of each for frequent earthquakes, which
// JGJ 102-2003 5.3.4 multiplies into the seismic action on a panel.
//
//   IntensityFromName("7-0.15g") -> SevenHigh, αmax 0.12, shown "7度(0.15g)"
//   IntensityFromName("none")    -> None, αmax 0 (no seismic action)

#include <array>
#include <optional>
#include <string_view>

#include "ascii_case.h"

namespace zantrel {

enum class TIntensity { None, Six, Seven, SevenHigh, Eight, EightHigh };

struct TIntensityInfo {
    TIntensity intensity;
    std::string_view name;         // on a command line: "6", "7-0.15g", "none"
    std::string_view chineseName;  // in the derivation: "6度", "7度(0.15g)", "不设防"
    int alphaMaxHundredths;
};

inline constexpr std::array<TIntensityInfo, 6> kIntensities{{
    {TIntensity::None, "none", "不设防", 0},
    {TIntensity::Six, "6", "6度", 4},
    {TIntensity::Seven, "7", "7度", 8},
    {TIntensity::SevenHigh, "7-0.15g", "7度(0.15g)", 12},
    {TIntensity::Eight, "8", "8度", 16},
    {TIntensity::EightHigh, "8-0.30g", "8度(0.30g)", 24},
}};

// βE, the dynamic amplification factor of 5.3.4: 5.0.
inline constexpr int kDynamicAmplification = 5;

inline const TIntensityInfo& IntensityInfo(TIntensity intensity) {
    return kIntensities[static_cast<std::size_t>(intensity)];
}

// By the name ("none" in any letter case) or the Chinese name; else nothing.
inline std::optional<TIntensity> IntensityFromName(std::string_view name) {
    for (const auto& info : kIntensities)
        if (SameIgnoringAsciiCase(name, info.name) || name == info.chineseName) return info.intensity;
    return std::nullopt;
}

// "6, 7, 7-0.15g, 8, 8-0.30g or none" for messages.
inline constexpr std::string_view kIntensityNameList = "6, 7, 7-0.15g, 8, 8-0.30g or none";

}  // namespace zantrel
