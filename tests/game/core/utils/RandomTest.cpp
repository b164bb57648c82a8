/*
 * Checks the random helpers for their results and for how many draws they consume, because an
 * extra draw would shift every later number of a seeded sequence. RecordingSource stands in for
 * the source behind CommonUtils, feeding scripted values and noting each request. The tests that
 * do not install it work on real generators and rely on reseeding or on saving and restoring
 * state.
 */
#include "game/core/utils/CommonUtilsRandom.h"
#include "game/core/utils/QConsistentRandom.h"
#include "game/core/utils/QRandom.h"

#include "base/Random.h"

#include <gtest/gtest.h>

#include <climits>
#include <deque>
#include <numeric>
#include <set>
#include <string>
#include <vector>

namespace {

// Answers draws from a script (or the lower end when the script runs out) and writes each draw
// down, so that a test can count what a pick consumed.
class RecordingSource : public CommonUtils::RandomSource {
public:
    // Installing happens on construction and the destructor resets the source to null, not to an
    // earlier one. Two of these must not overlap, since the end of the inner one would also unhook
    // the outer one.
    RecordingSource() { CommonUtils::SetRandomSource(this); }
    ~RecordingSource() override { CommonUtils::SetRandomSource(nullptr); }

    int Range(int min, int max) override {
        // The closing bracket records the kind of range: ")" for an int draw that leaves out max,
        // "]" for a float draw that may return it.
        draws.push_back("int[" + std::to_string(min) + "," + std::to_string(max) + ")");
        if (ints.empty()) return min;
        int value = ints.front();
        ints.pop_front();
        return value;
    }
    float Range(float min, float max) override {
        draws.push_back("float[" + std::to_string(min) + "," + std::to_string(max) + "]");
        if (floats.empty()) return min;
        float value = floats.front();
        floats.pop_front();
        return value;
    }
    glm::vec2 InsideUnitCircle() override {
        draws.push_back("circle");
        // A fixed point on the circle's rim, so that results built on it can be worked out by
        // hand.
        return {0.0f, 1.0f};
    }

    // Scripted answers are taken from the front; ints and floats run out independently of each
    // other.
    std::deque<int> ints;
    std::deque<float> floats;
    std::vector<std::string> draws;
};

TEST(ConsistentRandom, SequenceDependsOnTheSeedAlone) {
    QConsistentRandom random(0);
    EXPECT_EQ(random.Random(), 0.0);
    // Each draw moves the seed up by one, so the seed alone is the whole state. That is why a
    // generator seeded with 103 starts at the fourth number of one seeded with 100.
    EXPECT_EQ(random.Seed(), 1);
    EXPECT_NEAR(random.Random(), 0.709848, 1e-6);

    // Seeds that differ by k give the same numbers k draws apart.
    QConsistentRandom a(100), b(100), c(103);
    std::vector<double> fromA;
    for (int i = 0; i < 20; ++i) fromA.push_back(a.Random());
    for (int i = 0; i < 20; ++i) EXPECT_EQ(b.Random(), fromA[static_cast<std::size_t>(i)]);
    for (int i = 3; i < 20; ++i) EXPECT_EQ(c.Random(), fromA[static_cast<std::size_t>(i)]);
    for (double value : fromA) {
        EXPECT_GE(value, 0.0);
        EXPECT_LT(value, 1.0);
    }
}

TEST(ConsistentRandom, RangeIncludesBothEndsAndTheSeedWraps) {
    QConsistentRandom random(7);
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i) {
        int value = random.Range(0, 9);
        ASSERT_GE(value, 0);
        ASSERT_LE(value, 9);
        seen.insert(value);
    }
    EXPECT_EQ(seen.size(), 10u);
    // A range of a single value still consumes a draw: 2000 draws above plus these 10 take the
    // seed from 7 to 2017.
    for (int i = 0; i < 10; ++i) EXPECT_EQ(random.Range(3, 3), 3);
    EXPECT_EQ(random.Seed(), 7 + 2010);

    // The step past INT_MAX has to wrap to INT_MIN rather than stop or overflow.
    QConsistentRandom edge(INT_MAX);
    edge.Random();
    EXPECT_EQ(edge.Seed(), INT_MIN);
    edge.SetSeed(0);
    EXPECT_EQ(edge.Random(), 0.0);
}

TEST(RandomPicks, ShufflesDrawOncePerItem) {
    // The source lives inside the loop body, so each size starts with an empty record. Zero items
    // must draw nothing, while one item still makes its single draw from [0,1).
    for (int n : {0, 1, 2, 5}) {
        RecordingSource source;
        std::vector<int> items(static_cast<std::size_t>(n));
        std::iota(items.begin(), items.end(), 0);
        CommonUtils::ListShuffle(items);
        ASSERT_EQ(source.draws.size(), static_cast<std::size_t>(n)) << n << " items";
        if (n > 0) {
            EXPECT_EQ(source.draws.front(), "int[0," + std::to_string(n) + ")");
            EXPECT_EQ(source.draws.back(), "int[0,1)");
        }
    }
    // Scripted draws j for i = 2, 1, 0: swap 2<->0, then 1<->1, then 0<->0.
    RecordingSource source;
    source.ints = {0, 1, 0};
    std::vector<char> items{'a', 'b', 'c'};
    CommonUtils::ArrayShuffle(std::span<char>(items));
    EXPECT_EQ(std::string(items.begin(), items.end()), "cba");
}

