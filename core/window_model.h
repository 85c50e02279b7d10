#pragma once
// The window's inputs and switches, for every front end that shows them: the
// desktop window forwards its user's events here and shows the result, the
// web engine serialises it for the page, and the tool sets it as a user
// would. It holds the nineteen field texts, the model, the material item and
// text, the two multi-span check boxes, and applies the switch rules once:
//
//   the model switch     to the double span: La enabled, the check boxes
//                        cleared and disabled, the conclusion filling its
//                        panel; to the simple beam the reverse, the boxes
//                        left cleared
//   the material switch  a preset grade writes its f, DeflLimitN and E texts;
//                        E, f and the deflection limit are editable only
//                        with "自定义" selected
//
// It also keeps the extra inputs: the continuous mullion's storeys, the
// load helper's site while Wk and Ek hold what it wrote, the section's source
// while Ix, Wx and An hold what was applied from it. A field edited by hand
// drops what wrote it (EditFieldText).
//
// The memos are the front end's own.

#include <array>
#include <string>
#include <string_view>

#include "calculation_outcome.h"
#include "design_data.h"
#include "extra_inputs.h"
#include "input_fields.h"
#include "window_settings.h"
#include "window_texts.h"

namespace zantrel {

// The groups of controls whose enabled state the switches set.
enum class TWindowGroup {
    MaterialProperties,   // E, f and the deflection limit, with their labels
    ShortSpan,            // La and its label
    MultiSpanSuggestion,  // the two check boxes and the labels below them
};
inline constexpr std::array<TWindowGroup, 3> kWindowGroups = {TWindowGroup::MaterialProperties, TWindowGroup::ShortSpan,
                                                              TWindowGroup::MultiSpanSuggestion};

// Where the conclusion memo stands in its panel: along its top at its own
// height, above the check boxes, or filling the panel over them.
enum class TConclusionPlacement { AlongTop, FillsPanel };

class TWindowModel {
public:
    // The window as it starts: the initial texts written with the separator,
    // the simple beam, the initial material item.
    explicit TWindowModel(std::string separator = std::string(kDefaultDecimalSeparator));

    const std::string& FieldText(TInputField field) const { return texts_[Index(field)]; }
    // A text put into a field by the program (a switch, a project, a command
    // line): the extra inputs stay.
    void SetFieldText(TInputField field, std::string text) { texts_[Index(field)] = std::move(text); }
    // A text the user typed or pasted into a field: Wk or Ek drops the site,
    // Ix, Wx or An the section's source, when the text changes.
    void EditFieldText(TInputField field, std::string text);
    const std::string& DecimalSeparator() const { return separator_; }
    // The separator the texts a switch writes from now on are written with.
    void SetDecimalSeparator(std::string separator) { separator_ = std::move(separator); }

    // Every field back to its initial text and the material back to its
    // initial item, the site and the section's source dropped; the model, the
    // check boxes and the chain's storeys stay.
    void ResetInputs();

    const TExtraInputs& Extras() const { return extras_; }
    void SetExtras(TExtraInputs extras) { extras_ = std::move(extras); }
    // The continuous mullion's storeys, heights and joint, or none.
    void SetChain(std::optional<TChainTexts> chain) { extras_.chain = std::move(chain); }
    // The load helper's "应用": Wk and Ek written, the site kept with them.
    void ApplySiteLoads(TSiteLoadTexts site, std::string WkText, std::string EkText);
    // The section dialog's "应用": Ix, Wx and An written, the source kept.
    void ApplySection(TSectionSource source, std::string IxText, std::string WxText, std::string AnText);

    TMechanicalModel Model() const { return model_; }
    // A model item chosen; the model switch runs when the model changes.
    void SelectModel(TMechanicalModel model);

    int MaterialIndex() const { return materialIndex_; }
    const std::string& MaterialText() const { return materialText_; }
    // A text typed into the box: completed to the first item that begins
    // with it and that item selected ("q" -> "q235(壁厚≤16)"), else no item
    // and the text as typed. The material switch runs.
    void TypeMaterial(std::string_view text);
    // A text put into the box whole, as a project opens: an item's exact text
    // selects that item, any other text stands with no item selected ("Q"
    // stays "Q"). The material switch runs.
    void PutMaterial(std::string_view text);
    // An item picked from the list, or -1 for none (the text stays); the
    // material switch runs when the item or the text changes.
    void PickMaterial(int index);
    // An edit of the box's field that is no typing (Backspace, Delete, cut,
    // paste): no item, the text as it stands. The material switch runs.
    void EditMaterial(std::string text);
    // The box as the user left it, when the box itself has completed the
    // typing: the item and the text it shows. The material switch runs.
    void ShowMaterial(int index, std::string text);

    bool Enabled(TWindowGroup group) const;

    TMultiSpanBoxes MultiSpanBoxes() const { return boxes_; }
    // The user ticks or clears the check boxes; disabled boxes do not change.
    void TickMultiSpanBoxes(TMultiSpanBoxes boxes);
    // After a Calculate: the boxes follow the suggestion its conclusion made;
    // an error or no suggestion leaves them.
    void FollowSuggestion(const TCalculationResult& result);

    TConclusionPlacement ConclusionPlacement() const;

private:
    static std::size_t Index(TInputField field) { return static_cast<std::size_t>(field); }
    void SetMaterial(TMaterialChoice choice);

    std::string separator_;
    std::array<std::string, kInputFields.size()> texts_;  // by field, in the order of kInputFields
    std::string materialText_;
    int materialIndex_;
    TMechanicalModel model_ = TMechanicalModel::mmSimpleBeam;
    TMultiSpanBoxes boxes_;
    TExtraInputs extras_;
};

}  // namespace zantrel
