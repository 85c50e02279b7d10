#pragma once
// A window model's field texts as the commands read them: its texts and the
// separator it holds.

#include <string>

#include "input_fields.h"
#include "window_model.h"

namespace zantrel {

class TWindowModelFields : public TFieldSource {
public:
    explicit TWindowModelFields(const TWindowModel& window) : window_(window) {}

    std::string FieldText(TInputField field) const override { return window_.FieldText(field); }
    std::string DecimalSeparator() const override { return window_.DecimalSeparator(); }

private:
    const TWindowModel& window_;
};

}  // namespace zantrel
