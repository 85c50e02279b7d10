#pragma once
// The 计算书 as one description of its pages: a cover, the page header and
// footer, then blocks in reading order. Every page format (HTML, ODF, PDF,
// DOCX) is laid out from it and from nothing else, so that each shows the
// same parts in the same order:
//
//   cover        程序 Zantrel 1.0.0, 工程名称, 计算内容 "幕墙立柱强度及挠度验算（简支梁）",
//                立柱编号/位置, the 计算/校对/审核 table (name, date), 日期
//   header       "某幕墙工程  立柱计算书" on every page
//   footer       "第 1 页 共 3 页" on every page
//   blocks       荷载计算 (when derived from the site), 截面预选 (when run),
//                the report's sections as headings ("[基本信息]" level 1,
//                "1、荷载计算：" under "[计算]" level 2), the lines between
//                them unchanged, the section's source under "[立柱截面特性]",
//                the drawings with their captions, the conclusion.

#include <array>
#include <cstddef>
#include <string>
#include <vector>

#include "report_document.h"

namespace zantrel {

enum class TBlockKind {
    Heading,       // one line; level 1 a section, 2 a numbered step of the calculation
    Lines,         // formula lines, monospaced, their blanks kept
    Preselection,  // the pre-selection's lines, set apart
    Conclusion,    // the conclusion's lines and the suggestion, set apart
    Drawing,       // document.drawings[drawing], its caption in lines
};

struct TLayoutBlock {
    TBlockKind kind = TBlockKind::Lines;
    int level = 0;
    std::vector<std::string> lines;
    std::size_t drawing = 0;
};

// One row of the cover's signature table: the role, the name and the date
// ("计算", the engineer, the document's date; "校对" and "审核" left blank
// for the reviewers to sign).
struct TSignatureRow {
    std::string role;
    std::string name;
    std::string date;
};

struct TCoverPage {
    std::string heading;  // "计算书"
    // Caption and text, in the cover's order; a caption with nothing given
    // keeps an empty text, for the engineer to fill in on paper.
    std::vector<std::array<std::string, 2>> fields;
    std::array<TSignatureRow, 3> signatures;
};

struct TReportLayout {
    std::string title;   // the document's title: "计算书 立柱 A-3"
    std::string header;  // "某幕墙工程  立柱计算书", or "立柱计算书" with no project
    TCoverPage cover;
    std::vector<TLayoutBlock> blocks;
};

// The calculation the cover names: "幕墙立柱强度及挠度验算", with the model
// when it is known: "幕墙立柱强度及挠度验算（双跨梁）".
std::string CalculationContent(const TReportDocument& document);

TReportLayout ReportLayout(const TReportDocument& document);

// The page footer: PageFooterText(2, 5) -> "第 2 页 共 5 页".
std::string PageFooterText(int page, int pages);
// Its three parts around the page number and the page count, for the
// formats that fill those in themselves: {"第 ", " 页 共 ", " 页"}.
inline constexpr std::array<const char*, 3> kPageFooterParts{"第 ", " 页 共 ", " 页"};

}  // namespace zantrel