TEST(RandomPicks, NormalDistributionDrawsTwelveFloats) {
    RecordingSource source;
    source.floats = std::deque<float>(12, 1.0f);
    EXPECT_FLOAT_EQ(CommonUtils::GetNumberInNormalDistribution(10.0f, 2.0f), 22.0f);  // (12 - 6) x 2 + 10
    EXPECT_EQ(source.draws.size(), 12u);
    EXPECT_EQ(source.draws.front(), "float[0.000000,1.000000]");
    EXPECT_FLOAT_EQ(CommonUtils::Uniform2NormalDistribution(), -6.0f);  // script ran out: every draw 0
    // The record is not cleared between the two calls, so it holds 12 + 12 draws.
    EXPECT_EQ(source.draws.size(), 24u);
}

TEST(RandomPicks, WeightedIndexWalksOneFloatDraw) {
    struct Case {
        std::vector<int> weights;
        float draw;
        int index;
    };
    const std::vector<Case> cases = {
        {{0, 5, 0}, 0.0f, 1},   // 0 < 0 fails, 0 < 5 holds
        {{0, 5, 0}, 5.0f, 2},   // the whole sum falls through to the last index
        {{0, 5, 0}, 4.99f, 1},
        {{3, 3, 3}, 3.0f, 1},   // a draw equal to a weight moves on
        {{3, 3, 3}, 8.9f, 2},
        {{7}, 7.0f, 0},
        {{}, 0.0f, -1},
    };
    for (const Case& c : cases) {
        RecordingSource source;
        source.floats = {c.draw};
        EXPECT_EQ(CommonUtils::RandomIndexByWeight(c.weights), c.index) << c.draw;
        ASSERT_EQ(source.draws.size(), 1u);
        // For the empty list the sum is 0, and a draw from [0, 0] is still made although the
        // answer is -1.
        int sum = std::accumulate(c.weights.begin(), c.weights.end(), 0);
        EXPECT_EQ(source.draws[0], "float[0.000000," + std::to_string(static_cast<float>(sum)) + "]");
    }
    RecordingSource source;
    // The running sums of the weights are 5, 5 and 10, so a draw of 6 passes "a" and the
    // weightless "b" and lands on "c".
    source.floats = {6.0f};
    EXPECT_EQ(CommonUtils::RandomElementByWeight(std::vector<std::string>{"a", "b", "c"}, std::vector<int>{5, 0, 5}),
              "c");
    source.ints = {2};
    EXPECT_EQ(CommonUtils::RandomElement(std::vector<int>{4, 5, 6}), 6);
    EXPECT_EQ(source.draws.back(), "int[0,3)");
}

TEST(RandomPicks, JitterUsesOnePointOfTheUnitCircle) {
    RecordingSource source;
    glm::vec2 dir = CommonUtils::JitterDir({1.0f, 0.0f}, 1.0f);  // (1, 0) + (0, 1), normalised
    EXPECT_NEAR(dir.x, 0.7071068f, 1e-6f);
    EXPECT_NEAR(dir.y, 0.7071068f, 1e-6f);
    EXPECT_EQ(source.draws, std::vector<std::string>{"circle"});
}

// A caller that seeds the shared generator for a moment and restores it leaves the rest of the
// game's sequence where it was, and gets the same robots from the same seed.
TEST(RandomPicks, SeededCallRestoresTheSharedSequence) {
    base::Random& shared = base::Random::Shared();
    const base::RandomState start = shared.State();
    std::vector<int> expected;
    for (int i = 0; i < 5; ++i) expected.push_back(shared.Range(0, 1000));
    // Rewinds to the start, so that expected holds the five numbers the game would draw next if no
    // seeded call came between.
    shared.SetState(start);

    auto seededScore = [&shared](std::uint32_t seed) {
        // Saving must come before Seed and restoring after the last draw. The score uses both a
        // normal draw and a weighted pick, so the restore has to undo a run of several draws.
        base::RandomState saved = shared.State();
        shared.Seed(seed);
        float score = CommonUtils::GetNumberInNormalDistribution(1000.0f, 50.0f);
        std::vector<int> weights{1, 2, 3};
        score += static_cast<float>(CommonUtils::RandomIndexByWeight(weights));
        shared.SetState(saved);
        return score;
    };
    float first = seededScore(42);
    std::vector<int> after;
    for (int i = 0; i < 5; ++i) after.push_back(shared.Range(0, 1000));
    EXPECT_EQ(after, expected);
    EXPECT_EQ(seededScore(42), first);
    EXPECT_NE(seededScore(43), first);
}

TEST(PlatformRandom, SeededDrawsRepeatAndStayInRange) {
    QRandom::Seed(5);
    std::vector<int> first;
    for (int i = 0; i < 50; ++i) first.push_back(QRandom::NextRandom(3, 8));
    // Seeding again with the same number must replay the same 50 values in the same order.
    QRandom::Seed(5);
    for (int value : first) {
        EXPECT_EQ(QRandom::NextRandom(3, 8), value);
        EXPECT_GE(value, 3);
        EXPECT_LT(value, 8);
    }
    for (int i = 0; i < 50; ++i) {
        double d = QRandom::NextDouble();
        EXPECT_GE(d, 0.0);
        EXPECT_LT(d, 1.0);
        EXPECT_GE(QRandom::NextRandom(), 0);
        EXPECT_LT(QRandom::NextRandom(4), 4);
    }
}

}  // namespace
