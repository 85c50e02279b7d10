#pragma once
// A field source holding texts by symbol, starting from the window's initial
// texts.

#include <map>
#include <string>

#include "input_fields.h"

namespace zantrel::test {

class TTextFields : public TFieldSource {
public:
    TTextFields() {
        for (const auto& info : kInputFields) texts_[info.field] = std::string(info.initialText);
    }
    TTextFields& Set(TInputField field, std::string text) {
        texts_[field] = std::move(text);
        return *this;
    }
    std::string FieldText(TInputField field) const override { return texts_.at(field); }

private:
    std::map<TInputField, std::string> texts_;
};

}  // namespace zantrel::test
