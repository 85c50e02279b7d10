#pragma once
// A progress bar on standard error for long batch runs: shown only on a
// terminal, and only once a run has taken more than a second.

#include <chrono>
#include <cstdint>
#include <optional>
#include <ostream>

namespace zantrel::cli {

class TProgress {
public:
    // totalBytes: the size of the schedule when it is a regular file.
    TProgress(std::ostream& err, bool terminal, std::optional<std::uint64_t> totalBytes);

    // Redraws at most ten times a second, from the first second on.
    void Update(std::uint64_t bytesRead, std::uint64_t rows);
    // Removes the bar, so that a message can take its line.
    void Clear();

private:
    using TClock = std::chrono::steady_clock;

    std::ostream& err_;
    bool terminal_;
    std::optional<std::uint64_t> totalBytes_;
    TClock::time_point start_;
    TClock::time_point lastDrawn_;
    bool shown_ = false;
};

}  // namespace zantrel::cli
