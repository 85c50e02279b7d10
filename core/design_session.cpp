/*
 * Runs the design commands on the session's one record. Calculate and Check both read, compute and
 * round the inputs; Calculate then writes the report and conclusion, while Check only judges. Both
 * go through Catching, which turns an ECalculationError into the result together with the stage
 * reached. Preselect reads every input but Ix and Wx, rewrites the pre-selection memo and lets
 * errors raise.
 */
#include "design_session.h"

#include "double_span_report.h"
#include "errors.h"
#include "mullion_calculation.h"
#include "report_header.h"
#include "section_preselection.h"
#include "simple_beam_report.h"

namespace zantrel {
namespace {

// Runs a command, which moves the stage on as it goes, and turns the error
// that ends it into the result's.
template <class Command>
TCalculationResult Catching(Command&& command) {
    TCalculationResult result;
    // The command moves this stage forward by reference, so a caught error is tagged with the
    // phase it arose in. Other exception types are not caught here.
    TCalculationStage stage = TCalculationStage::Reading;
    try {
        result.outcome = command(stage);
    } catch (const ECalculationError& error) {
        // The exception itself is kept so the caller can rethrow the original error.
        result.error = TCalculationFailure{error.Message(), error.Field(), stage, std::current_exception()};
    }
    return result;
}

}  // namespace

// Any edited series tables are overwritten with the reference constants.
void TDesignSession::RestoreReferenceSeries() {
    SeriesIxLimit = kSeriesIxLimits;
    SeriesSize = kSeriesSizes;
}

TCalculationResult TDesignSession::Calculate(TCommandView& view, TMechanicalModel model) {
    return Catching([&](TCalculationStage& stage) {
        ReadDesignInputs(view, data_);
        // The stage is set before each phase, so a failure in ComputeMullion is tagged Computing,
        // not Reading.
        stage = TCalculationStage::Computing;
        ComputeMullion(data_, model);
        RoundResults(data_, model);

        stage = TCalculationStage::Concluding;
        const std::string separator = view.DecimalSeparator();
        // The field texts are made on the first Calculate and reused on every later one.
        if (!reportTexts_.texts) reportTexts_.texts = std::make_unique<TRecordTexts>();
        TReportWriter report(view.Report(), data_, separator, *reportTexts_.texts);
        WriteReportHeader(report, model, view.MaterialText(), view.FieldText(TInputField::GammaP));
        // The model's report writer also writes the conclusion, and its outcome becomes the
        // result.
        if (model == TMechanicalModel::mmSimpleBeam) return WriteSimpleBeamReport(report, view.Conclusion());
        return WriteDoubleSpanReport(report, view.Conclusion());
    });
}

TCalculationResult TDesignSession::Check(const TFieldSource& source, TMechanicalModel model) {
    return Catching([&](TCalculationStage& stage) {
        ReadDesignInputs(source, data_);
        stage = TCalculationStage::Computing;
        ComputeMullion(data_, model);
        RoundResults(data_, model);
        stage = TCalculationStage::Concluding;
        return JudgeMullion(data_, model);
    });
}

void TDesignSession::Preselect(TCommandView& view, TMechanicalModel model) {
    for (const auto& info : kInputFields) {
        // Ix and Wx are what pre-selection derives, so these two fields are not read.
        if (info.field == TInputField::Ix || info.field == TInputField::Wx) continue;
        ReadField(view, info.field, data_);
    }
    // No Catching here: an error raises before the memo is rewritten.
    PreselectSection(data_, model, view.Preselection(), SeriesIxLimit, SeriesSize, view.DecimalSeparator());
}

}  // namespace zantrel
