#include "web_window.h"

#include <algorithm>
#include <exception>

#include "errors.h"
#include "material_completion.h"
#include "material_presets.h"
#include "window_rules.h"

namespace zantrel::web {

namespace {

// The length of a UTF-8 text in UTF-16 code units.
int Utf16Length(std::string_view text) {
    int units = 0;
    for (char ch : text) {
        const auto c = static_cast<unsigned char>(ch);
        if ((c & 0xC0) == 0x80) continue;  // continuation byte
        units += c >= 0xF0 ? 2 : 1;
    }
    return units;
}

}  // namespace

void TWebMemo::Clear() {
    cleared_ = true;
    appended_.clear();
}

void TWebMemo::Append(std::string_view line) { appended_.emplace_back(line); }

void TWebMemo::ForgetChanges() {
    cleared_ = false;
    appended_.clear();
}

TWebWindow::TWebWindow(std::string separator)
    : separator_(std::move(separator)),
      materialText_(kMaterialItems[kInitialMaterialIndex]),
      materialIndex_(kInitialMaterialIndex) {
    for (const auto& info : kInputFields)
        texts_[static_cast<std::size_t>(info.field)] = InitialFieldText(info.field, separator_);
    // The designed states: the simple beam, and the initial preset locking
    // the material properties.
    enabled_.fill(true);
    SetEnabled({TSwitchedControl::Label4, TSwitchedControl::Label5, TSwitchedControl::Edit4, TSwitchedControl::Edit5,
                TSwitchedControl::Label6, TSwitchedControl::Label20, TSwitchedControl::Edit19},
               false);
    SetEnabled({TSwitchedControl::Label9, TSwitchedControl::Edit9}, false);
    memo1_.Clear();
    memo1_.Append(kReportInitialText);
    memo2_.Clear();
    for (auto line : kPreselectionInitialLines) memo2_.Append(line);
    memo3_.Clear();
    memo3_.Append(kConclusionInitialText);
    session_.RestoreReferenceSeries();
}

std::string TWebWindow::FieldText(TInputField field) const { return texts_[static_cast<std::size_t>(field)]; }

void TWebWindow::SetFieldText(TInputField field, std::string text) {
    texts_[static_cast<std::size_t>(field)] = std::move(text);
}

void TWebWindow::TickCheckBox(int which, bool checked) {
    if (which == 2 && Enabled(TSwitchedControl::CheckBox2)) boxes_.determinate = checked;
    if (which == 3 && Enabled(TSwitchedControl::CheckBox3)) boxes_.onceIndeterminate = checked;
}

void TWebWindow::SelectModel(TMechanicalModel model) {
    if (model == model_) return;
    model_ = model;
    RadioGroup1Click();
}

void TWebWindow::PickMaterial(int index) {
    if (index < -1 || index >= static_cast<int>(kMaterialItems.size())) return;
    const std::string text = index < 0 ? materialText_ : std::string(kMaterialItems[static_cast<std::size_t>(index)]);
    completionStart_ = -1;
    if (index == materialIndex_ && text == materialText_) return;
    materialIndex_ = index;
    materialText_ = text;
    ComboBox1Change();
}

void TWebWindow::StepMaterial(int step) {
    const int index = materialIndex_ + (step < 0 ? -1 : 1);
    if (index >= 0 && index < static_cast<int>(kMaterialItems.size())) PickMaterial(index);
}

void TWebWindow::EditMaterial(std::string text, bool typing) {
    completionStart_ = -1;
    materialIndex_ = -1;
    if (typing) {
        TMaterialChoice choice = CompleteMaterialText(text);
        if (choice.index >= 0) completionStart_ = Utf16Length(text);
        materialIndex_ = choice.index;
        text = std::move(choice.text);
    }
    materialText_ = std::move(text);
    ComboBox1Change();
}

void TWebWindow::SetMaterialText(std::string text) {
    // A whole text: only an item's exact text selects it.
    const auto item = std::find(kMaterialItems.begin(), kMaterialItems.end(), text);
    if (item != kMaterialItems.end()) {
        PickMaterial(static_cast<int>(item - kMaterialItems.begin()));
    } else {
        EditMaterial(std::move(text), false);
    }
}

void TWebWindow::ComboBox1Change() {
    if (const auto presets = MaterialPresetTexts(materialIndex_))
        for (const auto& [field, text] : *presets) SetFieldText(field, WithSeparator(text, separator_));
    SetEnabled({TSwitchedControl::Label4, TSwitchedControl::Label5, TSwitchedControl::Edit4, TSwitchedControl::Edit5,
                TSwitchedControl::Label6, TSwitchedControl::Label20, TSwitchedControl::Edit19},
               MaterialPropertiesEditable(materialIndex_));
}

void TWebWindow::RadioGroup1Click() {
    const TModelSwitch rules = ModelSwitch(model_);
    SetEnabled({TSwitchedControl::Label9, TSwitchedControl::Edit9}, rules.shortSpanEnabled);
    SetEnabled({TSwitchedControl::CheckBox2, TSwitchedControl::CheckBox3}, rules.multiSpanBoxesEnabled);
    if (rules.clearMultiSpanBoxes) boxes_ = {};
    SetEnabled({TSwitchedControl::Label21, TSwitchedControl::Label22}, rules.multiSpanBoxesEnabled);
    memo3Align_ = rules.conclusionFillsPanel ? TMemo3Align::alClient : TMemo3Align::alTop;
}

void TWebWindow::SetEnabled(std::initializer_list<TSwitchedControl> controls, bool enabled) {
    for (auto control : controls) enabled_[static_cast<std::size_t>(control)] = enabled;
}

// The check boxes follow the suggestion once the conclusion stands; an error
// is kept as the error box's text.
void TWebWindow::Calculate() {
    error_.clear();
    const TCalculationResult result = session_.Calculate(*this, model_);
    if (result.error) {
        error_ = ErrorBoxText(result.error->message);
        return;
    }
    if (const auto boxes = SuggestionBoxes(result.outcome.suggestion)) boxes_ = *boxes;
}

void TWebWindow::Preselect() {
    error_.clear();
    try {
        session_.Preselect(*this, model_);
    } catch (const ECalculationError& error) {
        error_ = ErrorBoxText(error.Message());
    }
}

const TWebMemo& TWebWindow::WebMemo(int which) const {
    if (which == 1) return memo1_;
    if (which == 2) return memo2_;
    return memo3_;
}

void TWebWindow::ForgetChanges() {
    memo1_.ForgetChanges();
    memo2_.ForgetChanges();
    memo3_.ForgetChanges();
    error_.clear();
}

}  // namespace zantrel::web
