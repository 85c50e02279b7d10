/*
 * Replaces a file atomically. WriteWholeFile has TTemporaryFile create a uniquely named file
 * beside the target, then writes it, copies the old mode, syncs, closes and renames it over the
 * target, and finally syncs the folder. TTemporaryFile owns the descriptor and the name, and its
 * destructor removes a file that was never renamed, so an exception at any step leaves the target
 * untouched. Each failure goes through Fail, which throws EFileWriteError naming the shown path.
 */
#include "whole_file.h"

#include <atomic>
#include <cerrno>
#include <cstring>
#include <optional>
#include <string>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace zantrel {

namespace {

// One counter serves every temporary file in the process, and fetch_add keeps two threads from
// taking the same number.
std::atomic<unsigned long> gTemporaryCount{0};

std::filesystem::path Folder(const std::filesystem::path& path) {
    return path.has_parent_path() ? path.parent_path() : std::filesystem::path(".");
}

// The mode of the file the new one replaces, if there is one.
std::optional<mode_t> ReplacedFileMode(const std::filesystem::path& path) {
    struct stat old {};
    // Only a regular file's mode is copied, permission bits including setuid, setgid and sticky
    // (07777). A missing path or a folder gives none, so the umask decides.
    if (::stat(path.c_str(), &old) == 0 && S_ISREG(old.st_mode)) return old.st_mode & 07777;
    return std::nullopt;
}

}  // namespace

TTemporaryFile::TTemporaryFile(int folder, const std::string& prefix, std::string_view suffix, std::string shown)
    : folder_(folder), shown_(std::move(shown)) {
    constexpr int kAttempts = 100;
    // With O_EXCL a name that exists fails with EEXIST, which moves on to the next number; any
    // other error throws at once, and after 100 taken names EEXIST is thrown.
    for (int attempt = 0; attempt < kAttempts && descriptor_ < 0; ++attempt) {
        name_ = prefix + std::to_string(gTemporaryCount.fetch_add(1)) + std::string(suffix);
        descriptor_ = ::openat(folder_, name_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        if (descriptor_ < 0 && errno != EEXIST) Fail(errno);
    }
    if (descriptor_ < 0) Fail(EEXIST);
}

TTemporaryFile::~TTemporaryFile() {
    if (descriptor_ >= 0) ::close(descriptor_);
    if (!renamed_) ::unlinkat(folder_, name_.c_str(), 0);
}

void TTemporaryFile::Fail(int error) const {
    throw EFileWriteError("cannot write " + shown_ + ": " + std::strerror(error));
}

void TTemporaryFile::Write(std::string_view bytes) {
    std::size_t written = 0;
    while (written < bytes.size()) {
        const ssize_t step = ::write(descriptor_, bytes.data() + written, bytes.size() - written);
        // A write of zero bytes is treated as a full disk (ENOSPC), and EINTR retries the same
        // step.
        if (step <= 0) {
            if (step < 0 && errno == EINTR) continue;
            Fail(step < 0 ? errno : ENOSPC);
        }
        written += static_cast<std::size_t>(step);
    }
}

void TTemporaryFile::SetMode(mode_t mode) {
    if (::fchmod(descriptor_, mode) != 0) Fail(errno);
}

void TTemporaryFile::Sync() {
    if (::fsync(descriptor_) != 0) Fail(errno);
}

void TTemporaryFile::Close() {
    // descriptor_ is cleared before close, so the destructor never closes it a second time, even
    // when close fails.
    const int descriptor = descriptor_;
    descriptor_ = -1;
    if (::close(descriptor) != 0 && errno != EINTR) Fail(errno);
}

void TTemporaryFile::RenameTo(const std::string& name) {
    if (::renameat(folder_, name_.c_str(), folder_, name.c_str()) != 0) Fail(errno);
    renamed_ = true;
}

void WriteWholeFile(const std::filesystem::path& path, std::string_view bytes) {
    const std::string prefix =
        (Folder(path) / ("." + path.filename().string() + "." + std::to_string(::getpid()) + "-")).string();
    TTemporaryFile temporary(AT_FDCWD, prefix, "", path.string());
    temporary.Write(bytes);
    if (const auto mode = ReplacedFileMode(path)) temporary.SetMode(*mode);
    temporary.Sync();
    temporary.Close();
    temporary.RenameTo(path.string());
    // The rename reaches the disk with the folder.
    const int folder = ::open(Folder(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder >= 0) {
        ::fsync(folder);
        ::close(folder);
    }
}

}  // namespace zantrel
