#include "memo_adapter.h"

#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextCursor>

namespace zantrel::ui {

void TMemoAdapter::Clear() { edit_.clear(); }

void TMemoAdapter::Append(std::string_view line) {
    edit_.appendPlainText(QString::fromUtf8(line.data(), static_cast<qsizetype>(line.size())));
    QTextCursor caret = edit_.textCursor();
    caret.movePosition(QTextCursor::End);
    edit_.setTextCursor(caret);  // also scrolls the caret into view
    // A long line before may have scrolled the memo sideways; where the new
    // line fits, show it from its beginning, with the caret still in view.
    QScrollBar* sideways = edit_.horizontalScrollBar();
    if (sideways->value() > 0 && edit_.cursorRect().right() + sideways->value() < edit_.viewport()->width())
        sideways->setValue(0);
}

}  // namespace zantrel::ui
