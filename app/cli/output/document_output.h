#pragma once
// Report documents as the tool writes them: in any of the five formats (the
// page formats where the tool is built with Qt), with the title block, into
// a file that is either whole or not there.

#include <filesystem>
#include <string>
#include <string_view>

#include "report_document.h"
#include "title_block.h"

namespace zantrel::cli {

// False where the tool is built without Qt: no ODF or PDF.
bool PageFormatsAvailable();

// Raises TUsageError for a format this build cannot write.
void RequireFormat(TDocumentFormat format);

// Must be called on the main thread before page formats are rendered on
// others (a no-op for the text formats).
void PrepareFormat(TDocumentFormat format);

// The document in the format.
std::string RenderForFile(const TReportDocument& document, TDocumentFormat format);

// The program and the date of today for the title block, and its texts.
void StampTitleBlock(TReportDocument& document, TTitleBlock title);

}  // namespace zantrel::cli
