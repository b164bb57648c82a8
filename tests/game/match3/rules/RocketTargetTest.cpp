/*
 * Checks how rocket targets are scored and picked on tiny boards where letters and added covers
 * give each square a known value. Score asks for the value of a single square, while the pick
 * tests let GetRocketTarget rank the board and return at most the requested number of squares.
 * Hits that are already planned, or noted on a cell, count towards finishing an obstacle, so a
 * square that is taken care of drops out. Ties are shuffled through a replaceable random source,
 * which is global and therefore reset after each test.
 */
#include <gtest/gtest.h>

#include <utility>

#include "RulesFixture.h"
#include "base/Random.h"
#include "game/core/utils/CommonUtilsRandom.h"
#include "game/match3/rules/QTargetPickUtil.h"

namespace {

using match3test::Play;
using match3test::Put;
using Coordinates = QTargetPickUtil::Coordinates;

// Every square may be picked; the record leaves the pick weights at 0 otherwise.
void Pickable(QEraseMapData& page) { page.cellWeightConfig.normal = 1; }

std::vector<QEraseMapData::Target> JamGoal() { return {{"JAM", 5, false}}; }
// No F is laid on the boards that use this goal, so no square gains score from it.
std::vector<QEraseMapData::Target> OtherGoal() { return {{"NORMAL_F", 99, false}}; }

// Always the lowest draw, each draw written down.
struct LowestDraws : CommonUtils::RandomSource {
    std::vector<std::pair<int, int>> draws;
    int Range(int min, int max) override {
        // Logs the bounds as passed; max is exclusive in the way the shuffle uses it, so {0, 3}
        // chooses among three entries.
        draws.emplace_back(min, max);
        return min;
    }
    float Range(float min, float) override { return min; }
    glm::vec2 InsideUnitCircle() override { return {0.0f, 0.0f}; }
};

class Match3RulesRocket : public ::testing::Test {
protected:
    void SetUp() override { match3test::LoadFactoryTables(); }
    // The installed source is a local of a test, so the pointer must not outlive it into the next
    // one. Passing nullptr brings the default source back.
    void TearDown() override { CommonUtils::SetRandomSource(nullptr); }

