#pragma once
// The material grades of the combo box and the texts each preset writes.

#include <array>
#include <string_view>

namespace zantrel {

inline constexpr std::array<std::string_view, 11> kMaterialItems = {"6061-T4",
                                                                    "6061-T6",
                                                                    "6063-T5(常用)",
                                                                    "6063-T6",
                                                                    "6063A-T5(壁厚≤10)",
                                                                    "6063A-T5(壁厚＞10)",
                                                                    "6063A-T6(壁厚≤10)",
                                                                    "6063A-T6(壁厚＞10)",
                                                                    "Q235(壁厚≤16)",
                                                                    "Q345(壁厚≤16)",
                                                                    "自定义"};

inline constexpr int kInitialMaterialIndex = 2;
inline constexpr int kCustomMaterialIndex = 10;

// Texts written into the fields as they stand, with "." as separator.
struct TMaterialPreset {
    std::string_view f;           // into Edit5, N/mm^2
    std::string_view deflLimitN;  // into Edit19, n of the limit 1/n
    std::string_view E;           // into Edit4, N/mm^2
};

inline constexpr std::array<TMaterialPreset, 10> kMaterialPresets = {{
    {"85.5", "180", "0.7E5"},
    {"190.5", "180", "0.7E5"},
    {"85.5", "180", "0.7E5"},
    {"140.0", "180", "0.7E5"},
    {"124.4", "180", "0.7E5"},
    {"116.6", "180", "0.7E5"},
    {"147.7", "180", "0.7E5"},
    {"140.0", "180", "0.7E5"},
    {"215.0", "250", "2.06E5"},
    {"310", "250", "2.06E5"},
}};

// The preset of an item index, or nothing for "自定义" and for no item (-1).
inline const TMaterialPreset* MaterialPreset(int index) {
    if (index < 0 || index >= static_cast<int>(kMaterialPresets.size())) return nullptr;
    return &kMaterialPresets[static_cast<std::size_t>(index)];
}

}  // namespace zantrel
