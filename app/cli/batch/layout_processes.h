#pragma once
// Processes that lay out and write the page-format reports (ODF, PDF) of a
// batch run. Qt shapes and draws text under one lock per process, so the
// worker threads of one process lay pages out one at a time; a child process
// per worker lays its pages out beside the others. The children are forked
// before any worker thread starts and hold a copy of the report directory;
// each takes a row's document over a socket, writes its file as the
// directory always does (temporary file, then rename) and answers with
// nothing or the error's text. A child dies with its parent and ends when
// the pool does; the pool waits for every child, so none is left behind.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <sys/types.h>

#include "report_document.h"
#include "title_block.h"

namespace zantrel::cli {

class TReportDirectory;

class TLayoutProcesses {
public:
    // Forks up to wanted children writing to reports; fewer when the system
    // refuses a process (Size() then says how many there are, maybe none).
    // Call it before any thread of the run starts.
    TLayoutProcesses(std::size_t wanted, TReportDirectory& reports);
    ~TLayoutProcesses();
    TLayoutProcesses(const TLayoutProcesses&) = delete;
    TLayoutProcesses& operator=(const TLayoutProcesses&) = delete;

    std::size_t Size() const { return children_.size(); }

    // Has child number child (below Size()) write the report of id, as
    // TReportDirectory::Write would, and waits for it. Raises
    // std::runtime_error with the child's message when the file was not
    // written, or when the child is gone. One caller per child at a time.
    void Write(std::size_t child, std::string_view id, const TReportDocument& document, const TTitleBlock& title);

private:
    struct TChild {
        pid_t pid = -1;
        int socket = -1;  // the parent's end
    };
    TReportDirectory& reports_;
    std::vector<TChild> children_;
};

}  // namespace zantrel::cli
