#pragma once
// The site on a command line: --w0, --terrain, --height, --zone, --area,
// --internal, --method and --intensity, shared by loads and report.
//
//   --w0 0.45 --terrain C --height 50 --zone corner
//       -> w0 0.45, terrain C, z 50 m, corner; A = B × L of the field texts;
//          closed building, table method, no seismic action

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "site_load_inputs.h"
#include "site_load_texts.h"
#include "window_settings.h"

namespace CLI {
class App;
}

namespace zantrel::cli {

struct TSiteLoadOptions {
    std::optional<std::string> w0, terrain, height, zone, area, internal, method, intensity;

    bool AnyGiven() const { return w0 || terrain || height || zone || area || internal || method || intensity; }
};

// The options as the helper's texts; a missing --w0, --terrain, --height or
// --zone raises TUsageError.
TSiteLoadTexts SiteLoadTexts(const TSiteLoadOptions& options);

// The options on a command; with required, the four that have no default
// must be given.
void AddSiteLoadOptions(CLI::App& command, TSiteLoadOptions& options, bool required);

// The text a field holds after the settings are applied to a fresh window:
// the last text given for it, or its initial text.
std::string FieldTextAfter(const TWindowSettings& settings, TInputField field, std::string_view separator);

// The helper's inputs from the options and the texts of Gk, B and L (the
// area B × L unless --area gives it). A missing --w0, --terrain, --height or
// --zone raises TUsageError; a refused input ESiteLoadError, a field text
// that is no number EConvertError naming the field.
TSiteLoadInputs SiteLoadInputs(const TSiteLoadOptions& options, const TWindowSettings& fields,
                               const std::string& separator);

// The site as report takes it: nothing when no site option is given; a site
// together with Wk or Ek typed as NAME=TEXT raises TUsageError, since the
// site gives both.
std::optional<TSiteLoadOptions> ReportSite(const TSiteLoadOptions& options,
                                           const std::vector<std::string>& assignments);

// Derives Wk and Ek from the site and the settings' texts of Gk, B and L,
// appends their texts to the settings' fields, and returns the derivation.
// Errors as SiteLoadInputs and ComputeSiteLoads.
std::vector<std::string> DeriveSiteLoads(const TSiteLoadOptions& options, TWindowSettings& settings,
                                         const std::string& separator);

}  // namespace zantrel::cli
