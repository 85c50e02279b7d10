/*
 * Turns the model and the material item into the rules the window model applies: a fixed switch
 * for each model, a preset's three texts, and initial texts written with a chosen separator.
 */
#include "window_rules.h"

#include "input_fields.h"
#include "material_presets.h"

namespace zantrel {

TModelSwitch ModelSwitch(TMechanicalModel model) {
    // The fields in order: shortSpanEnabled, multiSpanBoxesEnabled, clearMultiSpanBoxes,
    // conclusionFillsPanel.
    if (model == TMechanicalModel::mmDoubleSpan) return {true, false, true, true};
    return {false, true, false, false};
}

std::optional<std::array<TPresetText, 3>> MaterialPresetTexts(int materialIndex) {
    const TMaterialPreset* preset = MaterialPreset(materialIndex);
    if (preset == nullptr) return std::nullopt;
    return std::array<TPresetText, 3>{
        {{TInputField::f, preset->f}, {TInputField::DeflLimitN, preset->deflLimitN}, {TInputField::E, preset->E}}};
}

bool MaterialPropertiesEditable(int materialIndex) { return materialIndex == kCustomMaterialIndex; }

std::string InitialFieldText(TInputField field, std::string_view separator) {
    return WithSeparator(InputFieldInfo(field).initialText, separator);
}

}  // namespace zantrel
