#pragma once
// The fields a mullion's extra inputs give, written into its settings before
// it is checked, as applying them in the window writes them: Wk and Ek
// derived from the site (with the texts of Gk, B and L the settings leave),
// Ix, Wx and An from the section's source.
//
//   extras {site w0 "0.45", terrain "C", height "50", zone "corner"}
//     -> fields += Wk "1.78", Ek "0"; returns the derivation's lines
//   extras {section {Profile, "", "RT 60x120x3"}}
//     -> fields += Ix "197.31", Wx "32.88", An "10.44"; returns no lines

#include <string>
#include <vector>

#include "window_settings.h"

namespace zantrel::cli {

// Raises ECalculationError (ESiteLoadError, EConvertError naming Gk, B or
// L) for the site and section::ESectionError for the section's source.
std::vector<std::string> FillExtraFields(TWindowSettings& settings, const std::string& separator);

}  // namespace zantrel::cli
