/*
 * Tests how the drop driver moves drawn pieces along their queued moves, on a real level map but
 * with views that only record. Each test takes a resting piece, queues moves in its dropInfo() by
 * hand and calls Step with a chosen frame time. Positions are then read from the view's transform,
 * fades and bounces from the view's lists. The fixture's view pointer follows the latest PieceAt
 * call, so the checks on one piece must come before the next piece is fetched.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "game/match3/headless/HeadlessSupport.h"
#include "game/match3/model/QEraseCell.h"
#include "game/match3/model/QEraseElement.h"
#include "game/match3/model/QEraseMap.h"
#include "game/match3/view/QEraseDropDriver.h"
#include "game/match3/view/QEraseElementView.h"
#include "game/match3/view/QEraseViewSpace.h"
#include "game/match3/view/ViewFixture.h"

namespace {

using QMatch3::CellCenter;
using QMatch3::QEraseDropDriver;

// An element view that records what the driver asks of it.
class RecordingView : public QMatch3::QEraseElementView {
public:
    struct Fade {
        float from, to, time;
    };
    struct Bounce {
        glm::vec2 target, side;
    };
    // Logs the fade and starts none, so the driver gets a null tween back.
    engine::TweenPtr DoAlpha(float from, float to, float time) override {
        fades.push_back({from, to, time});
        return nullptr;
    }
    // A real bounce would displace the view. Recording alone leaves the transform where the driver
    // put it, so tests can compare the landing point with CellCenter exactly.
    void DoBounce(glm::vec2 target, glm::vec2 side, float) override { bounces.push_back({target, side}); }
    std::vector<Fade> fades;
    std::vector<Bounce> bounces;
};

// The two-area rule level: 5 x 10, the lower 5 x 5 area in play.
class Match3BoardDrop : public ::testing::Test {
protected:
    void SetUp() override {
        headlesstest::LoadBuiltContent();
        auto level = headlesstest::LoadLevel(headlesstest::RuleLevel("big_map"));
        // A fatal failure in SetUp makes gtest skip the test body, so no test runs with a null map
        // or driver.
        ASSERT_FALSE(level.pages.empty());
        map = std::make_shared<QEraseMap>(level.pages.back(), nullptr, true);
        ASSERT_TRUE(map->isBigMap());
        auto& board = engine::GameObject::Create("board");
        driver = &board.AddComponent<QEraseDropDriver>();
        driver->Init(map, nullptr);
    }

    // The piece resting at `cell`, drawn by a recording view, with its moves cleared.
    QEraseElement& PieceAt(QCoordinate cell) {
        QEraseElement* piece = map->GetCell(cell)->GetDropControlElement();
        // The cell must hold a drop-control element, since a reference to it is returned. EXPECT
        // is used because gtest's ASSERT macros need a function that returns void.
        EXPECT_NE(piece, nullptr);
        auto& object = engine::GameObject::Create("view");
        view = &object.AddComponent<RecordingView>();
        piece->view = view;
        piece->dropInfo().Clear();
        return *piece;
    }

    // Declared first, so the world is built before the map and destroyed after it.
    viewtest::ScopedWorld world;
    std::shared_ptr<QEraseMap> map;
    QEraseDropDriver* driver = nullptr;
    RecordingView* view = nullptr;
};

TEST_F(Match3BoardDrop, SpeedsAreTheConstantsOnScreen) {
    EXPECT_FLOAT_EQ(driver->initSpeed(), 712.5f);
    EXPECT_FLOAT_EQ(driver->maxSpeed(), 8075.0f);
    EXPECT_FLOAT_EQ(driver->accelerate(), 1900.0f);
    // A cell is 128 units. At top speed nothing is left to accelerate, so the time is distance
    // over speed, about 0.0159 s.
    EXPECT_FLOAT_EQ(driver->CalculateTime(8075.0f), 128.0f / 8075.0f);
    const float t = driver->CalculateTime(712.5f);
    // From 712.5 the time for one cell is about 0.150 s. Putting t back into the equation of
    // motion checks it without repeating the solution.
    EXPECT_NEAR(712.5f * t + 0.5f * 1900.0f * t * t, 128.0f, 1e-3f);
}

TEST_F(Match3BoardDrop, AThreeCellFallAcceleratesAndBouncesOnceUpward) {
    QEraseElement& piece = PieceAt({2, 0});
    piece.dropInfo().AddDrop({2, 3}, {2, 2}, 0, QEraseDropType::NORMAL);
    piece.dropInfo().AddDrop({2, 2}, {2, 1}, 0, QEraseDropType::NORMAL);
    piece.dropInfo().AddDrop({2, 1}, {2, 0}, 0, QEraseDropType::NORMAL);
    std::vector<float> heights;
    // The fall of 384 units takes about 0.363 s, or 22 frames; the limit of 120 only ends the loop
    // if the piece never lands.
    for (int frame = 0; frame < 120 && piece.dropInfo().hasMove(); ++frame) {
        driver->Step(1.0f / 60.0f);
        heights.push_back(view->GetTransform().LocalPosition().y);
    }
    ASSERT_FALSE(piece.dropInfo().hasMove());
    // Four heights are the fewest that give the loop below one comparison. It leaves out the last
    // height, because the landing frame is cut short at the target and may cover less than the
    // frame before.
    ASSERT_GE(heights.size(), 4u);
    EXPECT_LT(heights.front(), CellCenter(2, 3).y);
    // Each full frame covers more than the one before.
    for (std::size_t i = 2; i + 1 < heights.size(); ++i)
        EXPECT_GT(heights[i - 1] - heights[i], heights[i - 2] - heights[i - 1]) << "frame " << i;
    EXPECT_EQ(glm::vec2(view->GetTransform().LocalPosition()), CellCenter(2, 0));
    ASSERT_EQ(view->bounces.size(), 1u);
    EXPECT_EQ(view->bounces[0].side, glm::vec2(0.0f, 1.0f));
    EXPECT_EQ(view->bounces[0].target, CellCenter(2, 0));
    // The piece arrives at about 1402 units per second; the speed must return to zero or a later
    // fall would inherit it.
    EXPECT_EQ(piece.dropInfo().fallingSpeed, 0.0f);
}

// A piece bounces back toward where it came from, except that a generated piece and one out of a
// worm hole come from above, whatever cell their last move names as its source.
TEST_F(Match3BoardDrop, TheBounceLeansTowardTheSourceOrTheCellAbove) {
    const float diagonal = 1.0f / std::sqrt(2.0f);
    struct Case {
        QEraseDropType type;
        QCoordinate from;
        glm::vec2 side;
    } cases[] = {
        {QEraseDropType::NORMAL, {1, 2}, {-diagonal, diagonal}},   // a slide from up-left
        {QEraseDropType::NORMAL, {3, 2}, {diagonal, diagonal}},    // a slide from up-right
        {QEraseDropType::TRANS, {1, 2}, {0.0f, 1.0f}},             // out of a worm hole
        {QEraseDropType::GENERATE, {2, 1}, {0.0f, 1.0f}},          // made at its own cell
    };
    // The same piece serves each case, but PieceAt gives it a fresh recorder, so the bounce count
    // starts again from zero.
    for (const Case& c : cases) {
        QEraseElement& piece = PieceAt({2, 1});
        piece.dropInfo().AddDrop(c.from, {2, 1}, c.type == QEraseDropType::TRANS ? 2 : 0, c.type);
        driver->Step(1.0f);
        ASSERT_EQ(view->bounces.size(), 1u) << static_cast<int>(c.type);
        // For a slide the side is the unit vector from target to source: {1, 2} minus {2, 1} is
        // (-1, 1), which normalizes to about (-0.707, 0.707).
        EXPECT_NEAR(view->bounces[0].side.x, c.side.x, 1e-5f) << static_cast<int>(c.type);
        EXPECT_NEAR(view->bounces[0].side.y, c.side.y, 1e-5f) << static_cast<int>(c.type);
    }
}

TEST_F(Match3BoardDrop, OneLongFrameCompletesSeveralMoves) {
    QEraseElement& piece = PieceAt({1, 0});
    piece.dropInfo().AddDrop({1, 3}, {1, 2}, 0, QEraseDropType::NORMAL);
    piece.dropInfo().AddDrop({1, 2}, {1, 1}, 0, QEraseDropType::NORMAL);
    piece.dropInfo().AddDrop({1, 1}, {1, 0}, 0, QEraseDropType::NORMAL);
    // The three moves need about 0.363 s together, so Step has to carry the time left over from
    // one move into the next. Only the last landing bounces.
    driver->Step(1.0f);
    EXPECT_FALSE(piece.dropInfo().hasMove());
    EXPECT_EQ(view->bounces.size(), 1u);
    EXPECT_EQ(glm::vec2(view->GetTransform().LocalPosition()), CellCenter(1, 0));
}

TEST_F(Match3BoardDrop, AirGapsFadeOutBelowTheSourceAndInAboveTheTargetInsideTheArea) {
    QEraseElement& piece = PieceAt({2, 0});
    // The first move is the departure and gives the fade-out, the second is the arrival and gives
    // the fade-in, recorded in that order.
    piece.dropInfo().AddDrop({2, 4}, {2, 3}, 1, QEraseDropType::AIR);
    piece.dropInfo().AddDrop({2, 1}, {2, 0}, 2, QEraseDropType::AIR);
    for (int frame = 0; frame < 120 && piece.dropInfo().hasMove(); ++frame) driver->Step(1.0f / 60.0f);
    ASSERT_EQ(view->fades.size(), 2u);
    EXPECT_EQ(view->fades[0].from, 1.0f);
    EXPECT_EQ(view->fades[0].to, 0.0f);
    EXPECT_EQ(view->fades[1].from, 0.0f);
    EXPECT_EQ(view->fades[1].to, 1.0f);
    EXPECT_GT(view->fades[0].time, 0.0f);
    // A bounce back along the entry: toward the cell above the target's entry, that is upward.
    ASSERT_EQ(view->bounces.size(), 1u);
    EXPECT_EQ(view->bounces[0].side, glm::vec2(0.0f, 1.0f));

    // A source in the upper area, not on screen, is not seen leaving.
    QEraseElement& other = PieceAt({3, 0});
    // Row 6 lies above the area in play, rows 0 to 4, so the one fade recorded is the arrival.
    other.dropInfo().AddDrop({3, 6}, {3, 5}, 1, QEraseDropType::AIR);
    other.dropInfo().AddDrop({3, 1}, {3, 0}, 2, QEraseDropType::AIR);
    for (int frame = 0; frame < 120 && other.dropInfo().hasMove(); ++frame) driver->Step(1.0f / 60.0f);
    ASSERT_EQ(view->fades.size(), 1u);
    EXPECT_EQ(view->fades[0].to, 1.0f);
}

TEST_F(Match3BoardDrop, AGeneratedPieceStartsOneCellAboveItsGeneratorAndFadesInOnlyInTheArea) {
    QEraseElement& piece = PieceAt({0, 4});
    piece.dropInfo().AddDrop({0, 4}, {0, 4}, 0, QEraseDropType::GENERATE);
    driver->Step(0.001f);
    const float y = view->GetTransform().LocalPosition().y;
    // In 0.001 s the piece falls about 0.71 units from the centre of the cell above, well inside
    // the 2 units allowed.
    EXPECT_LT(y, CellCenter(0, 5).y);
    EXPECT_GT(y, CellCenter(0, 5).y - 2.0f);
    ASSERT_EQ(view->fades.size(), 1u);
    EXPECT_EQ(view->fades[0].to, 1.0f);
    for (int frame = 0; frame < 60 && piece.dropInfo().hasMove(); ++frame) driver->Step(1.0f / 60.0f);
    ASSERT_EQ(view->bounces.size(), 1u);
    EXPECT_EQ(view->bounces[0].side, glm::vec2(0.0f, 1.0f));

    QEraseElement& hidden = PieceAt({1, 8});
    hidden.dropInfo().AddDrop({1, 8}, {1, 8}, 0, QEraseDropType::GENERATE);
    driver->Step(0.001f);
    EXPECT_TRUE(view->fades.empty());
}

TEST_F(Match3BoardDrop, ClearAllDropFreezesPiecesWhereTheyAreDrawn) {
    QEraseElement& piece = PieceAt({4, 0});
    piece.dropInfo().AddDrop({4, 3}, {4, 2}, 0, QEraseDropType::NORMAL);
    piece.dropInfo().AddDrop({4, 2}, {4, 1}, 0, QEraseDropType::NORMAL);
    // Three frames are 0.05 s, or about 38 units, so the piece is stopped partway through its
    // first cell.
    for (int frame = 0; frame < 3; ++frame) driver->Step(1.0f / 60.0f);
    const glm::vec3 drawn = view->GetTransform().LocalPosition();
    driver->ClearAllDrop();
    EXPECT_FALSE(piece.dropInfo().hasMove());
    for (int frame = 0; frame < 10; ++frame) driver->Step(1.0f / 60.0f);
    EXPECT_EQ(view->GetTransform().LocalPosition(), drawn);
    // Clearing is not a landing: the piece is neither snapped to a cell nor bounced, even though
    // steps go on.
    EXPECT_TRUE(view->bounces.empty());
}

}  // namespace
