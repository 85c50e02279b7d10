#pragma once
// What the two commands need of a window: the texts of the input fields (with
// the user's decimal separator), the material text, and the three output
// memos they write.

#include <string>

#include "input_fields.h"
#include "memo.h"

namespace zantrel {

class TCommandView : public TFieldSource {
public:
    // The text standing in the material combo box, as typed or picked.
    virtual std::string MaterialText() const = 0;
    virtual TMemo& Report() = 0;        // the calculation report
    virtual TMemo& Preselection() = 0;  // the section pre-selection
    virtual TMemo& Conclusion() = 0;    // the conclusion
};

}  // namespace zantrel
