#pragma once
// The two commands on the one design record that lives as long as the window.

#include <array>
#include <cstdint>

#include "calculation_outcome.h"
#include "command_view.h"
#include "design_data.h"
#include "section_preselection.h"

namespace zantrel {

class TDesignSession {
public:
    // Fills the reference series tables of the pre-selection.
    void FormActivate();

    // Calculate: read the nineteen inputs, compute and round the model, then
    // write the report to Memo1 and the conclusion to Memo3 (and, for a
    // failed simple-beam strength check, the check boxes). An error ends it
    // where it arises; nothing is rolled back.
    TCalculationOutcome Calculate(TCommandView& view, TMechanicalModel model);

    // Section pre-selection: read the seventeen inputs (not Ix, Wx), compute
    // the required Wx and Ix into the record and write Memo2.
    void Preselect(TCommandView& view, TMechanicalModel model);

    const TDesignData& Data() const { return data_; }
    TDesignData& Data() { return data_; }

    // The reference series of the pre-selection (filled again on activation).
    std::array<double, 8> SeriesIxLimit = kSeriesIxLimits;
    std::array<double, 8> SeriesSize = kSeriesSizes;

private:
    TDesignData data_{};
};

}  // namespace zantrel
