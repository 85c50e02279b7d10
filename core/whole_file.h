#pragma once
// Files that are either whole or not there: written to a temporary file in
// the same folder, then renamed over the old file. A crash, a full disk or a
// write error leaves the old file as it was.

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>

#include <sys/types.h>

namespace zantrel {

class EFileWriteError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Raises EFileWriteError "cannot write PATH: REASON". The file is flushed to
// the disk before the rename, and the rename with its folder. A new file gets
// the mode the user's umask leaves, a replaced one keeps its mode.
void WriteWholeFile(const std::filesystem::path& path, std::string_view bytes);

// The temporary file of a whole file, for writers that decide themselves
// what its name may replace: created new in a folder (no link followed, the
// mode the umask leaves: the umask is never changed, so files other threads
// create meanwhile get their right mode too), filled, then renamed into place;
// removed when it is destroyed before. Its errors raise EFileWriteError
// "cannot write SHOWN: REASON".
class TTemporaryFile {
public:
    // Creates "<prefix><n><suffix>" in the folder open on the descriptor
    // folder (AT_FDCWD: names relative to the working folder), n counting up
    // from 0 for the process, past names that exist already.
    TTemporaryFile(int folder, const std::string& prefix, std::string_view suffix, std::string shown);
    ~TTemporaryFile();
    TTemporaryFile(const TTemporaryFile&) = delete;
    TTemporaryFile& operator=(const TTemporaryFile&) = delete;

    const std::string& Name() const { return name_; }

    // Writes all the bytes (a write that makes no progress is a full disk).
    void Write(std::string_view bytes);
    void SetMode(mode_t mode);
    // Flushes the file to the disk.
    void Sync();
    // Closes the file; raises when the last of the data did not reach it.
    void Close();
    // Renames the closed file to name in the same folder.
    void RenameTo(const std::string& name);

private:
    [[noreturn]] void Fail(int error) const;

    int folder_;
    std::string name_;
    std::string shown_;
    int descriptor_ = -1;
    bool renamed_ = false;
};

}  // namespace zantrel
