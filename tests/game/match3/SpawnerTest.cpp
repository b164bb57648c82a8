/*
 * Tests how new pieces are chosen: how a creator turns its entries into weights and jelly chances,
 * and which name a generator on a board hands out. Some tests drive a single creator directly,
 * others build a small board and ask the creator that its map owns. Rolls draw from the shared
 * QEraseRandom, so tests that depend on the draw set its seed first, and some run a second
 * generator with the same seed beside it to count the draws.
 */
#include "BoardTestSupport.h"

#include "base/Log.h"
#include "game/core/utils/QConsistentRandom.h"
#include "game/match3/model/QEraseElementCreator.h"
#include "game/match3/model/QEraseMapExtraData.h"
#include "game/match3/model/QEraseRandom.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using match3test::Level;
using Creator = QEraseElementCreator::CreatorNormal;
using N = QElementName;

// The log listener holds a pointer to the fixture, so TearDown has to remove it before the fixture
// goes away; gtest runs TearDown after a failed assertion as well. -1 means that no listener was
// added. CaptureLog remembers one id, so call it once in a test.
class Match3ModelSpawner : public ::testing::Test {
protected:
    void SetUp() override { match3test::LoadBoardTables(); }
    void TearDown() override {
        if (_listener >= 0) base::Log::RemoveListener(_listener);
    }
    void CaptureLog() {
        _listener = base::Log::AddListener([this](const base::LogEntry& entry) { lines.push_back(entry.message); });
    }

    std::vector<std::string> lines;

private:
    int _listener = -1;
};

TEST_F(Match3ModelSpawner, JellyEntriesHoldChancesNotWeights) {
    QEraseMapData::CreatorData data{{{"NORMAL_A", 1}, {"JELLY_L1", 20}, {"NORMAL_B", 1}}, 0};
    Creator creator(data, 0, {}, nullptr);
    // Weights are scaled by 10000. The jelly keeps its place in the list with weight 0, so
    // positions still match the entries, and its 20 goes unscaled into the first chance slot.
    EXPECT_EQ(creator.weights(), (std::vector<int>{10000, 0, 10000}));
    EXPECT_EQ(creator.jellyProbability(), (std::array<int, 3>{20, 0, 0}));
    EXPECT_TRUE(creator.hasJelly());

    // One draw of Range(0, 100) per roll, and a jelly exactly when it is 20 or less.
    int jellies = 0;
    for (int seed = 0; seed < 300; ++seed) {
        QEraseRandom::SetSeed(seed);
        QConsistentRandom mirror(seed);
        int draw = mirror.Range(0, 100);
        N jelly = creator.RollJelly();
        EXPECT_EQ(jelly == N::JELLY_L1, draw <= 20) << "seed " << seed;
        // Both generators started from one seed, so their next values agree over 300 seeds only if
        // RollJelly took exactly one draw.
        EXPECT_EQ(QEraseRandom::Range(0, 1000), mirror.Range(0, 1000)) << "a second draw was made";
        jellies += jelly == N::JELLY_L1;
    }
    // Draws 0 to 20 are about a fifth of the range, so some 60 hits in 300 are expected and the
    // bounds leave wide room. The seeds are fixed, so the count does not change between runs.
    EXPECT_GT(jellies, 30);
    EXPECT_LT(jellies, 100);

    // Without chances above 0 no draw is made at all.
    Creator plain({{{"NORMAL_A", 1}}, 0}, 0, {}, nullptr);
    QEraseRandom::SetSeed(3);
    EXPECT_EQ(plain.RollJelly(), N::NULL_);
    QConsistentRandom mirror(3);
    EXPECT_EQ(QEraseRandom::Range(0, 1000), mirror.Range(0, 1000));
}

