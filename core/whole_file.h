#pragma once
// Files that are either whole or not there: written to a temporary file in
// the same folder, flushed to the disk, then renamed over the old file. A
// crash, a full disk or a write error leaves the old file as it was.

#include <filesystem>
#include <stdexcept>
#include <string_view>

namespace zantrel {

class EFileWriteError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Raises EFileWriteError "cannot write PATH: REASON". A new file gets the
// mode the user's umask leaves, a replaced one keeps its mode.
void WriteWholeFile(const std::filesystem::path& path, std::string_view bytes);

}  // namespace zantrel
