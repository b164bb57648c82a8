/*
 * Checks the seeded generator: its pinned output, saving and restoring of state, and the bounds of
 * its draws. Draws advance one shared state, so adding or reordering a call before a pinned value
 * changes that value.
 */
#include "base/Random.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

namespace {

TEST(Random, FixedSeedGivesFixedSequence) {
    // Pinned: a change here changes every seeded play, robot score and replay.
    base::Random random(7);
    std::vector<std::uint32_t> words;
    for (int i = 0; i < 3; ++i) words.push_back(random.NextUInt32());
    EXPECT_EQ(words, (std::vector<std::uint32_t>{1801096769u, 1554325924u, 2992800842u}));
    std::vector<int> ints;
    for (int i = 0; i < 5; ++i) ints.push_back(random.Range(0, 100));
    EXPECT_EQ(ints, (std::vector<int>{83, 48, 24, 77, 7}));
    EXPECT_EQ(random.Range(-1.0f, 1.0f), -0x1.914ae8p-1f);
}

TEST(Random, StateSaveAndRestoreReplays) {
    base::Random random(123);
    random.NextUInt32();
    base::RandomState saved = random.State();
    std::array<int, 4> first{};
    for (int& v : first) v = random.Range(-50, 50);
    random.SetState(saved);
    std::array<int, 4> again{};
    for (int& v : again) v = random.Range(-50, 50);
    EXPECT_EQ(first, again);
    random.Seed(123);
    random.NextUInt32();
    EXPECT_EQ(random.State(), saved);
    random.SetState({});  // an all-zero state is no state; it reseeds rather than stalls
    EXPECT_NE(random.NextUInt32(), random.NextUInt32());
}

TEST(Random, DrawRanges) {
    base::Random random(1);
    EXPECT_EQ(random.Range(3, 3), 3);
    // An inverted range gives its first argument, just as the empty range 3 to 3 gives 3.
    EXPECT_EQ(random.Range(5, 2), 5);
    std::array<int, 3> seen{};
    bool full = true;
    for (int i = 0; i < 3000; ++i) {
        int v = random.Range(-1, 2);
        ASSERT_GE(v, -1);
        ASSERT_LT(v, 2);
        // Shifts the values -1, 0 and 1 to the indices 0, 1 and 2.
        ++seen[v + 1];
        float f = random.Range(2.0f, 4.0f);
        ASSERT_GE(f, 2.0f);
        ASSERT_LE(f, 4.0f);
        glm::vec2 p = random.InsideUnitCircle();
        full = full && p.x * p.x + p.y * p.y <= 1.0f;
    }
    EXPECT_TRUE(full);
    // 3000 draws over three values average 1000 each; the fixed seed makes the counts repeatable.
    for (int count : seen) EXPECT_GT(count, 900);
    // The width of this range does not fit in an int, so it must not be computed as one.
    int big = random.Range(std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
    EXPECT_LT(big, std::numeric_limits<int>::max());
    EXPECT_EQ(random.Range(1.5f, 1.5f), 1.5f);
}

TEST(Random, SharedIsOneInstance) {
    EXPECT_EQ(&base::Random::Shared(), &base::Random::Shared());
}

}  // namespace
