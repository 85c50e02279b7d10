#pragma once
// The document formats a report is written in: one table for every door that
// names, lists or recognises them (the tool's options and messages, the
// window's save dialog).

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace zantrel {

enum class TDocumentFormat { Text, Markdown, Html, Odf, Pdf, Docx };

struct TDocumentFormatInfo {
    TDocumentFormat format;
    const char* extension;       // ".txt"; without its dot, the format's name ("txt")
    const char* otherExtension;  // also read as this format ("htm"), or empty
    const char* filter;          // the save dialog's filter: "纯文本 (*.txt)"
    int dialogRank;              // the place in the save dialog, PDF first
    bool paged;                  // laid out on pages by Qt (ODF, PDF), not written as text
};

// In the order the tool lists them.
inline constexpr std::array<TDocumentFormatInfo, 6> kDocumentFormats{{
    {TDocumentFormat::Text, ".txt", "", "纯文本 (*.txt)", 3, false},
    {TDocumentFormat::Markdown, ".md", "markdown", "Markdown (*.md)", 4, false},
    {TDocumentFormat::Html, ".html", "htm", "HTML 网页 (*.html *.htm)", 2, false},
    {TDocumentFormat::Odf, ".odt", "", "ODF 文本文档 (*.odt)", 1, true},
    {TDocumentFormat::Pdf, ".pdf", "", "PDF 文档 (*.pdf)", 0, true},
    {TDocumentFormat::Docx, ".docx", "", "Word 文档 (*.docx)", 5, false},
}};

const TDocumentFormatInfo& DocumentFormatInfo(TDocumentFormat format);

// The formats in the save dialog's order: PDF, ODF, HTML, text, Markdown, Word.
std::array<TDocumentFormatInfo, kDocumentFormats.size()> DialogDocumentFormats();

// ODF and PDF: laid out by Qt's page documents, which a build or an
// installation of the tool may lack.
inline bool IsPagedFormat(TDocumentFormat format) { return DocumentFormatInfo(format).paged; }

// The format a --format word names: "txt", "md", "html", "odt", "pdf", "docx", any
// letter case; else nothing.
std::optional<TDocumentFormat> DocumentFormatOfName(std::string_view name);

// The format a file name's extension names (".txt", ".md"/".markdown",
// ".html"/".htm", ".odt", ".pdf", ".docx", any letter case), or nothing.
std::optional<TDocumentFormat> DocumentFormatOfFileName(std::string_view fileName);

// The file name extension of a format: ".txt", ".md", ".html", ".odt", ".pdf", ".docx".
std::string_view DocumentExtension(TDocumentFormat format);

// The formats as a message lists them, each after the prefix, in the tool's
// order or the dialog's: ("", tool) -> "txt, md, html, odt, pdf or docx",
// (".", dialog) -> ".pdf, .odt, .html, .txt, .md or .docx".
enum class TDocumentFormatOrder { Tool, Dialog };
std::string DocumentFormatList(std::string_view prefix, TDocumentFormatOrder order = TDocumentFormatOrder::Tool);

}  // namespace zantrel
