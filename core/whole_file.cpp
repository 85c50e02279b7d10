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

[[noreturn]] void CannotWrite(const std::filesystem::path& path, int error) {
    throw EFileWriteError("cannot write " + path.string() + ": " + std::strerror(error));
}

std::filesystem::path Folder(const std::filesystem::path& path) {
    return path.has_parent_path() ? path.parent_path() : std::filesystem::path(".");
}

std::atomic<unsigned long> gTemporaryCount{0};

// Removed unless it was renamed into place. Created with the mode a new file
// gets: the kernel applies the umask, which is never changed, so that files
// created meanwhile by other threads get their right mode too.
class TTemporaryFile {
public:
    explicit TTemporaryFile(const std::filesystem::path& target) {
        constexpr int kAttempts = 100;
        const std::string prefix =
            (Folder(target) / ("." + target.filename().string() + "." + std::to_string(::getpid()) + "-")).string();
        for (int attempt = 0; attempt < kAttempts && descriptor_ < 0; ++attempt) {
            name_ = prefix + std::to_string(gTemporaryCount.fetch_add(1));
            descriptor_ = ::open(name_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
            if (descriptor_ < 0 && errno != EEXIST) CannotWrite(target, errno);
        }
        if (descriptor_ < 0) CannotWrite(target, EEXIST);
    }
    ~TTemporaryFile() {
        if (descriptor_ >= 0) ::close(descriptor_);
        if (!renamed_) ::unlink(name_.c_str());
    }
    TTemporaryFile(const TTemporaryFile&) = delete;
    TTemporaryFile& operator=(const TTemporaryFile&) = delete;

    int Descriptor() const { return descriptor_; }
    const std::string& Name() const { return name_; }
    // False when the last of the data did not reach the disk.
    bool Close() {
        const int descriptor = descriptor_;
        descriptor_ = -1;
        return ::close(descriptor) == 0;
    }
    void Renamed() { renamed_ = true; }

private:
    std::string name_;
    int descriptor_ = -1;
    bool renamed_ = false;
};

// The mode of the file the new one replaces, if there is one.
std::optional<mode_t> ReplacedFileMode(const std::filesystem::path& path) {
    struct stat old {};
    if (::stat(path.c_str(), &old) == 0 && S_ISREG(old.st_mode)) return old.st_mode & 07777;
    return std::nullopt;
}

}  // namespace

void WriteWholeFile(const std::filesystem::path& path, std::string_view bytes) {
    TTemporaryFile temporary(path);
    std::size_t written = 0;
    while (written < bytes.size()) {
        const ssize_t step = ::write(temporary.Descriptor(), bytes.data() + written, bytes.size() - written);
        if (step < 0) {
            if (errno == EINTR) continue;
            CannotWrite(path, errno);
        }
        written += static_cast<std::size_t>(step);
    }
    if (const auto mode = ReplacedFileMode(path); mode && ::fchmod(temporary.Descriptor(), *mode) != 0)
        CannotWrite(path, errno);
    if (::fsync(temporary.Descriptor()) != 0) CannotWrite(path, errno);
    if (!temporary.Close()) CannotWrite(path, errno);
    if (::rename(temporary.Name().c_str(), path.c_str()) != 0) CannotWrite(path, errno);
    temporary.Renamed();
    // The rename reaches the disk with the folder.
    const int folder = ::open(Folder(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder >= 0) {
        ::fsync(folder);
        ::close(folder);
    }
}

}  // namespace zantrel
