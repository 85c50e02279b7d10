#pragma once
// The title and the input echo of the calculation report.

#include <string_view>

#include "design_data.h"
#include "memo.h"

namespace zantrel {

// Clears the report memo and appends the header of the model down to
// "[计算]": 23 lines for the simple beam, 25 for the double span. The
// material and plastic-factor texts are copied as they stand in the window.
void WriteReportHeader(TMemo& report, TMechanicalModel model, const TDesignData& data, std::string_view materialText,
                       std::string_view plasticFactorText, std::string_view separator);

}  // namespace zantrel
