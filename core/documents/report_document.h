#pragma once
// A finished calculation as a document: what the window shows after
// Calculate (and pre-selection), rendered in one of the document formats.
// Every document format has its renderer here.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "document_formats.h"
#include "drawing.h"
#include "markup_text.h"
#include "title_block.h"

namespace zantrel {

// A drawing of a document, with the caption printed under it.
struct TDocumentDrawing {
    std::string caption;  // "图1 多跨铰接连续静定梁：弯矩图与挠曲线"
    TDrawing drawing;
};

struct TReportDocument {
    std::string title;                      // the title block: a mullion's id in a batch
    std::vector<std::string> report;        // the calculation report's lines
    std::vector<std::string> conclusion;    // the conclusion's lines
    std::string suggestion;                 // the ticked multi-span boxes as one line, or empty
    std::vector<std::string> preselection;  // the pre-selection's lines; left out when empty
    // The title block of the page formats (HTML, ODF, PDF); plain text and
    // Markdown stay as the tool has always written them.
    std::string program;  // the program's name and version: "Zantrel 1.0.0"
    std::string date;     // "2026-12-17"
    TTitleBlock titleBlock;
    // The mechanical model as the report names it ("简支梁", "双跨梁",
    // "多跨铰接连续静定梁"), named on the page formats' cover.
    std::string model;
    // The derivation of Wk and Ek from the site ("[荷载计算]", ...): ahead of
    // the report's lines in plain text and Markdown, a section of its own in
    // the page formats.
    std::vector<std::string> siteLoads;
    // Where the section's values come from, one line under the section
    // properties in the page formats: "截面：RT 60x120x3（generic-aluminium-tubes.csv）".
    std::string sectionSource;
    // Drawings after the report in the page formats (HTML as inline SVG).
    std::vector<TDocumentDrawing> drawings;
};

// Today's date in the user's time zone, as a document's date: "2026-12-17".
std::string TodayText();

// The program and its version, as a document's title block names them:
// "Zantrel 1.0.0".
std::string ProgramName();

// The title block of a document made now: this program, today's date and
// the given texts.
void PutTitleBlock(TReportDocument& document, TTitleBlock title);

// The title block as lines: "计算程序：Zantrel 1.0.0", "日期：2026-12-17",
// then "工程名称：", "立柱编号/位置：" and "设计人：" for those given.
std::vector<std::string> TitleBlockLines(const TReportDocument& document);

// A whole HTML page (UTF-8) laid out from ReportLayout: the cover, the
// report's sections as headings (h2, the numbered steps h3) with the lines
// between them in <pre> blocks in a Song face with their blanks kept, the
// drawings as inline SVG with their captions, the conclusion set apart. For
// print, A4 with the page header and "第 x 页 共 y 页" in the page margins and
// the cover on a page of its own. It pastes into Word and WPS keeping its
// layout.
std::string RenderHtml(const TReportDocument& document);

// How a page's drawings are written: as inline SVG, or, for a layout engine
// that draws them itself, each as a paragraph holding DrawingPlaceholder(i)
// alone.
enum class THtmlDrawings { InlineSvg, Placeholders };
std::string RenderHtml(const TReportDocument& document, THtmlDrawings drawings);
// DrawingPlaceholder(0) -> "[[drawing-0]]"
std::string DrawingPlaceholder(std::size_t index);

// The site-load derivation and the report, an empty line, the conclusion, and the suggestion as one more
// line when there is one (the report never holds an empty line, so the empty
// line marks where the conclusion begins); then, when there is one, an empty
// line and the pre-selection. No title: this is what `report` prints.
// {report {"a", "b"}, conclusion {"结论：", "挠度满足!"}} -> "a\nb\n\n结论：\n挠度满足!\n"
std::string RenderPlainText(const TReportDocument& document);

// A Markdown page: the title as heading, the site-load derivation and the report lines in a fenced code
// block (so that the aligned continuation lines keep their blanks), the
// conclusion as a section with one list item per verdict and one for the
// suggestion; then the pre-selection, when there is one, as a fenced block.
// {title "A_1", report {"x"}, conclusion {"结论：", "挠度满足!"}}
//   -> "# A\\_1\n\n```text\nx\n```\n\n## 结论：\n\n- 挠度满足!\n"
std::string RenderMarkdown(const TReportDocument& document);

// Plain text, Markdown or HTML; the binary formats (ODF, PDF by the Qt
// documents library, DOCX by the Word document writer) are rendered
// elsewhere, and asking for them here raises std::invalid_argument.
std::string RenderDocument(const TReportDocument& document, TDocumentFormat format);

}  // namespace zantrel
