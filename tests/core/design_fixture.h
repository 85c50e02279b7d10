#pragma once
// The window's input fields held in memory, starting from their initial
// texts, with a chainable setter for the cases of a test.

#include <string>

#include "memory_window.h"

namespace zantrel::test {

class TTextFields : public TMemoryWindow {
public:
    using TMemoryWindow::TMemoryWindow;
    TTextFields& Set(TInputField field, std::string text) {
        SetFieldText(field, std::move(text));
        return *this;
    }
};

}  // namespace zantrel::test
