#pragma once
// Inputs with which a command runs to its end but whose results mean nothing
// (a negative load, a span of zero), and material texts that leave f, E or
// the deflection limit at the window's initial texts. The report itself does
// not change; the tools say these on the side.
//
// With the initial inputs there is nothing to say. With Wk = -50:
//   "Wk (风荷载标准值) = -50: a load cannot be negative"
// With the material "Q235(壁厚<=16)" and none of f, E, DeflLimitN given:
//   "material \"Q235(壁厚<=16)\" is no preset grade; the defaults used: f = 85.5, DeflLimitN = 180, E = 0.7E5"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "design_data.h"
#include "input_field.h"
#include "input_fields.h"
#include "window_settings.h"

namespace zantrel {

struct TInputWarning {
    std::optional<TInputField> field;  // the field it is about, when there is one
    std::string text;
};

// Which command read the inputs: the pre-selection does not use Ix, Wx, An or
// the deflection limit.
enum class TInputUse { Calculate, Preselect };

// After the inputs were read (the results need not have been computed):
// negative loads (Wk, Ek, Gk) and factors; zero or negative L, B, E, f, Ix,
// Wx, An, DeflLimitN and γ; under the double span a zero or negative La and a
// La not less than L (the long span Lb = L - La). Values in the separator
// given. Fields the command does not use are not looked at (La under the
// simple beam).
std::vector<TInputWarning> PlausibilityWarnings(const TDesignData& data, TMechanicalModel model, TInputUse use,
                                                std::string_view separator);

// Once the settings are applied to a fresh window: a material that is given
// but is no preset grade (no item, or "自定义") while f, DeflLimitN or E are
// not given, naming the texts those fields keep.
std::optional<TInputWarning> MaterialDefaultsWarning(const TWindowSettings& settings, const TFieldSource& window);

// The warnings' texts joined by "; ".
std::string JoinedWarnings(const std::vector<TInputWarning>& warnings);

}  // namespace zantrel
