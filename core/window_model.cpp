/*
 * Implements the window model's entry points. Every material change goes through SetMaterial, so a
 * preset's texts are written in one place. Hand edits go through EditFieldText, which can drop an
 * extra input, while the apply methods write through SetFieldText and then store their source.
 * SelectModel, TickMultiSpanBoxes and FollowSuggestion consult ModelSwitch and SuggestionBoxes to
 * decide what happens to the check boxes.
 */
#include "window_model.h"

#include "input_fields.h"
#include "material_presets.h"
#include "window_rules.h"

namespace zantrel {

TWindowModel::TWindowModel(std::string separator)
    : separator_(std::move(separator)), materialIndex_(kInitialMaterialIndex) {
    // Runs after separator_ is set in the initialiser list, because the initial texts are written
    // with it.
    ResetInputs();
}

void TWindowModel::ResetInputs() {
    // written over the texts' own buffers: a reset allocates nothing
    for (const auto& info : kInputFields) AssignWithSeparator(texts_[Index(info.field)], info.initialText, separator_);
    materialText_ = kMaterialItems[kInitialMaterialIndex];
    materialIndex_ = kInitialMaterialIndex;
    extras_.siteLoads.reset();
    extras_.section.reset();
}

void TWindowModel::EditFieldText(TInputField field, std::string text) {
    std::string& current = texts_[Index(field)];
    // An unchanged text returns early, so retyping the value already shown keeps the site or the
    // section's source.
    if (current == text) return;
    current = std::move(text);
    // DropExtrasWrittenOver chooses by field which extra input the hand edit no longer matches.
    DropExtrasWrittenOver(extras_, field);
}

void TWindowModel::ApplySiteLoads(TSiteLoadTexts site, std::string WkText, std::string EkText) {
    // Written as program texts, so no extra input is dropped; the site is stored once its fields
    // are in place.
    SetFieldText(TInputField::Wk, std::move(WkText));
    SetFieldText(TInputField::Ek, std::move(EkText));
    extras_.siteLoads = std::move(site);
}

void TWindowModel::ApplySection(TSectionSource source, std::string IxText, std::string WxText, std::string AnText) {
    // As with the site loads, the fields come first and the source is stored last.
    SetFieldText(TInputField::Ix, std::move(IxText));
    SetFieldText(TInputField::Wx, std::move(WxText));
    SetFieldText(TInputField::An, std::move(AnText));
    extras_.section = std::move(source);
}

void TWindowModel::SelectModel(TMechanicalModel model) {
    if (model == model_) return;
    model_ = model;
    // Only the double span has clearMultiSpanBoxes set, so returning to the simple beam leaves the
    // boxes as they were, which is cleared.
    if (ModelSwitch(model).clearMultiSpanBoxes) boxes_ = {};
}

void TWindowModel::TypeMaterial(std::string_view text) { SetMaterial(CompleteMaterialText(text)); }

void TWindowModel::PutMaterial(std::string_view text) { SetMaterial(WholeMaterialText(text)); }

void TWindowModel::PickMaterial(int index) {
    // An index below -1 or past the last item is ignored and changes nothing.
    if (index < -1 || index >= static_cast<int>(kMaterialItems.size())) return;
    // -1 keeps the text as it stands and only deselects the item.
    std::string text = index < 0 ? materialText_ : std::string(kMaterialItems[static_cast<std::size_t>(index)]);
    // Picking the same item with the same text again skips the switch, so the preset is not
    // written over f, DeflLimitN and E a second time.
    if (index == materialIndex_ && text == materialText_) return;
    SetMaterial({index, std::move(text)});
}

void TWindowModel::EditMaterial(std::string text) { SetMaterial({-1, std::move(text)}); }

void TWindowModel::ShowMaterial(int index, std::string text) { SetMaterial({index, std::move(text)}); }

// The material switch.
void TWindowModel::SetMaterial(TMaterialChoice choice) {
    materialIndex_ = choice.index;
    materialText_ = std::move(choice.text);
    // A preset item overwrites its three fields, converted to the current separator; "自定义" and no
    // item write nothing, so those fields keep their texts.
    if (const auto presets = MaterialPresetTexts(materialIndex_))
        for (const auto& [field, text] : *presets) texts_[Index(field)] = WithSeparator(text, separator_);
}

bool TWindowModel::Enabled(TWindowGroup group) const {
    switch (group) {
    case TWindowGroup::MaterialProperties: return MaterialPropertiesEditable(materialIndex_);
    case TWindowGroup::ShortSpan: return ModelSwitch(model_).shortSpanEnabled;
    case TWindowGroup::MultiSpanSuggestion: return ModelSwitch(model_).multiSpanBoxesEnabled;
    }
    // Reached only for a group value outside the enumeration.
    return true;
}

void TWindowModel::TickMultiSpanBoxes(TMultiSpanBoxes boxes) {
    // While the double span is selected the boxes are disabled, and ticks are ignored.
    if (Enabled(TWindowGroup::MultiSpanSuggestion)) boxes_ = boxes;
}

void TWindowModel::FollowSuggestion(const TCalculationResult& result) {
    if (result.error) return;
    // None yields no boxes and leaves them; NoModelFits yields both boxes cleared.
    if (const auto boxes = SuggestionBoxes(result.outcome.suggestion)) boxes_ = *boxes;
}

TConclusionPlacement TWindowModel::ConclusionPlacement() const {
    return ModelSwitch(model_).conclusionFillsPanel ? TConclusionPlacement::FillsPanel : TConclusionPlacement::AlongTop;
}

}  // namespace zantrel