TEST_F(Match3ModelSpawner, AnExcludedOnlyEntryRollsFromTheFallbackTable) {
    Creator creator({{{"NORMAL_B", 1}, {"JELLY_L1", 50}}, 0}, 0, {}, nullptr);
    // Excluding NORMAL_B leaves nothing to pick, because the jelly entry has weight 0.
    const N except[] = {N::NORMAL_B};
    const std::vector<N> fallback{N::NORMAL_F, N::NORMAL_D, N::NORMAL_A, N::NORMAL_E};
    std::set<N> seen;
    for (int seed = 0; seed < 100; ++seed) {
        QEraseRandom::SetSeed(seed);
        N name = creator.RollName(except, nullptr);
        EXPECT_NE(std::find(fallback.begin(), fallback.end(), name), fallback.end()) << base::EnumName(name);
        seen.insert(name);
        EXPECT_EQ(creator.RollName({}, nullptr), N::NORMAL_B);  // the jelly entry is never picked
    }
    // The seeds 0 to 99 must between them bring up all four fallback names.
    EXPECT_EQ(seen.size(), 4u);
}

TEST_F(Match3ModelSpawner, FailProtectionReplacesWeightsAndLogsEachChange) {
    auto record = std::make_shared<QEraseMapData>();
    record->creators.push_back({{{"NORMAL_A", 10}, {"NORMAL_B", 20}, {"NORMAL_D", 30}, {"NORMAL_E", 40}}, 0});
    record->genPositions.push_back({0, 10, 0});
    QEraseMapExtraData extra(record, 10, true);
    extra.OpenProtect(0.5f);  // 5 %, then 21.11, 31.67 and 42.22 %
    CaptureLog();
    Creator creator(record->creators[0], 0, {}, &extra);
    // NORMAL_A falls from 10 to 5 %, and the other three share the remaining 95 in their old ratio
    // 20:30:40. NORMAL_B gets 95 * 20 / 90 = 21.11 %, or 211111 in a million; fractions are cut
    // off, as in 316666.
    EXPECT_EQ(creator.weights(), (std::vector<int>{50000, 211111, 316666, 422222}));
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0], "Modify drop NORMAL_A 100000->50000");
    EXPECT_EQ(lines[1], "Modify drop NORMAL_B 200000->211111");
    // Another creator index keeps the designer's weights.
    lines.clear();
    Creator other(record->creators[0], 1, {}, &extra);
    EXPECT_EQ(other.weights(), (std::vector<int>{100000, 200000, 300000, 400000}));
    EXPECT_TRUE(lines.empty());
}

