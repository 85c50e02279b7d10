#pragma once
// Names for assistive technology: every control that takes the focus has a
// name of its own, the group's caption with the field's label where labels
// repeat ("分项系数 自重荷载", "组合系数 自重荷载"), the memos by what they hold.

namespace zantrel::ui {

class TForm1;

void NameControlsForAssistiveTechnology(TForm1& form);

}  // namespace zantrel::ui
