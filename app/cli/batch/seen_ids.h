#pragma once
// The ids a run has given its report files so far, to refuse one given
// twice, in a few bytes per id: each id is kept as a 64-bit fingerprint
// (a hash keyed afresh for every run) with the row it came from, 12 bytes in
// all, in sorted chunks that never move as a whole. 1,000,000 ids take about
// 12 MB; the ids themselves are not kept.
//
// Two different ids are taken for the same only when their fingerprints
// agree: with n ids, a chance below n^2 / 2^65 per run (below 3E-8 at
// 1,000,000 ids), and the key is drawn at random each run, so no schedule
// can be made to do it on purpose.

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

namespace zantrel::cli {

class TSeenIds {
public:
    TSeenIds();
    // Seeded with a given key (tests).
    explicit TSeenIds(std::uint64_t key);

    // The row an id was seen on before; otherwise records it with this row
    // and returns nothing. Rows beyond 4,294,967,294 are recorded as that
    // last one (a schedule of that size is not a façade).
    std::optional<std::uint64_t> SeenBefore(std::string_view id, std::uint64_t row);

    std::size_t Count() const { return sorted_ + recent_.size(); }
    // The bytes held, for the record.
    std::size_t Bytes() const;

private:
    struct TEntry {
        std::uint32_t high, low, row;  // the fingerprint in two halves keeps an entry at 12 bytes
        std::uint64_t Fingerprint() const { return (std::uint64_t{high} << 32) | low; }
    };
    static constexpr std::size_t kChunk = 1 << 16;   // entries per chunk of the sorted run
    static constexpr std::size_t kRecent = 1 << 14;  // entries gathered before they are merged in
    static constexpr std::size_t kSlots = 2 * kRecent;

    TEntry& At(std::size_t i) { return chunks_[i / kChunk][i % kChunk]; }
    std::optional<std::uint32_t> FindSorted(std::uint64_t fingerprint);
    void MergeRecent();

    std::uint64_t key_;
    std::vector<std::unique_ptr<TEntry[]>> chunks_;  // the sorted run, kChunk entries each
    std::size_t sorted_ = 0;
    std::vector<TEntry> recent_;        // not yet merged, in arrival order
    std::vector<std::uint32_t> slots_;  // recent_ index + 1 by fingerprint, 0 when free
};

}  // namespace zantrel::cli