TEST_F(Match3ModelSpawner, EasyModeBands) {
    // In the notes beside the rows, P is the missing share and M the share of moves.
    struct Case {
        int specials, left;
        float missing, moves;
        bool triggers;
    };
    // Several rows sit right at a bound: 13 left with 0.21 missing triggers at 0.12 of the moves
    // and not at 0.11, so a bound that shifts slightly fails a row.
    const Case cases[] = {
        {0, 30, 0.60f, 0.35f, true},   // band 1
        {2, 28, 0.56f, 0.30f, true},   // band 1, lower ends
        {3, 30, 0.60f, 0.35f, false},  // too many specials this move
        {0, 27, 0.60f, 0.35f, false},  // band 1 needs 28 units
        {0, 30, 0.55f, 0.35f, false},  // P must be above 0.55
        {0, 30, 0.60f, 0.40f, false},  // M below 0.40
        {0, 19, 0.36f, 0.25f, true},   // band 2
        {0, 13, 0.21f, 0.12f, true},   // band 3
        {0, 13, 0.21f, 0.11f, false},
        {0, 12, 0.90f, 0.15f, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Creator::IsEasyModeBand(c.specials, c.left, c.missing, c.moves), c.triggers)
            << c.specials << " " << c.left << " " << c.missing << " " << c.moves;
}

TEST_F(Match3ModelSpawner, EasyWeightsStayOnceApplied) {
    std::map<int, Creator::EasyDrop> easy{{0, {{N::NORMAL_A, 40.5f}, {N::NORMAL_B, 9.5f}}}};
    Creator creator({{{"NORMAL_A", 1}, {"NORMAL_B", 1}, {"NORMAL_C", 1}, {"NORMAL_D", 1}}, 0}, 0, easy, nullptr);
    creator.ApplyEasyWeights();
    // The easy table replaces the weights of the names it lists, 40.5 becoming 405000. NORMAL_C
    // and NORMAL_D are not in it and keep 10000.
    EXPECT_EQ(creator.weights(), (std::vector<int>{405000, 95000, 10000, 10000}));
    // Applying again changes nothing: the table is the play's from now on.
    creator.ApplyEasyWeights();
    EXPECT_EQ(creator.weights(), (std::vector<int>{405000, 95000, 10000, 10000}));
}

TEST_F(Match3ModelSpawner, PrePlacedNamesGoToTheTopGeneratorOnly) {
    auto data = Level({".", ".", "A", "B"});
    // Row strings run from the top down, so (0, 3) is the top cell and (0, 1) lies two below it.
    data.genPositions = {{0, 3, 0}, {0, 1, 0}};
    data.prePlacedElement.push_back(QEraseMapData::PrePlaceList({"RANDOM", "NORMAL_F", "NORMAL_F"}));
    data.creators = {{{{"NORMAL_A", 1}}, 0}};
    QEraseMap map(data, nullptr, true);
    QEraseElementCreator& spawner = map.creator();
    EXPECT_EQ(spawner.DropElement(map, {0, 1}, nullptr), N::NORMAL_A);  // lower: never from the queue
    EXPECT_EQ(spawner.prePlacedElements()[0].size(), 3u);
    QEraseElementCreator::CreatorItem* rolled = nullptr;
    // RANDOM leaves the queue but is answered by an ordinary roll, which is why the creator item
    // is reported.
    EXPECT_EQ(spawner.DropElement(map, {0, 3}, nullptr, &rolled), N::NORMAL_A);  // RANDOM is used up
    EXPECT_NE(rolled, nullptr);
    EXPECT_EQ(spawner.DropElement(map, {0, 3}, nullptr, &rolled), N::NORMAL_F);
    // The pointer was set by the call before, so this also shows that a fixed name from the queue
    // resets it to null.
    EXPECT_EQ(rolled, nullptr);
}

TEST_F(Match3ModelSpawner, FourEqualPiecesUnderAGeneratorAreExcluded) {
    // Column 0: four D with a hole between; column 1: three D over a frozen cell.
    auto data = Level({"..", "DD", "#D", "DD", "DD", "DB"});
    // The crate on (1, 1) is what freezes the fourth D of column 1.
    data.layers.push_back(match3test::FilledLayer(data, "WOOD", "NULL", {{{1, 1}, "WOOD_1"}}));
    data.genPositions = {{0, 5, 0}, {1, 5, 0}};
    QEraseMap map(data, nullptr, true);
    // The hole does not break the run, so column 0 counts four. The frozen cell ends it in column
    // 1, and three are not enough.
    EXPECT_EQ(map.creator().GetExceptElement(map, {0, 5}), N::NORMAL_D);
    EXPECT_EQ(map.creator().GetExceptElement(map, {1, 5}), N::NULL_);
}

TEST_F(Match3ModelSpawner, GeneratorsStayActiveInEveryArea) {
    auto data = Level({".", ".", ".", "."});
    // Areas are two rows high on a board of four, and the generator at y 1 must still count after
    // the move to area 1.
    data.subAreaHeight = 2;
    data.subAreas.push_back({{0, 2}});
    data.genPositions = {{0, 1, 0}};
    QEraseMap map(data, nullptr, true);
    map.MoveToNextArea();
    EXPECT_EQ(map.SubAreaIndex(), 1);
    EXPECT_TRUE(map.IsGenPosition({0, 1}));
}

TEST_F(Match3ModelSpawner, MissingCreatorsAndGiftBoxesGiveLoggedNull) {
    auto data = Level({"."});
    // The third number is the creator's index, and no creator answers to 4.
    data.genPositions = {{0, 0, 4}};
    QEraseMap map(data, nullptr, true);
    CaptureLog();
    EXPECT_EQ(map.creator().DropElement(map, {0, 0}, nullptr), N::NULL_);
    EXPECT_EQ(map.creator().GiftBoxDrop(), N::NULL_);
    // One line for each of the two calls above; DropOneSeg comes after the count, so whatever it
    // logs does not matter.
    EXPECT_EQ(lines.size(), 2u);
    EXPECT_TRUE(map.DropOneSeg(nullptr).empty());  // nothing is made from a NULL name

    // With a single entry the roll has one possible result, so no seed is needed.
    data.magicBoxCreator = QEraseMapData::CreatorData{{{"NORMAL_E", 1}}, 0};
    QEraseMap withBox(data, nullptr, true);
    EXPECT_EQ(withBox.creator().GiftBoxDrop(), N::NORMAL_E);
}

}  // namespace
