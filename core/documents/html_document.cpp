// The HTML page of a report document, laid out from ReportLayout.

#include <string>

#include "markup_text.h"
#include "report_document.h"
#include "report_layout.h"

namespace zantrel {
namespace {

// A CSS string's text: quotes, backslashes and line ends escaped, and "<" so
// that no "</style>" can end the style sheet.
std::string CssString(std::string_view text) {
    std::string out = "\"";
    for (char c : text) {
        if (c == '"' || c == '\\')
            out += std::string("\\") + c;
        else if (c == '<')
            out += "\\3C ";
        else if (c == '\n' || c == '\r')
            out += "\\A ";
        else
            out += c;
    }
    return out + "\"";
}

// The report aligns its continuation lines with blanks, counting a Chinese
// character as two: a Song face whose Latin letters are half as wide as its
// Chinese ones keeps that alignment.
std::string PageStyle(const TReportLayout& layout) {
    return "body { font-family: 'AR PL UMing CN', 'SimSun', '宋体', 'NSimSun', serif; font-size: 10.5pt; }\n"
           "pre { font-family: 'AR PL UMing CN', 'SimSun', '宋体', 'NSimSun', monospace; font-size: 10.5pt; "
           "margin: 0 0 6pt 0; white-space: pre; }\n"
           "h1 { text-align: center; }\n"
           "h2 { font-size: 12pt; margin: 12pt 0 4pt 0; }\n"
           "h3 { font-size: 10.5pt; margin: 8pt 0 2pt 0; }\n"
           "table.cover { margin: 0 auto 0 auto; }\n"
           "table.cover th { text-align: right; font-weight: normal; padding: 4pt; }\n"
           "table.cover td { text-align: left; padding: 4pt; min-width: 200pt; }\n"
           "table.signatures { margin: 0 auto; border-collapse: collapse; font-size: 12pt; }\n"
           "table.signatures th, table.signatures td { border: 1px solid #000000; padding: 6pt 18pt; "
           "min-width: 60pt; }\n"
           "p.cover-end { page-break-after: always; break-after: page; margin: 0; }\n"
           "p.caption { text-align: center; margin: 2pt 0 12pt 0; }\n"
           "div.drawing { text-align: center; break-inside: avoid; page-break-inside: avoid; }\n"
           "h2, h3 { break-after: avoid; page-break-after: avoid; }\n"
           "pre.conclusion { color: #FF0000; margin-top: 12pt; }\n"
           "pre.preselection { color: #0000FF; }\n"
           "@media print {\n"
           "  @page { size: A4; margin: 2cm;\n"
           "    @top-center { content: " +
           CssString(layout.header) +
           "; font-size: 9pt; }\n"
           "    @bottom-center { content: " +
           CssString(kPageFooterParts[0]) + " counter(page) " + CssString(kPageFooterParts[1]) + " counter(pages) " +
           CssString(kPageFooterParts[2]) +
           "; font-size: 9pt; } }\n"
           "}\n";
}

std::string PreBlock(const char* className, const std::vector<std::string>& lines) {
    std::string block = std::string("<pre class=\"") + className + "\">";
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (i > 0) block += '\n';
        block += HtmlEscaped(lines[i]);
    }
    return block + "</pre>\n";
}

std::string Cover(const TCoverPage& cover) {
    // The sizes and spaces are given in place as well, the spaces in pixels,
    // for layout engines that apply no style sheet to these elements and
    // take margins in pixels only (Qt's, which also drops an empty paragraph
    // at the start: the space above the heading holds a line break).
    std::string html =
        "<div class=\"cover\">\n<p style=\"margin-bottom: 160px\"><br></p>\n<h1 style=\"font-size: 26pt; "
        "margin-bottom: "
        "64px\">" +
        HtmlEscaped(cover.heading) + "</h1>\n<table class=\"cover\" align=\"center\" cellpadding=\"6\">\n";
    for (const auto& [caption, text] : cover.fields)
        html += "<tr><th style=\"font-size: 14pt\">" + HtmlEscaped(caption) + "</th><td style=\"font-size: 14pt\">" +
                HtmlEscaped(text) + "</td></tr>\n";
    // The attributes for layout engines that read no style sheet for tables.
    html +=
        "</table>\n<p style=\"margin-top: 48px\"></p>\n<table class=\"signatures\" align=\"center\" width=\"60%\" "
        "border=\"1\" cellspacing=\"0\" cellpadding=\"10\">\n<tr><th style=\"font-size: 12pt\"></th>"
        "<th style=\"font-size: 12pt\">姓名</th><th style=\"font-size: 12pt\">日期</th></tr>\n";
    for (const TSignatureRow& row : cover.signatures)
        html += "<tr><th style=\"font-size: 12pt\">" + HtmlEscaped(row.role) + "</th><td style=\"font-size: 12pt\">" +
                HtmlEscaped(row.name) + "</td><td style=\"font-size: 12pt\">" + HtmlEscaped(row.date) + "</td></tr>\n";
    return html + "</table>\n<p class=\"cover-end\"></p>\n</div>\n";
}

}  // namespace

std::string DrawingPlaceholder(std::size_t index) { return "[[drawing-" + std::to_string(index) + "]]"; }

std::string RenderHtml(const TReportDocument& document) { return RenderHtml(document, THtmlDrawings::InlineSvg); }

std::string RenderHtml(const TReportDocument& document, THtmlDrawings drawings) {
    const TReportLayout layout = ReportLayout(document);
    std::string page = "<!DOCTYPE html>\n<html lang=\"zh-CN\">\n<head>\n<meta charset=\"utf-8\">\n<title>" +
                       HtmlEscaped(layout.title) + "</title>\n<style>\n" + PageStyle(layout) +
                       "</style>\n</head>\n<body>\n";
    page += Cover(layout.cover);
    for (std::size_t i = 0; i < layout.blocks.size(); ++i) {
        const TLayoutBlock& block = layout.blocks[i];
        switch (block.kind) {
        case TBlockKind::Heading: {
            const char* tag = block.level <= 1 ? "h2" : "h3";
            // The drawings begin a page, which they about fill.
            const bool overDrawings = i + 1 < layout.blocks.size() && layout.blocks[i + 1].kind == TBlockKind::Drawing;
            page += std::string("<") + tag + (overDrawings ? " style=\"page-break-before: always\">" : ">") +
                    HtmlEscaped(block.lines.front()) + "</" + tag + ">\n";
            break;
        }
        case TBlockKind::Lines: page += PreBlock("report", block.lines); break;
        case TBlockKind::Preselection: page += PreBlock("preselection", block.lines); break;
        case TBlockKind::Conclusion: page += PreBlock("conclusion", block.lines); break;
        case TBlockKind::Drawing:
            page += "<div class=\"drawing\">";
            page += drawings == THtmlDrawings::InlineSvg ? SvgText(document.drawings[block.drawing].drawing)
                                                         : "<p>" + DrawingPlaceholder(block.drawing) + "</p>";
            page += "</div>\n<p class=\"caption\">" + HtmlEscaped(block.lines.front()) + "</p>\n";
            break;
        }
    }
    return page + "</body>\n</html>\n";
}

}  // namespace zantrel
