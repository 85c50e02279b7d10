#pragma once
// What the two commands need of the window: the texts of the input fields
// (with the user's decimal separator), the material text, the three memos and
// the two suggestion check boxes.

#include <string>

#include "input_fields.h"
#include "memo.h"

namespace zantrel {

class TCommandView : public TFieldSource {
public:
    // The text standing in the material combo box, as typed or picked.
    virtual std::string MaterialText() const = 0;
    virtual TMemo& Memo1() = 0;  // the report
    virtual TMemo& Memo2() = 0;  // the pre-selection
    virtual TMemo& Memo3() = 0;  // the conclusion
    virtual void SetCheckBox2(bool checked) = 0;
    virtual void SetCheckBox3(bool checked) = 0;
};

}  // namespace zantrel
