/*
 * Turns a report document into one TReportLayout: title, page header, cover fields, signature
 * rows, then an ordered list of blocks. TBlocks appends to the layout's block vector, merging
 * consecutive lines of one kind into a block and making section lines and numbered steps into
 * headings. The blocks run in this order: site loads, pre-selection, report, drawings, conclusion.
 */
#include "report_layout.h"

#include <string_view>

namespace zantrel {
namespace {

// A line that names a section: "[基本信息]".
bool IsSectionLine(std::string_view line) { return line.size() > 2 && line.front() == '[' && line.back() == ']'; }

// A numbered step of the calculation: digits, then "、" ("1、荷载计算："),
// at the start of the line; "1.1、" is a part of a step and stays a line.
bool IsStepLine(std::string_view line) {
    // "12、…" counts 2 digits and then finds "、", so it is a step. "1.1、…" stops at ".", so it is
    // not. The test compares bytes and matches the whole UTF-8 sequence of "、".
    std::size_t digits = 0;
    while (digits < line.size() && line[digits] >= '0' && line[digits] <= '9') ++digits;
    return digits > 0 && line.substr(digits).starts_with("、");
}

// Holds a reference to the caller's block vector, which must outlive it.
class TBlocks {
public:
    explicit TBlocks(std::vector<TLayoutBlock>& blocks) : blocks_(blocks) {}

    void Heading(int level, std::string text) { blocks_.push_back({TBlockKind::Heading, level, {std::move(text)}, 0}); }
    void Line(TBlockKind kind, const std::string& line) {
        // A new block starts when the last block is a heading, is of another kind, or belongs to
        // an earlier part. Otherwise the line joins the last block, so all the lines between two
        // headings form one block.
        if (fresh_ || blocks_.empty() || blocks_.back().kind != kind) blocks_.push_back({kind, 0, {}, 0});
        fresh_ = false;
        blocks_.back().lines.push_back(line);
    }
    // Lines with their section lines as headings, and the numbered steps
    // under "[计算]" and "[荷载计算]" as headings one level down.
    void Report(const std::vector<std::string>& lines, const std::string& sectionSource) {
        bool calculation = false;
        fresh_ = true;  // the lines of one part never run on into another's
        for (const std::string& line : lines) {
            if (IsSectionLine(line)) {
                Heading(1, line);
                // The flag is reset at every section line, so numbered steps become headings only
                // in those two sections and stay plain lines elsewhere.
                calculation = line == "[计算]" || line == "[荷载计算]";
                // Pushed right after the heading, so the source is the first line of that
                // section's Lines block.
                if (line == "[立柱截面特性]" && !sectionSource.empty()) Line(TBlockKind::Lines, sectionSource);
            } else if (calculation && IsStepLine(line)) {
                Heading(2, line);
            } else {
                Line(TBlockKind::Lines, line);
            }
        }
    }

private:
    std::vector<TLayoutBlock>& blocks_;
    bool fresh_ = false;
};

bool HasLine(const std::vector<std::string>& lines, std::string_view wanted) {
    for (const std::string& line : lines)
        if (line == wanted) return true;
    return false;
}

}  // namespace

std::string CalculationContent(const TReportDocument& document) {
    std::string content = "幕墙立柱强度及挠度验算";
    if (!document.model.empty()) content += "（" + document.model + "）";
    return content;
}

std::string PageFooterText(int page, int pages) {
    return kPageFooterParts[0] + std::to_string(page) + kPageFooterParts[1] + std::to_string(pages) +
           kPageFooterParts[2];
}

TReportLayout ReportLayout(const TReportDocument& d) {
    TReportLayout layout;
    layout.title = "计算书";
    if (!d.titleBlock.location.empty()) layout.title += " " + d.titleBlock.location;
    layout.header = d.titleBlock.project.empty() ? "立柱计算书" : d.titleBlock.project + "  立柱计算书";

    TCoverPage& cover = layout.cover;
    cover.heading = "计算书";
    cover.fields = {{{"计算程序：", d.program.empty() ? std::string("Zantrel") : d.program},
                     {"工程名称：", d.titleBlock.project},
                     {"计算内容：", CalculationContent(d)},
                     {"立柱编号/位置：", d.titleBlock.location},
                     {"日期：", d.date}}};
    // With no engineer the first row stays blank as well, date included.
    cover.signatures = {{{"计算", d.titleBlock.engineer, d.titleBlock.engineer.empty() ? "" : d.date},
                         {"校对", "", ""},
                         {"审核", "", ""}}};

    TBlocks blocks(layout.blocks);
    if (!d.siteLoads.empty()) {
        // The derivation names its own section; one that does not is given one.
        if (!IsSectionLine(d.siteLoads.front())) blocks.Heading(1, "[荷载计算]");
        blocks.Report(d.siteLoads, {});
    }
    if (!d.preselection.empty()) {
        blocks.Heading(1, "[截面预选]");
        for (const std::string& line : d.preselection) blocks.Line(TBlockKind::Preselection, line);
    }
    blocks.Report(d.report, d.sectionSource);
    // Uses the same exact-line test as Report. When there is no such section, the source follows
    // the report's last lines and joins their block if that block is Lines.
    if (!d.sectionSource.empty() && !HasLine(d.report, "[立柱截面特性]"))
        blocks.Line(TBlockKind::Lines, d.sectionSource);
    if (!d.drawings.empty()) {
        blocks.Heading(1, "[计算简图]");
        // Pushed directly rather than through Line, so each drawing is a block of its own, with
        // its caption as its one line and i as its index.
        for (std::size_t i = 0; i < d.drawings.size(); ++i)
            layout.blocks.push_back({TBlockKind::Drawing, 0, {d.drawings[i].caption}, i});
    }
    if (!d.conclusion.empty() || !d.suggestion.empty()) {
        // Both go through Line with the same kind, so the conclusion lines and the suggestion form
        // one Conclusion block.
        for (const std::string& line : d.conclusion) blocks.Line(TBlockKind::Conclusion, line);
        if (!d.suggestion.empty()) blocks.Line(TBlockKind::Conclusion, d.suggestion);
    }
    return layout;
}

}  // namespace zantrel
