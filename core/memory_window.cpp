#include "memory_window.h"

#include "material_completion.h"
#include "window_rules.h"

namespace zantrel {

TMemoryWindow::TMemoryWindow(std::string separator)
    : separator_(std::move(separator)),
      report_({std::string(kReportInitialText)}),
      conclusion_({std::string(kConclusionInitialText)}) {
    ResetInputs();
    for (auto line : kPreselectionInitialLines) preselection_.Append(line);
}

void TMemoryWindow::ResetInputs() {
    for (const auto& info : kInputFields) Text(info.field) = InitialFieldText(info.field, separator_);
    materialText_ = kMaterialItems[kInitialMaterialIndex];
    materialIndex_ = kInitialMaterialIndex;
}

std::string TMemoryWindow::FieldText(TInputField field) const { return texts_.at(static_cast<std::size_t>(field)); }

void TMemoryWindow::SelectModel(TMechanicalModel model) {
    if (model == model_) return;
    model_ = model;
    if (ModelSwitch(model).clearMultiSpanBoxes) boxes_ = {};
}

void TMemoryWindow::SetMaterialText(std::string text) {
    TMaterialChoice choice = CompleteMaterialText(text);
    materialText_ = std::move(choice.text);
    materialIndex_ = choice.index;
    if (const auto presets = MaterialPresetTexts(materialIndex_))
        for (const auto& [field, presetText] : *presets) Text(field) = WithSeparator(presetText, separator_);
}

TCalculationResult TMemoryWindow::Calculate(TDesignSession& session) {
    TCalculationResult result = session.Calculate(*this, model_);
    if (!result.error)
        if (const auto boxes = SuggestionBoxes(result.outcome.suggestion)) boxes_ = *boxes;
    return result;
}

}  // namespace zantrel
