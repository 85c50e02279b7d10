/*
 * Builds summary CSV rows through TSummaryLine, which writes only the cells it is given and adds
 * the commas between them, so every row has exactly as many columns as the header.
 * AppendSummaryRow writes the id and model, then either the numeric results and verdicts or only
 * the error cell, then the warnings, and then the governing storey when the storey column is on.
 * StopRow writes a row that holds only the error.
 */
#include "summary_rows.h"

#include "message_text.h"
#include "number_text.h"
#include "window_texts.h"

namespace zantrel::cli {

namespace {

// The columns of kSummaryHeader, by number.
enum TSummaryColumn : std::size_t {
    kId,
    kModel,
    kSigma,
    kF,
    kStrength,
    kUmax,
    kAllowance,
    kDeflection,
    kSuggestion,
    kError,
    kWarning,
    kStorey
};
// kStorey is the optional column after kWarning, so it is left out of the base count that the
// static_assert checks against the header's commas.
constexpr std::size_t kSummaryColumns = kWarning + 1;
static_assert([] {
    std::size_t commas = 0;
    for (char c : kSummaryHeader) commas += c == ',' ? 1 : 0;
    return commas + 1 == kSummaryColumns;
}());

// A summary row written cell by cell; cells not given are left empty.
class TSummaryLine {
public:
    explicit TSummaryLine(std::string& line, std::size_t columns = kSummaryColumns) : line_(line), columns_(columns) {}

    // The cell of a column after those given so far.
    void Cell(TSummaryColumn column, std::string_view text) {
        // Columns must be given in rising order. For example, after kModel (next_ 2), Cell(kError)
        // adds the 8 commas that lead up to column 9.
        SkipTo(column);
        AppendCsvCell(line_, text);
    }
    // Empty cells to the end of the row, and the line break.
    void End() {
        // When the last column has already been written, only the line break is added.
        SkipTo(columns_ - 1);
        line_ += '\n';
    }

private:
    void SkipTo(std::size_t column) {
        for (; next_ <= column; ++next_)
            if (next_ > 0) line_ += ',';
    }

    std::string& line_;
    std::size_t columns_;
    std::size_t next_ = 0;  // the column the line has reached
};

}  // namespace

void AppendCsvCell(std::string& line, std::string_view cell) {
    bool plain = true;  // one pass over the cell
    for (char c : cell) plain = plain && c != ',' && c != '"' && c != '\r' && c != '\n';
    if (plain) {
        line += cell;
        return;
    }
    line += '"';
    for (char c : cell) {
        // Each quote is doubled inside the quoted cell.
        if (c == '"') line += '"';
        line += c;
    }
    line += '"';
}

std::string SummaryHeader(bool storeys) { return std::string(kSummaryHeader) + (storeys ? ",storey" : ""); }

void AppendSummaryRow(std::string& line, const TScheduleRow& row, const TRowResult& result,
                      const std::string& errorText, const std::string& separator, bool storeys) {
    TSummaryLine summary(line, storeys ? kStorey + 1 : kSummaryColumns);
    summary.Cell(kId, DefuseFormula(EscapeControls(row.id)));
    summary.Cell(kModel, DefuseFormula(EscapeControls(row.modelText)));
    // An error from either the reading or the checking leaves every result cell empty.
    if (row.error || result.error) {
        summary.Cell(kError, DefuseFormula(errorText));
    } else {
        const TCalculationOutcome& outcome = result.outcome;
        summary.Cell(kSigma, NumberText(result.sigma, separator));
        summary.Cell(kF, NumberText(result.f, separator));
        summary.Cell(kStrength, StrengthVerdict(outcome));
        summary.Cell(kUmax, NumberText(result.umax, separator));
        summary.Cell(kAllowance, NumberText(result.allowance, separator));
        summary.Cell(kDeflection, DeflectionVerdict(outcome));
        if (outcome.suggestion != TMultiSpanSuggestion::None)
            summary.Cell(kSuggestion, SuggestionText(outcome.suggestion));
    }
    summary.Cell(kWarning, DefuseFormula(EscapeControls(JoinedWarnings(result.warnings))));
    // The storey is written only when the column is on, the row has a governing storey and neither
    // error is set.
    if (storeys && result.governingStorey && !row.error && !result.error)
        summary.Cell(kStorey, std::to_string(*result.governingStorey));
    summary.End();
}

std::string StopRow(const std::string& why, bool storeys) {
    std::string line;
    TSummaryLine summary(line, storeys ? kStorey + 1 : kSummaryColumns);
    summary.Cell(kError, DefuseFormula(EscapeControls(why)));
    summary.End();
    return line;
}

}  // namespace zantrel::cli
