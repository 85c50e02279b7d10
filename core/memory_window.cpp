#include "memory_window.h"

#include "window_texts.h"

namespace zantrel {

TMemoryWindow::TMemoryWindow(std::string separator)
    : separator_(std::move(separator)),
      memo1_({std::string(kMemo1InitialText)}),
      memo3_({std::string(kMemo3InitialText)}) {
    ResetInputs();
    for (auto line : kMemo2InitialLines) memo2_.Append(line);
}

void TMemoryWindow::ResetInputs() {
    for (const auto& info : kInputFields) texts_[info.field] = WithSeparator(info.initialText, separator_);
    materialText_ = kMaterialItems[kInitialMaterialIndex];
    materialIndex_ = kInitialMaterialIndex;
}

std::string TMemoryWindow::FieldText(TInputField field) const { return texts_.at(field); }

void TMemoryWindow::SelectModel(TMechanicalModel model) {
    if (model == model_) return;
    model_ = model;
    if (model == TMechanicalModel::mmDoubleSpan) {
        checkBox2_ = false;
        checkBox3_ = false;
    }
}

void TMemoryWindow::SetMaterialText(std::string text) {
    const auto index = zantrel::MaterialIndex(text);
    materialText_ = std::move(text);
    materialIndex_ = index.value_or(-1);
    if (const TMaterialPreset* preset = MaterialPreset(materialIndex_)) {
        texts_[TInputField::f] = WithSeparator(preset->f, separator_);
        texts_[TInputField::DeflLimitN] = WithSeparator(preset->deflLimitN, separator_);
        texts_[TInputField::E] = WithSeparator(preset->E, separator_);
    }
}

}  // namespace zantrel
