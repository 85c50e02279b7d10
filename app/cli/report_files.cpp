/*
 * Checks batch ids as file names and writes each report into one directory, which is opened once
 * as a descriptor. Write opens its files relative to that descriptor with O_NOFOLLOW, so a file
 * name that is a symbolic link is refused. It also renders the document fully in memory before it
 * opens the file.
 */
#include "report_files.h"

#include <cerrno>
#include <cstring>
#include <stdexcept>

#include <fcntl.h>

#include "document_output.h"
#include <unistd.h>

namespace zantrel::cli {

namespace {

constexpr std::size_t kLongestId = 200;

}  // namespace

std::string IdProblem(std::string_view id) {
    if (id.empty()) return "the id is empty";
    // These would name the directory itself or its parent.
    if (id == "." || id == "..") return "the id \"" + std::string(id) + "\" is not a file name";
    if (id.size() > kLongestId) return "the id is longer than " + std::to_string(kLongestId) + " bytes";
    for (char c : id) {
        if (c == '/' || c == '\\') return "the id \"" + std::string(id) + "\" holds a path separator";
        // Covers NUL and the other bytes below 0x20, and DEL.
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) return "the id holds a control character";
    }
    return {};
}

TReportDirectory::TReportDirectory(const std::filesystem::path& directory, TReportFormat format)
    : directory_(directory), format_(format) {
    std::error_code error;
    // An existing directory is no error; the error code turns any failure into a runtime_error.
    std::filesystem::create_directories(directory, error);
    if (error) throw std::runtime_error("cannot create " + directory.string() + ": " + error.message());
    // O_DIRECTORY fails when the path is not a directory.
    descriptor_ = ::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor_ < 0) throw std::runtime_error("cannot open " + directory.string() + ": " + std::strerror(errno));
}

TReportDirectory::~TReportDirectory() {
    if (descriptor_ >= 0) ::close(descriptor_);
}

std::string TReportDirectory::FileName(std::string_view id) const {
    return std::string(id) + std::string(DocumentExtension(format_));
}

void TReportDirectory::Write(std::string_view id, TReportDocument document, const TTitleBlock& title) {
    const std::string name = FileName(id);
    StampTitleBlock(document, title);
    const std::string text = RenderForFile(document, format_);
    const std::string shown = (directory_ / name).string();
    // O_TRUNC replaces an existing file's content; the 0666 mode is reduced by the process umask.
    const int file = ::openat(descriptor_, name.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (file < 0) throw std::runtime_error("cannot write " + shown + ": " + std::strerror(errno));
    std::size_t written = 0;
    while (written < text.size()) {
        const ssize_t step = ::write(file, text.data() + written, text.size() - written);
        if (step < 0) {
            // An interrupted write is retried from the same offset.
            if (errno == EINTR) continue;
            // Saved because close may change errno.
            const int error = errno;
            ::close(file);
            throw std::runtime_error("cannot write " + shown + ": " + std::strerror(error));
        }
        written += static_cast<std::size_t>(step);
    }
    // A failing close is reported like a failed write.
    if (::close(file) != 0) throw std::runtime_error("cannot write " + shown + ": " + std::strerror(errno));
}

}  // namespace zantrel::cli
