#include "memo_edit.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QMenu>
#include <QMimeData>
#include <QTextDocument>

namespace zantrel::ui {

namespace {

constexpr int kLongestWordWrappedText = 16384;

}  // namespace

void TMemoEdit::AddContextAction(QAction* action) { contextActions_.append(action); }

// Hands the toolkit a copy that holds the plain text alone, so that it never
// meets an empty format list (nor reads markdown or HTML into a plain memo).
void TMemoEdit::insertFromMimeData(const QMimeData* source) {
    if (!source || !source->hasText()) return;
    QMimeData plain;
    plain.setText(source->text());
    if (lineWrapMode() != NoWrap && document()->characterCount() + plain.text().size() > kLongestWordWrappedText)
        setWordWrapMode(QTextOption::WrapAnywhere);
    QPlainTextEdit::insertFromMimeData(&plain);
}

void TMemoEdit::contextMenuEvent(QContextMenuEvent* event) {
    QMenu* menu = createStandardContextMenu(event->pos());
    if (!contextActions_.isEmpty()) {
        menu->addSeparator();
        menu->addActions(contextActions_);
    }
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(event->globalPos());
}

}  // namespace zantrel::ui
