#include "seen_ids.h"

#include <string>

#include <gtest/gtest.h>

namespace zantrel::cli {
namespace {

std::string Id(std::uint64_t i) { return "M-" + std::to_string(i); }

// Ids are found again whether they were merged into the sorted run long ago
// or are still among the recent ones, with the row they were first seen on.
TEST(SeenIds, FindsEveryRepeatWithItsFirstRowAndNoOtherId) {
    TSeenIds seen(12345);
    constexpr std::uint64_t kIds = 100000;  // several merges of the recent entries
    for (std::uint64_t i = 0; i < kIds; ++i) ASSERT_EQ(seen.SeenBefore(Id(i), 10 + i), std::nullopt) << i;
    EXPECT_EQ(seen.Count(), kIds);
    for (std::uint64_t i : {0UL, 1UL, 16383UL, 16384UL, 50000UL, kIds - 1})
        EXPECT_EQ(seen.SeenBefore(Id(i), 999999), 10 + i) << i;
    EXPECT_EQ(seen.SeenBefore("", 5), std::nullopt);
    EXPECT_EQ(seen.SeenBefore("", 6), 5U);
    EXPECT_EQ(seen.Count(), kIds + 1);
}

// A few bytes per id, however long the ids are.
TEST(SeenIds, HoldsTwelveBytesAnIdAndNoMore) {
    TSeenIds seen(7);
    constexpr std::uint64_t kIds = 300000;
    const std::string longPrefix(150, 'x');
    for (std::uint64_t i = 0; i < kIds; ++i) seen.SeenBefore(longPrefix + Id(i), i);
    EXPECT_LE(seen.Bytes(), 12U * kIds + 12U * (1 << 16) + 400000) << seen.Bytes();
}

TEST(SeenIds, RowsBeyondThirtyTwoBitsAreKeptAsTheLastOne) {
    TSeenIds seen(1);
    EXPECT_EQ(seen.SeenBefore("A", std::uint64_t{1} << 40), std::nullopt);
    EXPECT_EQ(seen.SeenBefore("A", 1), 4294967294U);
}

}  // namespace
}  // namespace zantrel::cli
