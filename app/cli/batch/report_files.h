#pragma once
// Report files of a batch run: one file per mullion, named after its id, in
// one directory, in any of the document formats (text, Markdown, HTML, ODF,
// PDF).

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <sys/types.h>

#include "report_document.h"
#include "title_block.h"

namespace zantrel::cli {

using TReportFormat = TDocumentFormat;

// Why an id cannot name a report file, or empty when it can. Refused: the
// empty id, "." and "..", ids holding "/", "\", NUL or another control
// character, and ids longer than 200 bytes.
std::string IdProblem(std::string_view id);

// A file the run reads or writes (the schedule, the summary): no report may
// take its place.
struct TProtectedFile {
    dev_t device = 0;
    ino_t inode = 0;
    std::string what;  // "the schedule", "the summary"
};

// The file open on a descriptor, when it is a regular file.
std::optional<TProtectedFile> ProtectedFile(int descriptor, std::string what);

// The directory the reports are written to, created if missing. Each report
// is written to a new temporary file in the directory (".zantrel-<pid>-<n>.tmp")
// and renamed to its name only once it is complete, so a report's name
// never shows a partial file; a FIFO, a hard link or an earlier report under
// that name is replaced, never written through. A symbolic link, a folder or
// a protected file under the name is left alone and the report refused.
class TReportDirectory {
public:
    TReportDirectory(const std::filesystem::path& directory, TReportFormat format,
                     std::vector<TProtectedFile> protectedFiles = {});
    ~TReportDirectory();
    TReportDirectory(const TReportDirectory&) = delete;
    TReportDirectory& operator=(const TReportDirectory&) = delete;

    // The file name of an id: "<id>.txt", "<id>.md", "<id>.pdf"...
    std::string FileName(std::string_view id) const;

    // Writes the document of a safe id in the directory's format, the page
    // formats with the title block; raises
    // std::runtime_error with a message naming the file when it cannot be
    // written, and then leaves no temporary file behind.
    void Write(std::string_view id, TReportDocument document, const TTitleBlock& title = {});

private:
    std::filesystem::path directory_;
    TReportFormat format_;
    std::vector<TProtectedFile> protected_;
    int descriptor_ = -1;
};

}  // namespace zantrel::cli
