#pragma once
// One mullion checked in a window, as every command of the tool checks one:
// its settings applied, then Calculate, a check of the verdicts alone, or the
// section pre-selection on a design record, then what to warn of. The window
// then shows what the command wrote, and WindowDocument makes a document of
// it.

#include <string>
#include <vector>

#include "calculation_outcome.h"
#include "design_session.h"
#include "input_warnings.h"
#include "memory_window.h"
#include "report_document.h"
#include "window_settings.h"

namespace zantrel::cli {

enum class TMullionCommand {
    Calculate,  // the report and the conclusion written, the boxes ticked
    Check,      // the verdicts only: no memo written, the same verdicts as a Calculate's
    Preselect,  // the section pre-selection
};

struct TMullionCheck {
    // The verdicts of a Calculate or a Check, or the error that stopped the
    // command (a pre-selection's error is of the Reading stage when it names
    // a field, else of the Computing stage).
    TCalculationResult result;
    // The material's defaults, then the implausible inputs (unless the
    // command failed while the inputs were being read).
    std::vector<TInputWarning> warnings;
};

// Applies the settings to the window as it stands (a fresh one, or one
// restarted from its initial state), runs the command on the session's
// record and gathers the warnings.
TMullionCheck CheckMullion(TMemoryWindow& window, TDesignSession& session, const TWindowSettings& settings,
                           TMullionCommand command);

// What a window shows after a Calculate, as a document with the given title;
// the section's source named when the window keeps one.
TReportDocument WindowDocument(TMemoryWindow& window, std::string title = {});

}  // namespace zantrel::cli
