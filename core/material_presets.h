#pragma once
// The material grades of the combo box, each with the texts its preset
// writes: one table, so that an item and its preset cannot drift apart.

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

namespace zantrel {

// Texts written into the fields as they stand, with "." as separator.
struct TMaterialPreset {
    std::string_view f;           // the bending strength, N/mm^2
    std::string_view deflLimitN;  // n of the deflection limit 1/n
    std::string_view E;           // the modulus of elasticity, N/mm^2
};

struct TMaterialGrade {
    std::string_view item;                  // the combo box's item
    std::optional<TMaterialPreset> preset;  // none for "自定义": the user types E, f and the limit
};

inline constexpr std::array<TMaterialGrade, 11> kMaterialGrades = {{
    {"6061-T4", TMaterialPreset{"85.5", "180", "0.7E5"}},
    {"6061-T6", TMaterialPreset{"190.5", "180", "0.7E5"}},
    {"6063-T5(常用)", TMaterialPreset{"85.5", "180", "0.7E5"}},
    {"6063-T6", TMaterialPreset{"140.0", "180", "0.7E5"}},
    {"6063A-T5(壁厚≤10)", TMaterialPreset{"124.4", "180", "0.7E5"}},
    {"6063A-T5(壁厚＞10)", TMaterialPreset{"116.6", "180", "0.7E5"}},
    {"6063A-T6(壁厚≤10)", TMaterialPreset{"147.7", "180", "0.7E5"}},
    {"6063A-T6(壁厚＞10)", TMaterialPreset{"140.0", "180", "0.7E5"}},
    {"Q235(壁厚≤16)", TMaterialPreset{"215.0", "250", "2.06E5"}},
    {"Q345(壁厚≤16)", TMaterialPreset{"310", "250", "2.06E5"}},
    {"自定义", std::nullopt},
}};

// The items alone, in the box's order.
inline constexpr std::array<std::string_view, kMaterialGrades.size()> kMaterialItems = [] {
    std::array<std::string_view, kMaterialGrades.size()> items{};
    for (std::size_t i = 0; i < items.size(); ++i) items[i] = kMaterialGrades[i].item;
    return items;
}();

inline constexpr int kInitialMaterialIndex = 2;
inline constexpr int kCustomMaterialIndex = 10;
static_assert(!kMaterialGrades[kCustomMaterialIndex].preset, "the custom item has no preset");

// The preset of an item index, or nothing for "自定义" and for no item (-1).
inline const TMaterialPreset* MaterialPreset(int index) {
    if (index < 0 || index >= static_cast<int>(kMaterialGrades.size())) return nullptr;
    const auto& preset = kMaterialGrades[static_cast<std::size_t>(index)].preset;
    return preset ? &*preset : nullptr;
}

}  // namespace zantrel
