/*
 * Renders a report document as plain text or Markdown, sends any format to these renderers or to
 * RenderHtml, and fills in a document's title block. Both text renderers read the fields in the
 * same order: site loads, report, conclusion with suggestion, then pre-selection. PutTitleBlock
 * writes ProgramName and TodayText into the document, and TitleBlockLines reads them back as
 * captioned lines. The binary formats are refused here.
 */
#include "report_document.h"

#include <algorithm>
#include <cctype>
#include <ctime>
#include <stdexcept>
#include <utility>

#include "version.h"

namespace zantrel {
namespace {

// Puts a backslash before each character Markdown could read as markup, so "A_1" becomes "A\_1".
// Every escaped character is ASCII, so the bytes of UTF-8 text pass through unchanged.
std::string MarkdownEscaped(std::string_view text) {
    std::string escaped;
    for (char c : text) {
        if (std::string_view("\\`*_[]<>|~").find(c) != std::string_view::npos) escaped += '\\';
        escaped += c;
    }
    return escaped;
}

// Three backticks, or more than the longest run of backticks in the lines.
std::string Fence(const std::vector<std::string>& lines) {
    // Any other character resets the run. A line "a````b" has a longest run of 4, so the fence is
    // 5 backticks and no line inside can close the block early.
    std::size_t longest = 0;
    for (const std::string& line : lines) {
        std::size_t run = 0;
        for (char c : line) {
            run = c == '`' ? run + 1 : 0;
            longest = std::max(longest, run);
        }
    }
    return std::string(std::max<std::size_t>(3, longest + 1), '`');
}

std::string FencedBlock(const std::vector<std::string>& lines) {
    const std::string fence = Fence(lines);
    std::string block = fence + "text\n";
    for (const std::string& line : lines) block += line + "\n";
    return block + fence + "\n";
}

}  // namespace

void PutTitleBlock(TReportDocument& document, TTitleBlock title) {
    document.program = ProgramName();
    document.date = TodayText();
    document.titleBlock = std::move(title);
}

std::vector<std::string> TitleBlockLines(const TReportDocument& document) {
    std::vector<std::string> lines;
    // An empty value drops its whole line, caption included, so a missing project or engineer
    // leaves no bare caption.
    const auto add = [&lines](std::string_view caption, const std::string& text) {
        if (!text.empty()) lines.push_back(std::string(caption) + text);
    };
    add("计算程序：", document.program);
    add("日期：", document.date);
    add("工程名称：", document.titleBlock.project);
    add("立柱编号/位置：", document.titleBlock.location);
    add("设计人：", document.titleBlock.engineer);
    return lines;
}

std::string RenderPlainText(const TReportDocument& document) {
    // Sized once, each line appended in place.
    std::size_t size = 2 + document.suggestion.size();
    for (const auto* lines : {&document.siteLoads, &document.report, &document.conclusion, &document.preselection})
        for (const std::string& line : *lines) size += line.size() + 1;
    std::string text;
    // The 2 in the estimate covers the blank line before the conclusion and the suggestion's
    // newline. Reserve only sets capacity and never changes the text.
    text.reserve(size);
    const auto put = [&text](std::string_view line) {
        text += line;
        text += '\n';
    };
    for (const std::string& line : document.siteLoads) put(line);
    for (const std::string& line : document.report) put(line);
    text += '\n';
    for (const std::string& line : document.conclusion) put(line);
    if (!document.suggestion.empty()) put(document.suggestion);
    if (!document.preselection.empty()) {
        text += '\n';
        for (const std::string& line : document.preselection) put(line);
    }
    return text;
}

std::string RenderMarkdown(const TReportDocument& document) {
    std::vector<std::string> lines = document.siteLoads;
    lines.insert(lines.end(), document.report.begin(), document.report.end());
    std::string page = "# " + MarkdownEscaped(document.title) + "\n\n" + FencedBlock(lines);
    const auto& conclusion = document.conclusion;
    // The first conclusion line becomes the section heading and the rest become list items. The
    // suggestion is written only inside this branch, so with no conclusion lines it is left off
    // the Markdown page.
    if (!conclusion.empty()) {
        page += "\n## " + MarkdownEscaped(conclusion.front()) + "\n\n";
        for (std::size_t i = 1; i < conclusion.size(); ++i) page += "- " + MarkdownEscaped(conclusion[i]) + "\n";
        if (!document.suggestion.empty()) page += "- " + MarkdownEscaped(document.suggestion) + "\n";
    }
    if (!document.preselection.empty()) page += "\n" + FencedBlock(document.preselection);
    return page;
}

std::string RenderDocument(const TReportDocument& document, TDocumentFormat format) {
    // Text, Markdown and HTML return at once. The three binary formats break out of the switch and
    // reach the throw, as does any value outside the enumeration.
    switch (format) {
    case TDocumentFormat::Text: return RenderPlainText(document);
    case TDocumentFormat::Markdown: return RenderMarkdown(document);
    case TDocumentFormat::Html: return RenderHtml(document);
    case TDocumentFormat::Odf:
    case TDocumentFormat::Pdf:
    case TDocumentFormat::Docx: break;
    }
    throw std::invalid_argument("ODF, PDF and DOCX documents are rendered by their own writers");
}

std::string ProgramName() { return "Zantrel " + std::string(kVersion); }

std::string TodayText() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    ::localtime_r(&now, &local);
    // Sixteen bytes hold the ten characters of "YYYY-MM-DD" and the terminating NUL.
    char text[16];
    std::strftime(text, sizeof text, "%Y-%m-%d", &local);
    return text;
}

}  // namespace zantrel
