#pragma once
// What the window's switches do, as rules the window model (window_model.h)
// applies for every front end.

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "design_data.h"
#include "input_field.h"

namespace zantrel {

// What selecting a model does to the controls below it.
struct TModelSwitch {
    bool shortSpanEnabled;       // La and its label: only the double span has a short span
    bool multiSpanBoxesEnabled;  // the two suggestion check boxes and their labels
    bool clearMultiSpanBoxes;    // both boxes cleared on the way to the double span
    bool conclusionFillsPanel;   // the conclusion covers the boxes (else along the top at its own height)
};

// Simple beam: {false, true, false, false}; double span: {true, false, true, true}.
TModelSwitch ModelSwitch(TMechanicalModel model);

// One text a preset writes into a field, with "." as separator.
struct TPresetText {
    TInputField field;
    std::string_view text;
};

// The texts a material item writes, in the order f, DeflLimitN, E
// ("Q235(壁厚≤16)": 215.0, 250, 2.06E5); nothing for "自定义" and for no item (-1).
std::optional<std::array<TPresetText, 3>> MaterialPresetTexts(int materialIndex);

// E, f and the deflection limit can be edited only with "自定义" selected.
bool MaterialPropertiesEditable(int materialIndex);

// The text a field starts with, written with the given separator
// (E with ",": "0,7E5").
std::string InitialFieldText(TInputField field, std::string_view separator);

}  // namespace zantrel
