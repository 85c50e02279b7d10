#pragma once
// The title and the input echo of the calculation report.

#include <string_view>

#include "design_data.h"
#include "report_writer.h"

namespace zantrel {

// The model as the report names it: "简支梁" or "双跨梁".
std::string_view MechanicalModelTitle(TMechanicalModel model);

// Clears the report memo and appends the header of the model down to
// "[计算]": 23 lines for the simple beam, 25 for the double span. The
// material and plastic-factor texts are copied as they stand in the window.
void WriteReportHeader(TReportWriter& report, TMechanicalModel model, std::string_view materialText,
                       std::string_view plasticFactorText);

// The input echo every model shares after its basic information: the loads
// and factors, the section properties, and "[计算]" (15 lines).
void WriteLoadAndSectionEcho(TReportWriter& report);

}  // namespace zantrel
