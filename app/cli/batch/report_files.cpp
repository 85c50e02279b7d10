#include "report_files.h"

#include <atomic>
#include <cerrno>
#include <cstring>
#include <stdexcept>

#include <fcntl.h>

#include "document_output.h"
#include <sys/stat.h>
#include <unistd.h>

#include "interruption.h"

namespace zantrel::cli {

namespace {

constexpr std::size_t kLongestId = 200;

std::atomic<unsigned long> gTemporaryCount{0};

}  // namespace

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
    const std::string shown = (directory_ / name).string();
    if (InterruptSignal() != 0) throw std::runtime_error(shown + " not written: the run was interrupted");
    const std::string text = RenderForFile(document, format_);

    const std::string temporary =
        ".zantrel-" + std::to_string(::getpid()) + "-" + std::to_string(gTemporaryCount.fetch_add(1)) + ".tmp";
    const int file =
        ::openat(descriptor_, temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (file < 0) throw std::runtime_error("cannot write " + shown + ": " + std::strerror(errno));
    TPendingFile pending(descriptor_, temporary.c_str());
    const auto give_up = [&](const std::string& problem) {
        ::unlinkat(descriptor_, temporary.c_str(), 0);
        throw std::runtime_error(problem);
    };
    std::size_t written = 0;
    while (written < text.size()) {
        const ssize_t step = ::write(file, text.data() + written, text.size() - written);
        if (step <= 0) {
            if (step < 0 && errno == EINTR) continue;
            const int error = step < 0 ? errno : ENOSPC;
            ::close(file);
            give_up("cannot write " + shown + ": " + std::strerror(error));
        }
        written += static_cast<std::size_t>(step);
    }
    if (::close(file) != 0 && errno != EINTR) give_up("cannot write " + shown + ": " + std::strerror(errno));

    // What already bears the name: replaced unless it is a link, a folder or
    // a file this run reads or writes.
    struct stat existing {};
    if (::fstatat(descriptor_, name.c_str(), &existing, AT_SYMLINK_NOFOLLOW) == 0) {
        if (S_ISLNK(existing.st_mode)) give_up("report file " + shown + " is a link; not written");
        if (S_ISDIR(existing.st_mode)) give_up("report file " + shown + " is a folder; not written");
        for (const TProtectedFile& kept : protected_)
            if (existing.st_dev == kept.device && existing.st_ino == kept.inode)
                give_up("report file " + shown + " is " + kept.what + "; not written");
    }
    if (InterruptSignal() != 0) give_up(shown + " not written: the run was interrupted");
    if (::renameat(descriptor_, temporary.c_str(), descriptor_, name.c_str()) != 0)
        give_up("cannot write " + shown + ": " + std::strerror(errno));
    pending.Release();
}

}  // namespace zantrel::cli
