#pragma once
// The page formats of a report document that need Qt's text layout: ODF text
// (which Word, WPS and LibreOffice open) and PDF, A4 portrait with page
// numbers and the Chinese glyphs embedded. Both are laid out from the
// document's HTML page (report_pages.h), so every format shows the same
// lines; the PDF with the page header and footer on every page and its
// drawings as vectors, the ODF with its drawings as images.
//
// A QGuiApplication must exist (the window has one; tools call
// EnsureGuiApplication first). Rendering is safe from any thread, and calls on
// several threads run side by side: each lays its document out in text
// objects and a writer of its own (Qt's text layout and PDF writer are
// reentrant; its font caches are per thread).

#include <string>

#include "report_document.h"

class QTextDocument;

namespace zantrel::ui {

// Lays the document out as Qt text: the HTML page in the report's Song face,
// the drawings painted as vectors.
void LayOutDocument(QTextDocument& text, const TReportDocument& document);

// The bytes of an .odt file.
std::string RenderOdf(const TReportDocument& document);

// The bytes of a .pdf file: A4 portrait, 2 cm margins, the page header and
// "第 x 页 共 y 页" on every page.
std::string RenderPdf(const TReportDocument& document);

// Any of the formats: plain text, Markdown and HTML from the shared
// renderers, DOCX from the Word document writer, ODF and PDF from here.
std::string RenderAnyDocument(const TReportDocument& document, TDocumentFormat format);

// For programs without a window: a QGuiApplication on the offscreen platform,
// made once, the first time a page format is wanted.
void EnsureGuiApplication();

}  // namespace zantrel::ui
