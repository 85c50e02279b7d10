#include "whole_file.h"

#include <cerrno>
#include <cstring>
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

// Removed unless it was renamed into place.
class TTemporaryFile {
public:
    explicit TTemporaryFile(const std::filesystem::path& target) {
        name_ = (Folder(target) / ("." + target.filename().string() + ".XXXXXX")).string();
        descriptor_ = ::mkstemp(name_.data());
        if (descriptor_ < 0) CannotWrite(target, errno);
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

mode_t NewFileMode(const std::filesystem::path& path) {
    struct stat old {};
    if (::stat(path.c_str(), &old) == 0 && S_ISREG(old.st_mode)) return old.st_mode & 07777;
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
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
    if (::fchmod(temporary.Descriptor(), NewFileMode(path)) != 0) CannotWrite(path, errno);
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
