#pragma once
// The section's source on a command line: --section DRAWING [--layer L]
// [--rotate 90] or --profile NAME [--catalogue FILE], in place of Ix, Wx and
// An typed as NAME=TEXT.
//
//   --section m.dxf --layer PROFILE --rotate 90 -> {Drawing, "m.dxf", "PROFILE", 90}
//   --profile "RT 60x120x3"                     -> {Profile, "", "RT 60x120x3"}
//   --profile X Ix=100                          -> TUsageError

#include <optional>
#include <string>
#include <vector>

#include "section_source.h"

namespace zantrel::cli {

struct TSectionSourceOptions {
    std::optional<std::string> drawing, layer, profile, catalogue;
    int rotate = 0;
};

// Nothing when neither --section nor --profile is given. Both, --layer or
// --rotate without --section, --catalogue without --profile, or Ix, Wx or An
// among the assignments raise TUsageError.
std::optional<TSectionSource> SectionSourceOfOptions(const TSectionSourceOptions& options,
                                                     const std::vector<std::string>& assignments);

}  // namespace zantrel::cli
