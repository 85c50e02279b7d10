#pragma once
// The window's memo control: a plain-text box the user may edit, select and
// copy from, with the toolkit's own editing keys and context menu.
//
// Pasting (Ctrl+V, Shift+Insert, the context menu, the middle button, a drop)
// inserts the plain text that the clipboard holds, and nothing when it holds
// none:
//   clipboard "1.5\n2"            -> "1.5", a line break, "2" at the caret
//   clipboard HTML "<b>σ</b>" with the text "σ" -> "σ", unformatted
//   clipboard empty, image only   -> the memo stays as it was
// Qt 6.4's own paste reads the first of the clipboard's formats without asking
// whether there is one, and an empty clipboard (no program owns it, as after a
// fresh login on X11) then ends the program.
//
// A memo that wraps its lines wraps them anywhere, not at word boundaries,
// from the first paste that makes it hold more than 16,384 characters: the
// toolkit's search for a word boundary takes time that grows with the square
// of an unbroken line's length (a pasted megabyte would take minutes).

#include <QList>
#include <QPlainTextEdit>

class QAction;
class QContextMenuEvent;
class QMimeData;

namespace zantrel::ui {

class TMemoEdit : public QPlainTextEdit {
    Q_OBJECT

public:
    using QPlainTextEdit::QPlainTextEdit;

    // Adds a command of the program's own to the context menu, below the
    // toolkit's editing commands and a separator, in the order added. The
    // memo does not take ownership.
    void AddContextAction(QAction* action);

protected:
    void insertFromMimeData(const QMimeData* source) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    QList<QAction*> contextActions_;
};

}  // namespace zantrel::ui
