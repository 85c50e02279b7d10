#include "summary_rows.h"

#include "number_text.h"
#include "window_texts.h"

namespace zantrel::cli {

void AppendCsvCell(std::string& line, std::string_view cell) {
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
    AppendCsvCell(line, mullion.id);
    line += ',';
    AppendCsvCell(line, mullion.settings.modelText);
    if (mullion.error) {
        line += ",,,,,,,,";
        AppendCsvCell(line, errorText);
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
        if (outcome.suggestion == TMultiSpanSuggestion::None)
            line += ',';
        else
            cell(SuggestionText(outcome.suggestion));
        line += ',';
    }
    line += '\n';
}

}  // namespace zantrel::cli
