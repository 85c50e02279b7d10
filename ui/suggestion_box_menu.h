#pragma once
// The multi-span suggestion boxes' own context menu: while a box is ticked
// it offers "多跨铰接连续梁…", which opens the chain window with the box's
// model selected (the determinate chain for the first box, the once
// indeterminate for the second). A box that is not ticked shows no menu.

#include <memory>

class QCheckBox;
class QMenu;

namespace zantrel::ui {

class TForm1;

// Gives both boxes of the main window their menu.
void OfferChainOnSuggestionBoxes(TForm1& form);

// The menu the box shows now: the command while it is ticked, else empty.
std::unique_ptr<QMenu> SuggestionBoxMenu(TForm1& form, QCheckBox& box);

}  // namespace zantrel::ui
