#pragma once
// `zantrel-cli preselect --catalogue FILE`: the pre-selection's six lines as
// ever, then the lightest profiles of the catalogue that meet the required Wx
// and Ix, with their utilisation (required / provided), e.g.
//   目录中满足 Wx≥49 cm³、Ix≥311 cm⁴ 的最轻型材：
//       RT 60x160x3：3.66 kg/m，Wx=50.49 cm³（利用率 0.97），Ix=403.93 cm⁴（利用率 0.77）
// or "    目录中没有满足要求的型材" when none does.

#include <cstddef>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "profile_choice.h"
#include "report_command.h"

namespace zantrel::cli {

// The profiles listed after the pre-selection.
inline constexpr std::size_t kListedProfiles = 3;

// The lines after the pre-selection's, for these choices.
void WriteProfileChoices(const std::vector<section::TProfileChoice>& choices, double requiredWx, double requiredIx,
                         const std::string& separator, std::ostream& out);

// The pre-selection, with the catalogue's profiles when one is given; a
// catalogue that cannot be read stops it first (status 2, reason on err).
int RunPreselectCommand(const TSingleCommand& command, const std::optional<std::string>& catalogue, std::ostream& out,
                        std::ostream& err);

}  // namespace zantrel::cli
