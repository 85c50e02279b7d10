#pragma once
// The page formats (ODF, PDF) as a module of their own, which the
// command-line tool loads only when a report is wanted in one of them: Qt's
// libraries cost some 13 MB of memory as soon as they are loaded, more than
// everything else a batch of a million rows holds.

#include <string>

#include "report_document.h"

namespace zantrel {

struct TPageFormatsModule {
    // Makes the offscreen application page layout needs; on the main
    // thread, before any page format is rendered.
    void (*prepare)();
    // Any of the five formats, the page formats laid out by Qt.
    std::string (*render)(const TReportDocument& document, TDocumentFormat format);
};

// The module's file, and the function it exports that returns its table.
inline constexpr const char* kPageFormatsModuleFile = "zantrel-page-formats.so";
inline constexpr const char* kPageFormatsModuleEntry = "zantrel_page_formats_module";

}  // namespace zantrel
