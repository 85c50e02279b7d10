#pragma once
// Report files of a batch run: one file per mullion, named after its id, in
// one directory, as plain text or as Markdown.

#include <filesystem>
#include <string>
#include <string_view>

#include "report_document.h"
#include "title_block.h"

namespace zantrel::cli {

using TReportFormat = TDocumentFormat;

// Why an id cannot name a report file, or empty when it can. Refused: the
// empty id, "." and "..", ids holding "/", "\", NUL or another control
// character, and ids longer than 200 bytes.
std::string IdProblem(std::string_view id);

// The directory the reports are written to, created if missing. Files are
// created or replaced directly inside it and never through a symbolic link.
class TReportDirectory {
public:
    TReportDirectory(const std::filesystem::path& directory, TReportFormat format);
    ~TReportDirectory();
    TReportDirectory(const TReportDirectory&) = delete;
    TReportDirectory& operator=(const TReportDirectory&) = delete;

    // ODF and PDF are laid out by Qt, whose text layout wants a thread it
    // knows: the main one.
    bool RendersOnMainThread() const { return format_ == TReportFormat::Odf || format_ == TReportFormat::Pdf; }

    // The file name of an id: "<id>.txt" or "<id>.md".
    std::string FileName(std::string_view id) const;

    // Writes the document of a safe id in the directory's format, the page
    // formats with the title block; raises
    // std::runtime_error with a message naming the file when it cannot be
    // written.
    void Write(std::string_view id, TReportDocument document, const TTitleBlock& title = {});

private:
    std::filesystem::path directory_;
    TReportFormat format_;
    int descriptor_ = -1;
};

}  // namespace zantrel::cli
