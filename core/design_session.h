#pragma once
// The two commands on the one design record that lives as long as the window.

#include <array>
#include <cstdint>
#include <memory>

#include "calculation_outcome.h"
#include "command_view.h"
#include "design_data.h"
#include "report_writer.h"
#include "section_preselection.h"

namespace zantrel {

class TDesignSession {
public:
    // Puts the reference series tables of the pre-selection back in place.
    void RestoreReferenceSeries();

    // Calculate: read the nineteen inputs, compute and round the model, write
    // the report, judge, then write the conclusion. An error ends it where it
    // arises, nothing rolled back, and is returned with the field it arose in;
    // the caller sets the multi-span check boxes from the outcome.
    TCalculationResult Calculate(TCommandView& view, TMechanicalModel model);

    // The same reading, computing and judging without writing anything: the
    // record changes as under Calculate, no memo is touched.
    TCalculationResult Check(const TFieldSource& source, TMechanicalModel model);

    // Section pre-selection: read the seventeen inputs (not Ix, Wx), compute
    // the required Wx and Ix into the record, then rewrite the pre-selection
    // memo. An error raises and leaves the memo as it was.
    void Preselect(TCommandView& view, TMechanicalModel model);

    const TDesignData& Data() const { return data_; }
    TDesignData& Data() { return data_; }

    // The reference series of the pre-selection.
    std::array<double, 8> SeriesIxLimit = kSeriesIxLimits;
    std::array<double, 8> SeriesSize = kSeriesSizes;

private:
    TDesignData data_{};
    // The report's field texts, kept from one Calculate to the next and made
    // on the first: a session that only checks never makes them. A copy
    // starts without them.
    struct TKeptTexts {
        std::unique_ptr<TRecordTexts> texts;
        TKeptTexts() = default;
        TKeptTexts(const TKeptTexts&) {}
        TKeptTexts(TKeptTexts&&) noexcept = default;
        TKeptTexts& operator=(const TKeptTexts&) {
            texts.reset();
            return *this;
        }
        TKeptTexts& operator=(TKeptTexts&&) noexcept = default;
        ~TKeptTexts() = default;
    };
    TKeptTexts reportTexts_;
};

}  // namespace zantrel
