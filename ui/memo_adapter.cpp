#include "memo_adapter.h"

#include <QPlainTextEdit>
#include <QTextCursor>

namespace zantrel::ui {

void TMemoAdapter::Clear() { edit_.clear(); }

void TMemoAdapter::Append(std::string_view line) {
    edit_.appendPlainText(QString::fromUtf8(line.data(), static_cast<qsizetype>(line.size())));
    QTextCursor caret = edit_.textCursor();
    caret.movePosition(QTextCursor::End);
    edit_.setTextCursor(caret);  // also scrolls the caret into view
}

}  // namespace zantrel::ui
