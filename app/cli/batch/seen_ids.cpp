/*
 * Each id is kept as a keyed XXH3 fingerprint with its row. New entries go to recent_, which is
 * indexed by a linear-probing table in slots_. After kRecent entries have gathered, they are
 * sorted and merged into a sorted run held in fixed chunks. A lookup first binary-searches the run
 * and then probes the table.
 */
#include "seen_ids.h"

#include <algorithm>
#include <limits>
#include <random>

#include <xxhash.h>

namespace zantrel::cli {

namespace {

// Rows are stored as 32 bits, and any larger row is stored as this value.
constexpr std::uint64_t kLastRow = std::numeric_limits<std::uint32_t>::max() - 1;

std::uint64_t RandomKey() {
    std::random_device device;
    // Two draws are joined into the key's high and low halves.
    return (std::uint64_t{device()} << 32) ^ device();
}

}  // namespace

TSeenIds::TSeenIds() : TSeenIds(RandomKey()) {}

TSeenIds::TSeenIds(std::uint64_t key) : key_(key), slots_(kSlots, 0) { recent_.reserve(kRecent); }

std::size_t TSeenIds::Bytes() const {
    // Whole allocated chunks are counted, including the unused tail of the last chunk, along with
    // vector capacities rather than sizes.
    return chunks_.size() * kChunk * sizeof(TEntry) + chunks_.capacity() * sizeof(chunks_[0]) +
           recent_.capacity() * sizeof(TEntry) + slots_.size() * sizeof(slots_[0]);
}

std::optional<std::uint32_t> TSeenIds::FindSorted(std::uint64_t fingerprint) {
    // A lower-bound search over the first sorted_ entries, which ends with first at the first
    // fingerprint that is not smaller.
    std::size_t first = 0, count = sorted_;
    while (count > 0) {
        const std::size_t half = count / 2;
        if (At(first + half).Fingerprint() < fingerprint) {
            first += half + 1;
            count -= half + 1;
        } else {
            count = half;
        }
    }
    if (first < sorted_ && At(first).Fingerprint() == fingerprint) return At(first).row;
    return std::nullopt;
}

std::optional<std::uint64_t> TSeenIds::SeenBefore(std::string_view id, std::uint64_t row) {
    const std::uint64_t fingerprint = XXH3_64bits_withSeed(id.data(), id.size(), key_);
    if (const auto earlier = FindSorted(fingerprint)) return *earlier;
    // Since recent_ is merged when it reaches kRecent entries, at most half of the slots are ever
    // used, so this probe always reaches a free slot.
    std::size_t slot = fingerprint % kSlots;
    for (; slots_[slot] != 0; slot = (slot + 1) % kSlots) {
        const TEntry& entry = recent_[slots_[slot] - 1];
        if (entry.Fingerprint() == fingerprint) return entry.row;
    }
    const auto kept = static_cast<std::uint32_t>(std::min(row, kLastRow));
    recent_.push_back({static_cast<std::uint32_t>(fingerprint >> 32), static_cast<std::uint32_t>(fingerprint), kept});
    // Storing the index plus one lets 0 mark a free slot.
    slots_[slot] = static_cast<std::uint32_t>(recent_.size());
    if (recent_.size() == kRecent) MergeRecent();
    return std::nullopt;
}

// Sorts the recent entries and merges them into the sorted run from its end
// backwards, so the run grows by whole chunks and is never copied.
void TSeenIds::MergeRecent() {
    const auto byFingerprint = [](const TEntry& a, const TEntry& b) { return a.Fingerprint() < b.Fingerprint(); };
    std::sort(recent_.begin(), recent_.end(), byFingerprint);
    const std::size_t total = sorted_ + recent_.size();
    while (chunks_.size() * kChunk < total) chunks_.push_back(std::make_unique<TEntry[]>(kChunk));
    // The merge fills from the back. Each step moves the larger of the two tails to position to,
    // and it stops once recent_ is used up, since the remaining run entries are already in place.
    // For example, the run [2,5] and recent [3] give 5 at index 2 and 3 at index 1, and 2 stays at
    // index 0.
    std::size_t from = sorted_, fresh = recent_.size(), to = total;
    while (fresh > 0) {
        if (from > 0 && byFingerprint(recent_[fresh - 1], At(from - 1)))
            At(--to) = At(--from);
        else
            At(--to) = recent_[--fresh];
    }
    sorted_ = total;
    recent_.clear();
    // The recent_ indices in the table mean nothing after the clear.
    std::fill(slots_.begin(), slots_.end(), 0);
}

}  // namespace zantrel::cli
