#pragma once
// What a user sets in a window before pressing a button: the model, the
// material and field texts. The ground a saved set of inputs stands on.

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "design_data.h"
#include "extra_inputs.h"
#include "input_field.h"
#include "material_completion.h"

namespace zantrel {

class TWindowModel;

// Anything left out stays as the window holds it. The material is typed
// (completed to the first item that begins with it) unless it is put whole,
// as opening a project puts it.
struct TWindowSettings {
    std::optional<TMechanicalModel> model;
    std::optional<std::string> material;
    std::vector<std::pair<TInputField, std::string>> fields;
    TMaterialEntry materialEntry = TMaterialEntry::Typed;
    // The extra inputs in place of the window's, as a project opens; left
    // out, the window keeps its own.
    std::optional<TExtraInputs> extras = std::nullopt;
};

// The model switch when the model differs (to the double span: both check
// boxes cleared), then the material (a preset grade writes its f, DeflLimitN
// and E texts), then the field texts, so that given fields win over a preset,
// then the extra inputs.
void ApplySettings(TWindowModel& window, const TWindowSettings& settings);

}  // namespace zantrel
