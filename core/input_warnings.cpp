/*
 * Checks the values read into the record against a rule table and builds the texts the tools show
 * beside the report. PlausibilityWarnings walks kRules in field order, skipping fields the command
 * or the model does not use, then adds the double-span check that La lies below L.
 * MaterialDefaultsWarning looks only at the settings and at the window's current texts, so it
 * needs the settings already applied to a fresh window. JoinedWarnings puts either result on one
 * line.
 */
#include "input_warnings.h"

#include <algorithm>
#include <array>

#include "input_names.h"
#include "material_completion.h"
#include "material_presets.h"
#include "number_text.h"

namespace zantrel {

namespace {

// NotNegative accepts zero; Positive refuses it.
enum class TRule { NotNegative, Positive };

struct TPlausibility {
    TInputField field;
    TRule rule;
    std::string_view what;  // completes "... = value: "
    // False only for DeflLimitN, Ix, Wx and An, which the pre-selection never reads.
    bool preselectUses;
};

// One entry per field, in the enum's order, so warnings come out in reading order.
constexpr std::array<TPlausibility, 19> kRules{{
    {TInputField::Wk, TRule::NotNegative, "a load cannot be negative", true},
    {TInputField::Ek, TRule::NotNegative, "a load cannot be negative", true},
    {TInputField::Gk, TRule::NotNegative, "a load cannot be negative", true},
    {TInputField::L, TRule::Positive, "a span must be positive", true},
    {TInputField::B, TRule::Positive, "the spacing must be positive", true},
    {TInputField::La, TRule::Positive, "a span must be positive", true},
    {TInputField::E, TRule::Positive, "the elastic modulus must be positive", true},
    {TInputField::f, TRule::Positive, "the strength must be positive", true},
    {TInputField::DeflLimitN, TRule::Positive, "the deflection limit must be positive", false},
    {TInputField::Ix, TRule::Positive, "a section value must be positive", false},
    {TInputField::Wx, TRule::Positive, "a section value must be positive", false},
    {TInputField::An, TRule::Positive, "a section value must be positive", false},
    {TInputField::GammaG, TRule::NotNegative, "a factor cannot be negative", true},
    {TInputField::GammaW, TRule::NotNegative, "a factor cannot be negative", true},
    {TInputField::GammaE, TRule::NotNegative, "a factor cannot be negative", true},
    {TInputField::PhiG, TRule::NotNegative, "a factor cannot be negative", true},
    {TInputField::PhiW, TRule::NotNegative, "a factor cannot be negative", true},
    {TInputField::PhiE, TRule::NotNegative, "a factor cannot be negative", true},
    {TInputField::GammaP, TRule::Positive, "the plastic development factor must be positive", true},
}};

// A negative zero is no negative value, and is not positive.
bool Breaks(TRule rule, double value) { return rule == TRule::NotNegative ? value < 0 : !(value > 0); }

// Gives, e.g., "Wk (风荷载标准值) = -50", with the value written in the separator given.
std::string Quantity(TInputField field, double value, std::string_view separator) {
    return InputFieldTitle(field) + " = " + NumberText(value, separator);
}

}  // namespace

std::vector<TInputWarning> PlausibilityWarnings(const TDesignData& data, TMechanicalModel model, TInputUse use,
                                                std::string_view separator) {
    const bool doubleSpan = model == TMechanicalModel::mmDoubleSpan;
    std::vector<TInputWarning> warnings;
    for (const TPlausibility& rule : kRules) {
        if (use == TInputUse::Preselect && !rule.preselectUses) continue;
        // La only matters under the double span; a simple beam with La = 0 gives no warning.
        if (rule.field == TInputField::La && !doubleSpan) continue;
        const double value = data.*InputFieldInfo(rule.field).member;
        // Each broken rule gives one warning: L = 0 fails Positive since !(0 > 0), giving "L
        // (立柱跨度) = 0: a span must be positive".
        if (Breaks(rule.rule, value))
            warnings.push_back({rule.field, Quantity(rule.field, value, separator) + ": " + std::string(rule.what)});
    }
    // The long span is what the short span leaves of the length; the sign of
    // L - La is that of the exact difference, so comparing is enough.
    if (doubleSpan && data.La > 0 && data.L > 0 && !(data.La < data.L))
        warnings.push_back({TInputField::La, Quantity(TInputField::La, data.La, separator) + " is not less than " +
                                                 Quantity(TInputField::L, data.L, separator) +
                                                 ": the long span Lb = L - La must be positive"});
    // Empty when every checked value passes, as with the initial texts.
    return warnings;
}

std::optional<TInputWarning> MaterialDefaultsWarning(const TWindowSettings& settings, const TFieldSource& window) {
    // With no material given, the window keeps its own values and there is nothing to report.
    if (!settings.material) return std::nullopt;
    const TMaterialChoice choice = ReadMaterialText(*settings.material, settings.materialEntry);
    // A preset grade supplies f, E and DeflLimitN itself, so no initial texts are left standing.
    if (MaterialPreset(choice.index) != nullptr) return std::nullopt;
    std::string defaults;
    // Listed in this order, f, DeflLimitN, E, whatever order the settings hold them in.
    for (const TInputField field : {TInputField::f, TInputField::DeflLimitN, TInputField::E}) {
        // A field counts as given when any settings entry names it; given fields are left out of
        // the list.
        const bool given = std::any_of(settings.fields.begin(), settings.fields.end(),
                                       [field](const auto& entry) { return entry.first == field; });
        if (given) continue;
        if (!defaults.empty()) defaults += ", ";
        // The window's text rather than a parsed value, so the user sees exactly what stays, e.g.
        // "E = 0.7E5".
        defaults += std::string(InputFieldInfo(field).symbol) + " = " + window.FieldText(field);
    }
    // With all three given, the missing presets change nothing.
    if (defaults.empty()) return std::nullopt;
    // The custom item is a known choice without values; any other text matches no grade at all.
    const std::string what = choice.index == kCustomMaterialIndex ? " has no preset values" : " is no preset grade";
    return TInputWarning{std::nullopt, "material \"" + choice.text + "\"" + what + "; the defaults used: " + defaults};
}

std::string JoinedWarnings(const std::vector<TInputWarning>& warnings) {
    std::string text;
    for (const TInputWarning& warning : warnings) {
        // The separator goes only between texts, so one warning gives its text alone and none
        // gives an empty string.
        if (!text.empty()) text += "; ";
        text += warning.text;
    }
    return text;
}

}  // namespace zantrel
