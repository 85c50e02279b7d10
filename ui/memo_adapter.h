#pragma once
// A memo of the window as the commands see it: the two memo operations on a
// plain-text box.

#include <string_view>

#include "memo.h"

class QPlainTextEdit;

namespace zantrel::ui {

class TMemoAdapter : public TMemo {
public:
    explicit TMemoAdapter(QPlainTextEdit& edit) : edit_(edit) {}

    // Removes all lines.
    void Clear() override;
    // Appends one line at the end, puts the caret behind it and scrolls it
    // into view.
    void Append(std::string_view line) override;

private:
    QPlainTextEdit& edit_;
};

}  // namespace zantrel::ui
