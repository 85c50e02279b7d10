#pragma once
// What a user sets in a window before pressing a button: the model, the
// material and field texts. The ground a saved set of inputs stands on.

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "design_data.h"
#include "input_field.h"

namespace zantrel {

// A window whose switches and fields can be set as a user sets them.
class TSettableWindow {
public:
    virtual ~TSettableWindow() = default;
    // Selects a model; a change of model does what the model switch does.
    virtual void SelectModel(TMechanicalModel model) = 0;
    // Types a text into the material box, which completes it to the first
    // item that begins with it (letter case ignored); a preset writes its texts.
    virtual void SetMaterialText(std::string text) = 0;
    virtual void SetFieldText(TInputField field, std::string text) = 0;
};

// Anything left out stays as the window holds it.
struct TWindowSettings {
    std::optional<TMechanicalModel> model;
    std::optional<std::string> material;
    std::vector<std::pair<TInputField, std::string>> fields;
};

// The model switch when the model differs (to the double span: both check
// boxes cleared), then the material (a preset grade writes its f, DeflLimitN
// and E texts), then the field texts, so that given fields win over a preset.
void ApplySettings(TSettableWindow& window, const TWindowSettings& settings);

}  // namespace zantrel
