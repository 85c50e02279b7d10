/*
 * Writes summary CSV rows: each text cell goes through EscapeControls, then DefuseFormula, then
 * CSV quoting, so the apostrophe ends up inside any quotes. Numbers go through NumberText with the
 * chosen separator.
 */
#include "summary_rows.h"

#include "message_text.h"
#include "number_text.h"
#include "window_texts.h"

namespace zantrel::cli {

void AppendCsvCell(std::string& line, std::string_view cell) {
    // With "," as the separator a number such as "3,5" is quoted as "\"3,5\"" here.
    bool plain = true;  // one pass over the cell
    for (char c : cell) plain = plain && c != ',' && c != '"' && c != '\r' && c != '\n';
    if (plain) {
        line += cell;
        return;
    }
    line += '"';
    for (char c : cell) {
        if (c == '"') line += '"';
        line += c;
    }
    line += '"';
}

void AppendSummaryRow(std::string& line, const TMullion& mullion, const std::string& errorText,
                      const std::string& separator) {
    AppendCsvCell(line, DefuseFormula(EscapeControls(mullion.id)));
    line += ',';
    AppendCsvCell(line, DefuseFormula(EscapeControls(mullion.settings.modelText)));
    if (mullion.error) {
        // Eight commas leave the seven result cells, Sigma to suggestion, empty and open the error
        // column.
        line += ",,,,,,,,";
        AppendCsvCell(line, DefuseFormula(errorText));
    } else {
        const TCalculationOutcome& outcome = mullion.outcome;
        const auto cell = [&line](std::string_view text) {
            line += ',';
            AppendCsvCell(line, text);
        };
        cell(NumberText(mullion.sigma, separator));
        cell(NumberText(mullion.f, separator));
        cell(StrengthVerdict(outcome));
        cell(NumberText(mullion.umax, separator));
        cell(NumberText(outcome.allowedDeflection, separator));
        cell(DeflectionVerdict(outcome));
        // Without a suggestion the comma alone keeps the column count.
        if (outcome.suggestion == TMultiSpanSuggestion::None)
            line += ',';
        else
            cell(SuggestionText(outcome.suggestion));
        // Opens the error column, left empty for a row without an error.
        line += ',';
    }
    line += ',';
    AppendCsvCell(line, DefuseFormula(EscapeControls(JoinedWarnings(mullion.warnings))));
    line += '\n';
}

std::string StopRow(const std::string& why) {
    // Nine commas leave id to suggestion empty, so the reason lands in the error column and the
    // last comma opens an empty warning column.
    std::string line = ",,,,,,,,,";
    AppendCsvCell(line, DefuseFormula(EscapeControls(why)));
    line += ',';
    return line + '\n';
}

}  // namespace zantrel::cli
