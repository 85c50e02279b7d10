#pragma once
// The section values as the report's input fields take them: Ix in cm⁴, Wx in
// cm³ and An in cm², each rounded to hundredths (ties to even) from the exact
// double in extended arithmetic, so the same properties give the same texts on
// every processor.
//
//   CentiText(1973052, 4)   -> "197.31"  (mm⁴ to cm⁴)
//   CentiText(32884.2, 3)   -> "32.88"   (mm³ to cm³)
//   CentiText(1044, 2)      -> "10.44"   (mm² to cm²)

#include <string>

#include "section_properties.h"

namespace zantrel::section {

// value in mm^power as a text in cm^power with two decimals; power 2, 3 or 4.
std::string CentiText(double valueMm, int power);

struct TReportTexts {
    std::string ix;  // cm⁴
    std::string wx;  // cm³
    std::string an;  // cm²
};

TReportTexts ReportTexts(const TSectionProperties& properties);

}  // namespace zantrel::section