    static int Score(Play& play, QCoordinate co, bool hasJam, int ignoreCount = 0) {
        return QTargetPickUtil::GetRocketScore(*play.runtime, *play.map, co, ignoreCount, hasJam);
    }
};

TEST_F(Match3RulesRocket, JamRocketsPreferSquaresThatTakeTheJamThemselves) {
    Play play({"AAAAh"}, 10, JamGoal(), QMapMode::MOVE, Pickable);
    Put(*play.map, {1, 0}, QElementName::LOCK_CHAIN1);
    Put(*play.map, {2, 0}, QElementName::JAM);
    // The drop record alone makes the piece count as falling; nothing is moved on the board. Its
    // score becomes 40000 / 4 = 10000.
    play.map->GetElement({3, 0}, QElementLayer::OBJECT)
        ->dropInfo()
        .AddDrop({3, 1}, {3, 0}, 0, QEraseDropType::NORMAL);
    EXPECT_EQ(Score(play, {0, 0}, true), 40000);
    EXPECT_EQ(Score(play, {1, 0}, true), 20000) << "the chain would take the jam";
    EXPECT_EQ(Score(play, {2, 0}, true), 1) << "jam already there: a plain piece of no interest";
    EXPECT_EQ(Score(play, {3, 0}, true), 10000) << "a falling piece counts a quarter";
    EXPECT_EQ(Score(play, {4, 0}, true), 900) << "a special on a target square";
    EXPECT_EQ(Score(play, {0, 0}, false), 1) << "a rocket without jam has nothing to do here";
}

TEST_F(Match3RulesRocket, ObstaclesScoreByTheHitsTheyStillNeed) {
    Play play({"AssbA"}, 10, OtherGoal(), QMapMode::MOVE, Pickable);
    Put(*play.map, {2, 0}, QElementName::STONE_L2);
    EXPECT_EQ(Score(play, {0, 0}, false), 1);
    // One hit left scores 39900 and two hits 17900, so the stone that is finished sooner wins.
    EXPECT_EQ(Score(play, {1, 0}, false), 39900);
    EXPECT_EQ(Score(play, {2, 0}, false), 17900);
    EXPECT_EQ(Score(play, {3, 0}, false), 0) << "a special piece is never worth a rocket";
    // With 3 of 10 moves left the two stones no longer differ: both fall to 900.
    play.runtime->moveTotal = 10;
    play.runtime->moveLeft = 3;
    EXPECT_EQ(Score(play, {1, 0}, false), 900) << "moves nearly out";
    EXPECT_EQ(Score(play, {2, 0}, false), 900);
}

TEST_F(Match3RulesRocket, ThePlaneHitsTheBestScoredCellNotYetTakenCareOf) {
    // The middle row is y = 1, which puts the stones at (2, 1) and (5, 1); the bomb is at (4, 0).
    Play play({"AAAAAAA", "AAsAAsA", "AAAAbAA"}, 10, OtherGoal(), QMapMode::MOVE, Pickable);
    Put(*play.map, {5, 1}, QElementName::STONE_L2);
    auto pick = [&](const QEraseMsgResponse::RocketCoordinateTimes* planned, int count = 1) {
        return QTargetPickUtil::GetRocketTarget({0, 0}, *play.runtime, *play.map, false, count, planned);
    };
    EXPECT_EQ(pick(nullptr), (Coordinates{{2, 1}}));
    QEraseMsgResponse::RocketCoordinateTimes planned;
    // One planned hit is all a STONE_L1 needs, so (2, 1) leaves the ranking and the two-hit stone
    // becomes the best.
    planned[{2, 1}] = 1;
    EXPECT_EQ(pick(&planned), (Coordinates{{5, 1}}))
        << "another rocket of this step finishes the first stone";
    // This stone needs two hits: one comes from the pre-erase count and one from the rocket
    // already aimed at it, which together use it up.
    play.map->GetCell({5, 1})->SetPreEraseCount(1);
    play.map->GetCell({5, 1})->SetRocketTarget(1);
    // Only pieces are left: 1 each, 2 for those more than four squares from the launch.
    const Coordinates rest = pick(&planned, 40);
    // 21 squares less two stones and the bomb give 18; asking for 40 only sets an upper limit.
    EXPECT_EQ(rest.size(), 18u) << "two stones used up, the bomb worthless";
    for (std::size_t i = 0; i < rest.size(); ++i)
        EXPECT_EQ(QCoordinate::Distance({0, 0}, rest[i]) > 4.0f, i < 7) << rest[i].ToString();
}

TEST_F(Match3RulesRocket, RowsAreScannedOutsideAndTopTiesShuffledWithTheEngineSource) {
    Play play({"AAA", "AAA", "AAA"}, 10, JamGoal(), QMapMode::MOVE, Pickable);
    // These squares stay without jam and score 40000 each, while the six covered below fall to 1.
    // That makes a top tie of exactly three.
    const Coordinates open{{1, 0}, {0, 1}, {2, 2}};
    for (int x = 0; x < 3; ++x)
        for (int y = 0; y < 3; ++y)
            if (std::find(open.begin(), open.end(), QCoordinate{x, y}) == open.end())
                Put(*play.map, {x, y}, QElementName::JAM);
    LowestDraws draws;
    CommonUtils::SetRandomSource(&draws);
    const Coordinates all =
        QTargetPickUtil::GetRocketTarget(QCoordinate::invalid, *play.runtime, *play.map, true, 9, nullptr);
    // Ties in scan order (1,0) (0,1) (2,2), shuffled from the last down with every draw at 0.
    EXPECT_EQ(all, (Coordinates{{0, 1}, {2, 2}, {1, 0}, {0, 0}, {2, 0}, {1, 1}, {2, 1}, {0, 2}, {1, 2}}));
    // Traced: the draw from {0, 3} swaps the last entry with the first, giving (2,2) (0,1) (1,0);
    // {0, 2} swaps the first two, giving (0,1) (2,2) (1,0); {0, 1} changes nothing. The squares
    // scoring 1 keep their scan order.
    EXPECT_EQ(draws.draws, (std::vector<std::pair<int, int>>{{0, 3}, {0, 2}, {0, 1}}))
        << "only the top ties draw";

    CommonUtils::SetRandomSource(nullptr);
    // Notes the first board draw after seed 3. Seeding with 3 again, picking and then drawing must
    // give the same number, which holds only if the pick took nothing from QEraseRandom.
    const std::uint32_t boardDraw = [] {
        QEraseRandom::SetSeed(3);
        return static_cast<std::uint32_t>(QEraseRandom::Range(0, 1000000));
    }();
    QEraseRandom::SetSeed(3);
    base::Random::Shared().Seed(11);
    const Coordinates first =
        QTargetPickUtil::GetRocketTarget(QCoordinate::invalid, *play.runtime, *play.map, true, 1, nullptr);
    EXPECT_EQ(static_cast<std::uint32_t>(QEraseRandom::Range(0, 1000000)), boardDraw)
        << "the board's sequence is untouched";
    // Same shared seed, same winner: the tie is settled by the engine source and can be repeated.
    base::Random::Shared().Seed(11);
    EXPECT_EQ(
        QTargetPickUtil::GetRocketTarget(QCoordinate::invalid, *play.runtime, *play.map, true, 1, nullptr),
        first);
    ASSERT_EQ(first.size(), 1u);
    EXPECT_NE(std::find(open.begin(), open.end(), first.front()), open.end());
}

TEST_F(Match3RulesRocket, ScoringUnderAPlannedHitLeavesTheBoardAsItWas) {
    Play play({"AA"}, 10, JamGoal(), QMapMode::MOVE, Pickable);
    const auto chain = Put(*play.map, {0, 0}, QElementName::LOCK_CHAIN1);
    Put(*play.map, {1, 0}, QElementName::LOCK_CHAIN1);
    // Taken after both chains are laid, so that it describes the board exactly as the pick
    // receives it.
    const std::string before = match3test::Dump(*play.map);
    QEraseMsgResponse::RocketCoordinateTimes planned;
    planned[{0, 0}] = 1;
    // The chain at (0, 0) goes anyway, so its square is scored as the piece under it: 40000
    // against the other chain's 20000.
    const Coordinates picked =
        QTargetPickUtil::GetRocketTarget(QCoordinate::invalid, *play.runtime, *play.map, true, 1, &planned);
    EXPECT_EQ(picked, (Coordinates{{0, 0}}));
    EXPECT_EQ(match3test::Dump(*play.map), before);
    const QEraseCell* cell = play.map->GetCell({0, 0});
    // Scoring has to see the square as if its chain were gone. These checks make sure that the
    // chain's cell link, the cell's derived state, the drop record and the goal count show no
    // trace of that.
    EXPECT_EQ(chain->currentCell(), cell);
    EXPECT_FALSE(cell->canSwap()) << "the chain still holds the piece";
    EXPECT_EQ(cell->needEraseTimes(), 2);
    EXPECT_FALSE(chain->dropInfo().hasMove());
    EXPECT_EQ(play.runtime->goal.targets().front().current, 0);
}

TEST_F(Match3RulesRocket, LevelScoresAreReadWithinTheTable) {
    EXPECT_EQ(QTargetPickUtil::LevelScore(0), 40000);
    EXPECT_EQ(QTargetPickUtil::LevelScore(7), 1000);
    EXPECT_EQ(QTargetPickUtil::LevelScore(9), 1000);
    // Levels outside the table take the nearest end: -1 reads the first entry and 9 the last.
    EXPECT_EQ(QTargetPickUtil::LevelScore(-1), 40000);
    // A button of 12 presses looks up entry 12 - 3 = 9, past the table's end.
    Play play({"AA"}, 10, OtherGoal(), QMapMode::MOVE, Pickable);
    Put(*play.map, {0, 0}, QElementName::BUTTON, "12");
    play.map->buttonLinkInfo.clear();
    // The button is the only square in its link group.
    play.map->buttonLinkInfo[0] = {{0, 0}};
    EXPECT_EQ(Score(play, {0, 0}, false), 1000 + 100 - 120);
}

}  // namespace
