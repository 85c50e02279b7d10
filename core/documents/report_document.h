#pragma once
// A finished calculation as a document: what the window shows after
// Calculate (and pre-selection), rendered in one of the document formats.
// Every document format has its renderer here.

#include <string>
#include <string_view>
#include <vector>

namespace zantrel {

struct TReportDocument {
    std::string title;                      // the title block: a mullion's id in a batch
    std::vector<std::string> report;        // the calculation report's lines
    std::vector<std::string> conclusion;    // the conclusion's lines
    std::string suggestion;                 // the ticked multi-span boxes as one line, or empty
    std::vector<std::string> preselection;  // the pre-selection's lines; left out when empty
};

enum class TDocumentFormat { Text, Markdown };

// The report, an empty line, the conclusion, and the suggestion as one more
// line when there is one (the report never holds an empty line, so the empty
// line marks where the conclusion begins); then, when there is one, an empty
// line and the pre-selection. No title: this is what `report` prints.
// {report {"a", "b"}, conclusion {"结论：", "挠度满足!"}} -> "a\nb\n\n结论：\n挠度满足!\n"
std::string RenderPlainText(const TReportDocument& document);

// A Markdown page: the title as heading, the report lines in a fenced code
// block (so that the aligned continuation lines keep their blanks), the
// conclusion as a section with one list item per verdict and one for the
// suggestion; then the pre-selection, when there is one, as a fenced block.
// {title "A_1", report {"x"}, conclusion {"结论：", "挠度满足!"}}
//   -> "# A\\_1\n\n```text\nx\n```\n\n## 结论：\n\n- 挠度满足!\n"
std::string RenderMarkdown(const TReportDocument& document);

std::string RenderDocument(const TReportDocument& document, TDocumentFormat format);

// The file name extension of a format: ".txt", ".md".
std::string_view DocumentExtension(TDocumentFormat format);

}  // namespace zantrel
