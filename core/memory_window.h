#pragma once
// The window's state held in memory: what a user of the window sees and sets,
// for the command-line tool, the benchmarks and the tests. The model and
// material switches act on it as the radio group and the combo box do.

#include <array>
#include <string>

#include "command_view.h"
#include "design_data.h"
#include "design_session.h"
#include "material_presets.h"
#include "window_settings.h"
#include "window_texts.h"

namespace zantrel {

class TMemoryWindow : public TCommandView, public TSettableWindow {
public:
    // Fields at their initial texts, written with the given separator.
    explicit TMemoryWindow(std::string separator = std::string(kDefaultDecimalSeparator));

    std::string FieldText(TInputField field) const override;
    std::string DecimalSeparator() const override { return separator_; }
    std::string MaterialText() const override { return materialText_; }
    TStringMemo& Report() override { return report_; }
    TStringMemo& Preselection() override { return preselection_; }
    TStringMemo& Conclusion() override { return conclusion_; }

    void SetFieldText(TInputField field, std::string text) override { Text(field) = std::move(text); }
    // Every field back to its initial text and the material back to its
    // initial item; the model, the memos and the check boxes stay.
    void ResetInputs();

    // The two multi-span check boxes.
    TMultiSpanBoxes MultiSpanBoxes() const { return boxes_; }
    void SetMultiSpanBoxes(TMultiSpanBoxes boxes) { boxes_ = boxes; }

    TMechanicalModel Model() const { return model_; }
    // Selects a model item; a change of model does what the model switch
    // does (to the double span: both check boxes cleared).
    void SelectModel(TMechanicalModel model) override;

    int MaterialIndex() const { return materialIndex_; }
    // Types a text into the material combo box: it is completed to the first
    // item that begins with it (letter case ignored), which is selected and,
    // for a preset, writes its three texts into E, f and the deflection limit;
    // a text no item begins with selects no item and writes nothing.
    void SetMaterialText(std::string text) override;

    // The buttons, on the session's record. Calculate sets the check boxes
    // from the suggestion it finds and returns what it found; an error is in
    // the result, not raised.
    TCalculationResult Calculate(TDesignSession& session);
    void Preselect(TDesignSession& session) { session.Preselect(*this, model_); }

private:
    std::string& Text(TInputField field) { return texts_[static_cast<std::size_t>(field)]; }

    std::string separator_;
    std::array<std::string, kInputFields.size()> texts_;  // by field, in the order of kInputFields
    std::string materialText_;
    int materialIndex_ = kInitialMaterialIndex;
    TMechanicalModel model_ = TMechanicalModel::mmSimpleBeam;
    TStringMemo report_, preselection_, conclusion_;
    TMultiSpanBoxes boxes_;
};

}  // namespace zantrel
