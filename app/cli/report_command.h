#pragma once
// The engineer's use: one Calculate or one pre-selection in a fresh window.

#include <filesystem>
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "design_data.h"
#include "input_warnings.h"
#include "report_document.h"
#include "memory_window.h"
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
};

// What a window shows after a Calculate, as a document with the given title.
TReportDocument WindowDocument(TMemoryWindow& window, std::string title = {});

// What to warn of after a command in a fresh window with these settings: the
// material's defaults, then the implausible inputs (unless the command failed
// while the inputs were being read).
std::vector<TInputWarning> CommandWarnings(const TWindowSettings& settings, const TMemoryWindow& window,
                                           const TDesignData& data, TInputUse use, bool inputsRead);

// Calculate: prints the report and the conclusion to out, any warnings to err.
// Returns 0 when both checks are satisfied, 1 when one is not, 3 when it
// warned (whatever the checks found), 2 on an input or arithmetic error,
// whose message goes to err as the error box shows it, after the program's
// name and the field it arose in; out then holds the report lines written
// before the error, if the report was begun. With a format the document goes
// to out in that format, or with an output file into it (nothing on error;
// the file is replaced whole or not at all).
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
