#include "memo_adapter.h"

#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextCursor>

#include <utility>

namespace zantrel::ui {

void TMemoAdapter::Clear() {
    if (updating_ > 0) {
        cleared_ = true;
        gathered_ = 0;
        text_.clear();
        return;
    }
    edit_.clear();
}

void TMemoAdapter::Append(std::string_view line) {
    const QString text = QString::fromUtf8(line.data(), static_cast<qsizetype>(line.size()));
    if (updating_ > 0) {
        if (gathered_++ > 0) text_ += QLatin1Char('\n');
        text_ += text;
        return;
    }
    edit_.appendPlainText(text);
    ShowCaret();
}

void TMemoAdapter::EndUpdate() {
    if (updating_ == 0 || --updating_ > 0) return;
    const bool cleared = std::exchange(cleared_, false);
    const int gathered = std::exchange(gathered_, 0);
    const QString text = std::exchange(text_, QString());
    if (cleared) {
        edit_.setPlainText(text);  // empty when nothing followed the Clear
        ShowCaret();
        // Lines appended one by one to an emptied memo keep it scrolled to
        // the bottom all the way.
        QScrollBar* vertical = edit_.verticalScrollBar();
        vertical->setValue(vertical->maximum());
    } else if (gathered > 0) {
        edit_.appendPlainText(text);  // stays at the bottom where it was there
        ShowCaret();
    }
}

void TMemoAdapter::ShowCaret() {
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
