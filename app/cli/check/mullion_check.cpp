/*
 * Runs one command on a window and its session, gathers the warnings, and can turn what the window
 * then shows into a document. CheckMullion applies the settings first. It then runs one of three
 * commands: Calculate, the session's Check, or a pre-selection wrapped so that its exception
 * becomes the result's error. After that it appends the material-defaults warning, followed by the
 * plausibility warnings. WindowDocument reads the report, conclusion, multi-span boxes, model and
 * section source that the window holds.
 */
#include "mullion_check.h"

#include <exception>

#include "errors.h"
#include "report_header.h"
#include "section_source.h"

namespace zantrel::cli {

namespace {

// A pre-selection's error as a Calculate reports one.
TCalculationResult Preselected(TMemoryWindow& window, TDesignSession& session) {
    TCalculationResult result;
    try {
        // If the pre-selection returns normally, the result has no error. Only ECalculationError
        // is caught here, so any other exception reaches the caller.
        window.Preselect(session);
    } catch (const ECalculationError& e) {
        // The pre-selection reads every field it uses before it computes, so
        // only an error that names a field stopped the reading.
        result.error = TCalculationFailure{e.Message(), e.Field(),
                                           e.Field() ? TCalculationStage::Reading : TCalculationStage::Computing,
                                           std::current_exception()};
    }
    return result;
}

}  // namespace

TMullionCheck CheckMullion(TMemoryWindow& window, TDesignSession& session, const TWindowSettings& settings,
                           TMullionCommand command) {
    ApplySettings(window, settings);
    TMullionCheck check;
    switch (command) {
    case TMullionCommand::Calculate: check.result = window.Calculate(session); break;
    case TMullionCommand::Check: check.result = session.Check(window, window.Model()); break;
    case TMullionCommand::Preselect: check.result = Preselected(window, session); break;
    }
    // The material-defaults warning is pushed first, so it always comes before any plausibility
    // warning in the list.
    if (auto warning = MaterialDefaultsWarning(settings, window)) check.warnings.push_back(std::move(*warning));
    const auto& error = check.result.error;
    // Plausibility is judged when there is no error or when the error arose while computing. A
    // Reading-stage error skips it.
    if (!error || error->stage != TCalculationStage::Reading) {
        // Only a pre-selection judges the inputs for its own use. Calculate and Check both use the
        // Calculate rules.
        const TInputUse use = command == TMullionCommand::Preselect ? TInputUse::Preselect : TInputUse::Calculate;
        for (TInputWarning& warning :
             PlausibilityWarnings(session.Data(), window.Model(), use, window.DecimalSeparator()))
            check.warnings.push_back(std::move(warning));
    }
    return check;
}

TReportDocument WindowDocument(TMemoryWindow& window, std::string title) {
    TReportDocument document;
    document.title = std::move(title);
    document.report = window.Report().LinesCopy();
    document.conclusion = window.Conclusion().LinesCopy();
    document.suggestion = MultiSpanBoxesText(window.MultiSpanBoxes());
    document.model = MechanicalModelTitle(window.Model());
    if (const auto& source = window.Extras().section) document.sectionSource = SectionSourceLine(*source);
    return document;
}

}  // namespace zantrel::cli
