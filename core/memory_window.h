#pragma once
// The window's state held in memory: what a user of the window sees and sets,
// for the command-line tool, the benchmarks and the tests. The model and
// material switches act on it as the radio group and the combo box do.

#include <map>
#include <string>

#include "command_view.h"
#include "design_data.h"
#include "design_session.h"
#include "material_presets.h"

namespace zantrel {

class TMemoryWindow : public TCommandView {
public:
    // Fields at their initial texts, written with the given separator.
    explicit TMemoryWindow(std::string separator = std::string(kDefaultDecimalSeparator));

    std::string FieldText(TInputField field) const override;
    std::string DecimalSeparator() const override { return separator_; }
    std::string MaterialText() const override { return materialText_; }
    TStringMemo& Memo1() override { return memo1_; }
    TStringMemo& Memo2() override { return memo2_; }
    TStringMemo& Memo3() override { return memo3_; }
    void SetCheckBox2(bool checked) override { checkBox2_ = checked; }
    void SetCheckBox3(bool checked) override { checkBox3_ = checked; }

    void SetFieldText(TInputField field, std::string text) { texts_[field] = std::move(text); }
    // Every field back to its initial text and the material back to its
    // initial item; the model, the memos and the check boxes stay.
    void ResetInputs();
    bool CheckBox2() const { return checkBox2_; }
    bool CheckBox3() const { return checkBox3_; }

    TMechanicalModel Model() const { return model_; }
    // Selects a model item; a change of model does what the radio group's
    // handler does (to the double span: both check boxes cleared).
    void SelectModel(TMechanicalModel model);

    int MaterialIndex() const { return materialIndex_; }
    // Puts a text into the material combo box: an item's text selects that
    // item and, for a preset, writes its three texts into E, f and the
    // deflection limit; any other text selects no item and writes nothing.
    void SetMaterialText(std::string text);

    // The buttons, on the session's record.
    TCalculationOutcome Calculate(TDesignSession& session) { return session.Calculate(*this, model_); }
    void Preselect(TDesignSession& session) { session.Preselect(*this, model_); }

private:
    std::string separator_;
    std::map<TInputField, std::string> texts_;
    std::string materialText_;
    int materialIndex_ = kInitialMaterialIndex;
    TMechanicalModel model_ = TMechanicalModel::mmSimpleBeam;
    TStringMemo memo1_, memo2_, memo3_;
    bool checkBox2_ = false, checkBox3_ = false;
};

}  // namespace zantrel
