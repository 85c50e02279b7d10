#include "report_document.h"

#include <algorithm>

namespace zantrel {
namespace {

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

std::string RenderPlainText(const TReportDocument& document) {
    std::string text;
    for (const std::string& line : document.report) text += line + '\n';
    text += '\n';
    for (const std::string& line : document.conclusion) text += line + '\n';
    if (!document.suggestion.empty()) text += document.suggestion + '\n';
    if (!document.preselection.empty()) {
        text += '\n';
        for (const std::string& line : document.preselection) text += line + '\n';
    }
    return text;
}

std::string RenderMarkdown(const TReportDocument& document) {
    std::string page = "# " + MarkdownEscaped(document.title) + "\n\n" + FencedBlock(document.report);
    const auto& conclusion = document.conclusion;
    if (!conclusion.empty()) {
        page += "\n## " + MarkdownEscaped(conclusion.front()) + "\n\n";
        for (std::size_t i = 1; i < conclusion.size(); ++i) page += "- " + MarkdownEscaped(conclusion[i]) + "\n";
        if (!document.suggestion.empty()) page += "- " + MarkdownEscaped(document.suggestion) + "\n";
    }
    if (!document.preselection.empty()) page += "\n" + FencedBlock(document.preselection);
    return page;
}

std::string RenderDocument(const TReportDocument& document, TDocumentFormat format) {
    return format == TDocumentFormat::Markdown ? RenderMarkdown(document) : RenderPlainText(document);
}

std::string_view DocumentExtension(TDocumentFormat format) {
    return format == TDocumentFormat::Markdown ? ".md" : ".txt";
}

}  // namespace zantrel
