#pragma once
// The terrain classes of GB 50009-2012 and what each fixes: the profile
// constants of the commentary's formulas (8.2.1, 8.4.3, 8.6.1) and the
// printed Table 8.2.1 (μz) and Table 8.6.1 (βgz). Every number is a whole
// number of hundredths (or of metres), so each becomes one extended quotient.
//
//   TerrainProfile(TTerrain::C).muZ[6]     -> 110  (μz = 1.10 at 50 m)
//   TerrainProfile(TTerrain::C).betaGz[6]  -> 181  (βgz = 1.81 at 50 m)
//   TerrainProfile(TTerrain::D).betaGz[20] -> 159  (550 m)

#include <array>
#include <optional>
#include <string_view>

#include "ascii_case.h"

namespace zantrel {

// 地面粗糙度类别 (8.2.1): A sea, coasts, deserts; B fields, villages, sparse
// towns; C urban areas with dense buildings; D with dense and tall buildings.
enum class TTerrain { A, B, C, D };

// The heights of the rows of both tables, in metres. Below the first row the
// first row is read; above the last, the last.
inline constexpr std::array<int, 21> kTableHeights{5,   10,  15,  20,  30,  40,  50,  60,  70,  80, 90,
                                                   100, 150, 200, 250, 300, 350, 400, 450, 500, 550};

struct TTerrainProfile {
    TTerrain terrain;
    std::string_view name;                         // "A" .. "D"
    int alphaHundredths;                           // α, the exponent of the profile: 0.12 .. 0.30
    int gradientHeight;                            // z_G in m: above it the wind speed no longer grows
    int cutOffHeight;                              // z_cut in m: below it the profile is taken constant
    int turbulenceHundredths;                      // I10, the turbulence intensity at 10 m
    std::array<int, kTableHeights.size()> muZ;     // Table 8.2.1, hundredths
    std::array<int, kTableHeights.size()> betaGz;  // Table 8.6.1, hundredths
};

// The peak factor g of 8.4.3 and the reference of c in the μz formula: B at
// its gradient height of 350 m, (350/10)^(2 × 0.15).
inline constexpr int kPeakFactorTenths = 25;
inline constexpr int kReferenceGradientHeight = 350;
inline constexpr int kReferenceAlphaHundredths = 15;

inline constexpr std::array<TTerrainProfile, 4> kTerrainProfiles{{
    {TTerrain::A,
     "A",
     12,
     300,
     5,
     12,
     {109, 128, 142, 152, 167, 179, 189, 197, 205, 212, 218, 223, 246, 264, 278, 291, 291, 291, 291, 291, 291},
     {165, 160, 157, 155, 153, 151, 149, 148, 148, 147, 146, 146, 143, 142, 141, 140, 140, 140, 140, 140, 140}},
    {TTerrain::B,
     "B",
     15,
     350,
     10,
     14,
     {100, 100, 113, 123, 139, 152, 162, 171, 179, 187, 193, 200, 225, 246, 263, 277, 291, 291, 291, 291, 291},
     {170, 170, 166, 163, 159, 157, 155, 154, 152, 151, 150, 150, 147, 145, 143, 142, 141, 141, 141, 141, 141}},
    {TTerrain::C,
     "C",
     22,
     450,
     15,
     23,
     {65, 65, 65, 74, 88, 100, 110, 120, 128, 136, 143, 150, 179, 203, 224, 243, 260, 276, 291, 291, 291},
     {205, 205, 205, 199, 190, 185, 181, 178, 175, 173, 171, 169, 163, 159, 157, 154, 153, 151, 150, 150, 150}},
    {TTerrain::D,
     "D",
     30,
     550,
     30,
     39,
     {51, 51, 51, 51, 51, 60, 69, 77, 84, 91, 98, 104, 133, 158, 181, 202, 222, 240, 258, 274, 291},
     {240, 240, 240, 240, 240, 229, 220, 214, 209, 204, 201, 198, 187, 179, 174, 170, 167, 164, 162, 160, 159}},
}};

inline const TTerrainProfile& TerrainProfile(TTerrain terrain) {
    return kTerrainProfiles[static_cast<std::size_t>(terrain)];
}

// "C", "c" -> C; anything else -> nothing.
inline std::optional<TTerrain> TerrainFromName(std::string_view name) {
    for (const auto& profile : kTerrainProfiles)
        if (SameIgnoringAsciiCase(name, profile.name)) return profile.terrain;
    return std::nullopt;
}

}  // namespace zantrel
