#pragma once
// The engineer's use: one Calculate or one pre-selection in a fresh window.

#include <filesystem>
#include <functional>
#include <optional>
#include <ostream>
#include <string>

#include "design_data.h"
#include "report_document.h"
#include "site_load_options.h"
#include "title_block.h"
#include "window_settings.h"

namespace zantrel::cli {

struct TSingleCommand {
    TWindowSettings settings;
    std::string separator = ".";
    // report: the document in a format (to out, or into the file), with its title block
    std::optional<TDocumentFormat> format;
    std::optional<std::filesystem::path> output;
    TTitleBlock title;
    // Wk and Ek derived from the site, the derivation ahead of the report.
    std::optional<TSiteLoadOptions> site;
};

// Calculate: prints the report and the conclusion to out, any warnings to err.
// Returns 0 when both checks are satisfied, 1 when one is not, 3 when it
// warned (whatever the checks found), 2 on an input or arithmetic error,
// whose message goes to err as the error box shows it, after the program's
// name and the field it arose in; out then holds the report lines written
// before the error, if the report was begun. With a format the document goes
// to out in that format, or with an output file into it (nothing on error;
// the file is replaced whole or not at all). With a site, Wk and Ek are
// derived from it first (a refused input: status 2, nothing on out) and the
// derivation's lines stand ahead of the report. The settings' extra inputs
// give their fields first as well (a project's site, a section's source: an
// unreadable drawing or catalogue is status 2, its reason on err).
int RunReport(const TSingleCommand& command, std::ostream& out, std::ostream& err);

// What follows the pre-selection's lines, given the record holding the
// required Wx and Ix (e.g. the lightest profiles of a catalogue).
using TPreselectAppendix = std::function<void(const TDesignData& data, std::ostream& out)>;

// The section pre-selection: prints its six lines, then the appendix if there
// is one. Returns 0, 3 when it warned, or 2 on an error (message to err as
// under RunReport, nothing to out).
int RunPreselect(const TSingleCommand& command, std::ostream& out, std::ostream& err,
                 const TPreselectAppendix& appendix = {});

}  // namespace zantrel::cli
