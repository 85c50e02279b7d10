#include "design_session.h"

#include "double_span_report.h"
#include "mullion_calculation.h"
#include "report_header.h"
#include "section_preselection.h"
#include "simple_beam_report.h"

namespace zantrel {

void TDesignSession::FormActivate() {
    SeriesIxLimit = kSeriesIxLimits;
    SeriesSize = kSeriesSizes;
}

TCalculationOutcome TDesignSession::Calculate(TCommandView& view, TMechanicalModel model) {
    ReadDesignInputs(view, data_);
    ComputeMullion(data_, model);
    RoundResults(data_);

    const std::string separator = view.DecimalSeparator();
    WriteReportHeader(view.Memo1(), model, data_, view.MaterialText(), view.FieldText(TInputField::GammaP), separator);
    if (model == TMechanicalModel::mmSimpleBeam) return WriteSimpleBeamReport(view, data_, separator);
    return WriteDoubleSpanReport(view, data_, separator);
}

void TDesignSession::Preselect(TCommandView& view, TMechanicalModel model) {
    for (const auto& info : kInputFields) {
        if (info.field == TInputField::Ix || info.field == TInputField::Wx) continue;
        ReadField(view, info.field, data_);
    }
    PreselectSection(data_, model, view.Memo2(), SeriesIxLimit, SeriesSize, view.DecimalSeparator());
}

}  // namespace zantrel
