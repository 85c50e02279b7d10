/*
 * Checks ids for use as file names and writes each report into one directory through a descriptor
 * that the constructor opens and the destructor closes. Write stamps and renders the document,
 * fills a temporary file in that directory, inspects whatever already bears the target name, and
 * only then renames the temporary file over it. ProtectedFile records a file by device and inode,
 * so Write recognises the run's own files by identity rather than by name.
 */
#include "report_files.h"

#include <cerrno>
#include <cstring>
#include <stdexcept>

#include <fcntl.h>

#include "document_output.h"
#include <sys/stat.h>
#include <unistd.h>

#include "interruption.h"
#include "whole_file.h"

namespace zantrel::cli {

namespace {

constexpr std::size_t kLongestId = 200;

}  // namespace

// The checks run in order and the first failure is returned. For example, ".." fails before the
// length test, and "a/b" fails on the separator. NUL is below 0x20, so the control-character test
// also catches it.
std::string IdProblem(std::string_view id) {
    if (id.empty()) return "the id is empty";
    if (id == "." || id == "..") return "the id \"" + std::string(id) + "\" is not a file name";
    if (id.size() > kLongestId) return "the id is longer than " + std::to_string(kLongestId) + " bytes";
    for (char c : id) {
        if (c == '/' || c == '\\') return "the id \"" + std::string(id) + "\" holds a path separator";
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) return "the id holds a control character";
    }
    return {};
}

// The identity comes from the open descriptor itself. A pipe, a terminal or a failed fstat gives
// nullopt, so there is nothing to protect.
std::optional<TProtectedFile> ProtectedFile(int descriptor, std::string what) {
    struct stat status {};
    if (::fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode)) return std::nullopt;
    return TProtectedFile{status.st_dev, status.st_ino, std::move(what)};
}

TReportDirectory::TReportDirectory(const std::filesystem::path& directory, TReportFormat format,
                                   std::vector<TProtectedFile> protectedFiles)
    : directory_(directory), format_(format), protected_(std::move(protectedFiles)) {
    std::error_code error;
    std::filesystem::create_directories(directory, error);
    if (error) throw std::runtime_error("cannot create " + directory.string() + ": " + error.message());
    // O_CLOEXEC keeps this descriptor from being inherited across an exec.
    descriptor_ = ::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor_ < 0) throw std::runtime_error("cannot open " + directory.string() + ": " + std::strerror(errno));
}

TReportDirectory::~TReportDirectory() {
    if (descriptor_ >= 0) ::close(descriptor_);
}

std::string TReportDirectory::FileName(std::string_view id) const {
    return std::string(id) + std::string(DocumentExtension(format_));
}

// The document is taken by value because StampTitleBlock modifies it. The interruption is checked
// before the costly render and again just before the rename. The rename comes last, so an
// interrupted or refused report never replaces the file already under its name.
void TReportDirectory::Write(std::string_view id, TReportDocument document, const TTitleBlock& title) {
    const std::string name = FileName(id);
    StampTitleBlock(document, title);
    const std::string shown = (directory_ / name).string();
    if (InterruptSignal() != 0) throw std::runtime_error(shown + " not written: the run was interrupted");
    const std::string text = RenderForFile(document, format_);

    TTemporaryFile temporary(descriptor_, ".zantrel-" + std::to_string(::getpid()) + "-", ".tmp", shown);
    TPendingFile pending(descriptor_, temporary.Name().c_str());
    temporary.Write(text);
    temporary.Close();

    // What already bears the name: replaced unless it is a link, a folder or
    // a file this run reads or writes.
    struct stat existing {};
    // AT_SYMLINK_NOFOLLOW makes fstatat report a symbolic link as the link itself rather than its
    // target. When nothing bears the name, fstatat fails and no check is needed.
    if (::fstatat(descriptor_, name.c_str(), &existing, AT_SYMLINK_NOFOLLOW) == 0) {
        if (S_ISLNK(existing.st_mode)) throw std::runtime_error("report file " + shown + " is a link; not written");
        if (S_ISDIR(existing.st_mode)) throw std::runtime_error("report file " + shown + " is a folder; not written");
        // Comparing device and inode finds a protected file even when it is reached through
        // another name, such as a hard link.
        for (const TProtectedFile& kept : protected_)
            if (existing.st_dev == kept.device && existing.st_ino == kept.inode)
                throw std::runtime_error("report file " + shown + " is " + kept.what + "; not written");
    }
    if (InterruptSignal() != 0) throw std::runtime_error(shown + " not written: the run was interrupted");
    temporary.RenameTo(name);
    pending.Release();
}

}  // namespace zantrel::cli
