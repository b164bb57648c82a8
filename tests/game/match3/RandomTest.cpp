/*
 * Pins down the exact draws of two seeded sources: QConsistentRandom, which keeps its seed in the
 * object, and QEraseRandom, whose seed is static. Besides the values, the tests check how many
 * draws each call costs, because one draw more or less would shift everything drawn later from the
 * same seed. Tests of the static source therefore set its seed before they draw.
 */
#include "game/core/utils/QConsistentRandom.h"
#include "game/match3/model/QEraseRandom.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <vector>

namespace {

TEST(Match3ModelRandom, ConsistentRandomFollowsTheSineOfItsSeed) {
    QConsistentRandom random(0);
    EXPECT_EQ(random.Random(), 0.0);
    EXPECT_EQ(random.Seed(), 1);
    // The seed is now 1, and sin(1) * 10000 = 8414.709848 has the expected value as its fraction.
    EXPECT_NEAR(random.Random(), 0.709848, 1e-6);

    QConsistentRandom a(77), b(77);
    for (int i = 0; i < 50; ++i) EXPECT_EQ(a.Range(0, 9), b.Range(0, 9));

    QConsistentRandom shifted(80);
    QConsistentRandom original(77);
    // Three draws move the seed from 77 to 80, where the other generator starts.
    for (int i = 0; i < 3; ++i) original.Random();
    EXPECT_EQ(original.Random(), shifted.Random());
}

TEST(Match3ModelRandom, RangeCoversBothEnds) {
    QConsistentRandom random(5);
    std::vector<int> seen(10, 0);
    // Both ends count, so 0 to 9 needs ten slots, with about 200 hits in each.
    for (int i = 0; i < 2000; ++i) ++seen[static_cast<std::size_t>(random.Range(0, 9))];
    for (int count : seen) EXPECT_GT(count, 0);
    EXPECT_EQ(random.Range(3, 3), 3);
}

// Counts draws by watching the seed, which moves on by one per draw.
class BoardDraws {
public:
    // Resets the static seed, so a count holds from here until something else sets the seed again.
    BoardDraws() { QEraseRandom::SetSeed(1000); }
    int Count() const { return QEraseRandom::Seed() - 1000; }
};

TEST(Match3ModelRandom, BoardSourceDrawCounts) {
    {
        BoardDraws draws;
        EXPECT_EQ(QEraseRandom::Range(3, 3), 3);
        EXPECT_EQ(draws.Count(), 1);
    }
    {
        BoardDraws draws;
        std::vector<int> one{7};
        QEraseRandom::ArrayShuffle(one);
        EXPECT_EQ(one, std::vector<int>{7});
        EXPECT_EQ(draws.Count(), 1);
        std::vector<int> none;
        // An empty list costs no draw: the count stays at the one spent on the single item.
        QEraseRandom::ArrayShuffle(none);
        EXPECT_EQ(draws.Count(), 1);
    }
    {
        BoardDraws draws;
        std::vector<int> items{1, 2, 3, 4, 5, 6};
        QEraseRandom::ArrayShuffle(items);
        EXPECT_EQ(draws.Count(), 6);
        std::sort(items.begin(), items.end());
        EXPECT_EQ(items, (std::vector<int>{1, 2, 3, 4, 5, 6}));
    }
    {
        // Skipped draws leave the sequence where making them would, across the seed's wrap too.
        for (int seed : {77, 2147483645}) {
            // 2147483645 is two below the largest int, so five draws carry the seed past the top.
            QEraseRandom::SetSeed(seed);
            for (int i = 0; i < 5; ++i) QEraseRandom::Range(0, 9);
            // A wide range makes it unlikely that two sequences out of step agree by chance.
            const int next = QEraseRandom::Range(0, 1 << 20);
            QEraseRandom::SetSeed(seed);
            QEraseRandom::SkipDraws(5);
            EXPECT_EQ(QEraseRandom::Range(0, 1 << 20), next) << seed;
        }
    }
    {
        BoardDraws draws;
        // Asking for nine in four places fills them all without drawing; two in five costs one
        // draw per place.
        auto put = QEraseRandom::RandomPut(4, 9);
        EXPECT_EQ(put, (std::vector<bool>{true, true, true, true}));
        EXPECT_EQ(draws.Count(), 0);
        auto some = QEraseRandom::RandomPut(5, 2);
        EXPECT_EQ(std::count(some.begin(), some.end(), true), 2);
        EXPECT_EQ(draws.Count(), 5);
    }
}

TEST(Match3ModelRandom, WeightedPickFallsBackToTheLastItem) {
    const std::vector<char> three{'a', 'b', 'c'};
    const std::vector<char> two{'a', 'b'};
    QEraseRandom::SetSeed(3);
    for (int i = 0; i < 20; ++i) {
        EXPECT_EQ(QEraseRandom::RandomElementByWeight(three, std::vector<int>{0, 0, 0}), 'c');
        EXPECT_EQ(QEraseRandom::RandomElementByWeight(two, std::vector<int>{0, 5}), 'b');
    }
    BoardDraws draws;
    EXPECT_EQ(QEraseRandom::RandomElementByWeight(std::vector<char>{}, std::vector<int>{}), '\0');
    EXPECT_EQ(QEraseRandom::RandomElement(std::vector<char>{}), '\0');
    EXPECT_EQ(draws.Count(), 0);
}

// Weights whose sum passes 32 bits still split the draws between them instead of wrapping into a
// negative total that always gives the last item.
TEST(Match3ModelRandom, WeightedPickSumsLargeWeightsWithoutWrapping) {
    const std::vector<int> items{0, 1, 2};
    const std::vector<int> weights{std::numeric_limits<int>::max(), std::numeric_limits<int>::max(), 0};
    std::vector<int> counts(3, 0);
    QEraseRandom::SetSeed(5);
    for (int i = 0; i < 400; ++i) ++counts[static_cast<std::size_t>(QEraseRandom::RandomElementByWeight(items, weights))];
    // Two equal weights share 400 draws, about 200 each, so 100 is a loose bound.
    EXPECT_GT(counts[0], 100);
    EXPECT_GT(counts[1], 100);
    EXPECT_EQ(counts[2], 0);
}

TEST(Match3ModelRandom, WeightedPickFollowsTheWeights) {
    const std::vector<int> items{0, 1, 2};
    std::vector<int> counts(3, 0);
    QEraseRandom::SetSeed(11);
    for (int i = 0; i < 3000; ++i) ++counts[static_cast<std::size_t>(QEraseRandom::RandomElementByWeight(items, std::vector<int>{1, 0, 3}))];
    EXPECT_EQ(counts[1], 0);
    // Weights 1 and 3 give about 750 and 2250 of the 3000 draws; asking for more than double
    // leaves room for chance.
    EXPECT_GT(counts[2], counts[0] * 2);
}

}  // namespace
