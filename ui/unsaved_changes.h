#pragma once
// The question every document program asks before changes would be lost:
// when the window closes or another project opens while the inputs or the
// title block differ from the project last opened or saved (or, with none,
// from the window's initial inputs).

class QString;
class QWidget;

namespace zantrel::ui {

enum class TUnsavedAnswer { Save, Discard, Cancel };

// The box's object name, for whoever answers it in tests.
inline constexpr const char* kUnsavedChangesBoxName = "UnsavedChangesBox";

// "项目“立柱A.zantrel”已修改。是否保存修改？" (or "当前项目已修改。…" for
// a project never saved) with 保存, 不保存 and 取消; Esc and closing the box
// answer 取消.
TUnsavedAnswer AskAboutUnsavedChanges(QWidget* parent, const QString& projectName);

}  // namespace zantrel::ui
