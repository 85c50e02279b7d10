#include "summary_rows.h"

#include "number_text.h"
#include "window_texts.h"

namespace zantrel::cli {

void AppendCsvCell(std::string& line, std::string_view cell) {
    if (cell.find_first_of(",\"\r\n") == std::string_view::npos) {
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

std::string SummaryRow(const TMullion& mullion, const std::string& errorText, const std::string& separator) {
    std::string line;
    AppendCsvCell(line, mullion.id);
    line += ',';
    AppendCsvCell(line, mullion.settings.modelText);
    if (mullion.error) {
        line += ",,,,,,,,";
        AppendCsvCell(line, errorText);
    } else {
        const TCalculationOutcome& outcome = mullion.outcome;
        for (const std::string& result :
             {NumberText(mullion.sigma, separator), NumberText(mullion.f, separator),
              std::string(StrengthVerdict(outcome)), NumberText(mullion.umax, separator),
              NumberText(outcome.allowedDeflection, separator), std::string(DeflectionVerdict(outcome)),
              SuggestionText(outcome.suggestion)}) {
            line += ',';
            AppendCsvCell(line, result);
        }
        line += ',';
    }
    line += ',';
    AppendCsvCell(line, JoinedWarnings(mullion.warnings));
    return line + '\n';
}

}  // namespace zantrel::cli
