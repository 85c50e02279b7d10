#pragma once
// A memo of the window as the commands see it: the two memo operations on a
// plain-text box.

#include <string_view>

#include <QString>

#include "memo.h"

class QPlainTextEdit;

namespace zantrel::ui {

class TMemoAdapter : public TMemo {
public:
    explicit TMemoAdapter(QPlainTextEdit& edit) : edit_(edit) {}

    // Removes all lines.
    void Clear() override;
    // Appends one line at the end, puts the caret behind it and scrolls it
    // into view; a line that fits the memo is shown from its beginning.
    void Append(std::string_view line) override;

    // Between the two, Clear and Append only gather the lines; EndUpdate
    // puts them into the box in one change, so that they are laid out and
    // painted once instead of once a line (a report: 70 lines). The box ends
    // as the same calls made one by one leave it: the caret behind the last
    // line, scrolled to the bottom, the last line shown from its beginning
    // where it fits. (Where two lines in a row are wider than the box, the
    // sideways offset may differ: one by one the caret of the second can be
    // in view already; held, it is brought into view once.) Nested pairs
    // count; the outermost EndUpdate shows the lines.
    void BeginUpdate() { ++updating_; }
    void EndUpdate();

private:
    void ShowCaret();

    QPlainTextEdit& edit_;
    int updating_ = 0;
    bool cleared_ = false;  // since BeginUpdate
    int gathered_ = 0;      // lines since BeginUpdate
    QString text_;          // those lines, joined by line ends
};

// Holds the memos' showing back for one command: BeginUpdate on each memo
// when made, EndUpdate on each when it ends, however the command ends.
class TMemoUpdate {
public:
    TMemoUpdate(TMemoAdapter& a, TMemoAdapter& b, TMemoAdapter& c) : memos_{&a, &b, &c} {
        for (TMemoAdapter* memo : memos_) memo->BeginUpdate();
    }
    ~TMemoUpdate() {
        for (TMemoAdapter* memo : memos_) memo->EndUpdate();
    }
    TMemoUpdate(const TMemoUpdate&) = delete;
    TMemoUpdate& operator=(const TMemoUpdate&) = delete;

private:
    TMemoAdapter* memos_[3];
};

}  // namespace zantrel::ui
