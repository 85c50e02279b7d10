/*
 * Decides which document formats this build can write and renders a report document for a file.
 * When ZANTREL_PAGE_DOCUMENTS is defined, the page renderer handles ODF and PDF. The file also
 * stamps a document with the program name, a date and a title block.
 */
#include "document_output.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <stdexcept>

#include "usage_error.h"

#ifdef ZANTREL_PAGE_DOCUMENTS
#include "page_documents.h"
#endif

#include "version.h"

namespace zantrel::cli {

namespace {

bool IsPageFormat(TDocumentFormat format) { return format == TDocumentFormat::Odf || format == TDocumentFormat::Pdf; }

}  // namespace

bool PageFormatsAvailable() {
#ifdef ZANTREL_PAGE_DOCUMENTS
    return true;
#else
    return false;
#endif
}

void RequireFormat(TDocumentFormat format) {
    if (IsPageFormat(format) && !PageFormatsAvailable())
        throw TUsageError("this build of the tool writes no ODF or PDF (it was built without Qt)");
}

// Callers run this before rendering. It fails a page format in a build without page documents, and
// otherwise makes sure the GUI application exists, which the page formats need.
void PrepareFormat(TDocumentFormat format) {
    RequireFormat(format);
#ifdef ZANTREL_PAGE_DOCUMENTS
    if (IsPageFormat(format)) ui::EnsureGuiApplication();
#endif
}

std::string RenderForFile(const TReportDocument& document, TDocumentFormat format) {
#ifdef ZANTREL_PAGE_DOCUMENTS
    return ui::RenderAnyDocument(document, format);
#else
    return RenderDocument(document, format);
#endif
}

std::string ProgramName() { return std::string("Zantrel ") + std::string(kVersion); }

void StampTitleBlock(TReportDocument& document, TTitleBlock title) {
    // The date is computed once per process, so every document stamped in one run carries the same
    // day.
    static const std::string today = TodayText();
    document.program = ProgramName();
    document.date = today;
    document.titleBlock = std::move(title);
}

}  // namespace zantrel::cli
