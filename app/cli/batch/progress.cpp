/*
 * Draws a one-line progress display on the error stream and rewrites it in place with a carriage
 * return and an erase-to-end-of-line sequence. Update throttles and draws; Clear wipes the line so
 * that later output starts at column one. The shown_ flag links them: Clear writes nothing unless
 * Update has drawn since the last clear.
 */
#include "progress.h"

#include <algorithm>
#include <string>

namespace zantrel::cli {

namespace {

constexpr auto kQuietTime = std::chrono::seconds(1);
constexpr auto kRedrawTime = std::chrono::milliseconds(100);
constexpr int kBarWidth = 30;

}  // namespace

TProgress::TProgress(std::ostream& err, bool terminal, std::optional<std::uint64_t> totalBytes)
    : err_(err), terminal_(terminal), totalBytes_(totalBytes), start_(TClock::now()), lastDrawn_(start_) {}

void TProgress::Update(std::uint64_t bytesRead, std::uint64_t rows) {
    if (!terminal_) return;
    const auto now = TClock::now();
    // Both gates are checked on every call, and lastDrawn_ starts equal to start_, so the first
    // line appears at the first call made after one second has passed.
    if (now - start_ < kQuietTime || now - lastDrawn_ < kRedrawTime) return;
    lastDrawn_ = now;
    std::string line = "\r";
    if (totalBytes_ && *totalBytes_ > 0) {
        // Clamped to 1 so that reading past the expected size cannot overfill the bar. For
        // example, 3 MB of 4 MB gives 0.75: 22 '#' and 8 '-' (22.5 truncated), shown as "75%".
        const double done = std::min(1.0, static_cast<double>(bytesRead) / static_cast<double>(*totalBytes_));
        const int filled = static_cast<int>(done * kBarWidth);
        line += "[" + std::string(static_cast<std::size_t>(filled), '#') +
                std::string(static_cast<std::size_t>(kBarWidth - filled), '-') + "] " +
                std::to_string(static_cast<int>(done * 100)) + "%  ";
    }
    const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(now - start_).count();
    line += std::to_string(rows) + " rows  " + std::to_string(seconds) + " s\x1b[K";
    err_ << line << std::flush;
    shown_ = true;
}

void TProgress::Clear() {
    if (!shown_) return;
    err_ << "\r\x1b[K" << std::flush;
    shown_ = false;
}

}  // namespace zantrel::cli
