#include <gtest/gtest.h>

#include <vector>

#include "game/collection/puzzle/PuzzleBoardMath.h"

namespace {

using namespace puzzleboard;

const puzzlelayout::Layout k24 = puzzlelayout::ForPieces(24);
const glm::vec2 kBoard{puzzlelayout::kBoardWidth, puzzlelayout::kBoardHeight};

TEST(PuzzleBoard, EveryPieceSitsOnItsOwnSlotAndNamesItsSprite) {
    for (int pieces : {24, 35, 54}) {
        const puzzlelayout::Layout layout = puzzlelayout::ForPieces(pieces);
        const PuzzleSize size = static_cast<PuzzleSize>(puzzlelayout::PiecesPerRow(pieces));
        for (int i = 0; i < layout.count; ++i) {
            const puzzlelayout::Slot& slot = layout.slots[i];
            EXPECT_EQ(NearestSlot(layout, SlotCentre(slot)), i) << pieces << " pieces, slot " << i;
            EXPECT_EQ(PlaceOnSlot(slot, {slot.w, slot.h}), glm::vec2(slot.x, slot.y));
            EXPECT_GE(slot.x, 0);
            EXPECT_LE(slot.x + slot.w, kBoard.x);
            EXPECT_LE(slot.y, 0);
            EXPECT_GE(slot.y - slot.h, -kBoard.y);
        }
        const char* last = pieces == 24 ? "D6" : pieces == 35 ? "G5" : "F9";
        EXPECT_EQ(PieceSpriteName(layout.count - 1, size), last);
        EXPECT_EQ(PieceSpriteName(0, size), "A1");
    }
    EXPECT_EQ(puzzlelayout::ForPieces(30).count, 0) << "no layout, every drop is refused";
}

TEST(PuzzleBoard, DropsOnTheBorderAreRefusedAndTiesGoToTheLowerSlot) {
    struct Case {
        glm::vec2 point;
        bool inside;
    };
    for (const Case& c : {Case{{0, -400}, false}, Case{{552, -400}, false}, Case{{300, 0}, false},
                          Case{{300, -827}, false}, Case{{0.5f, -0.5f}, true}, Case{{551.5f, -826.5f}, true}})
        EXPECT_EQ(InsideBoard(c.point, kBoard), c.inside) << c.point.x << "," << c.point.y;
    // Halfway between the centres of slots 0 and 1.
    const glm::vec2 a = SlotCentre(k24.slots[0]), b = SlotCentre(k24.slots[1]);
    EXPECT_EQ(NearestSlot(k24, (a + b) * 0.5f), 0);
    EXPECT_EQ(NearestSlot(puzzlelayout::Layout{}, a), -1);
}

TEST(PuzzleBoard, ASteepDragTakesThePieceAndAFlatOneScrolls) {
    EXPECT_FALSE(TakesPiece({10, 4}));
    EXPECT_FALSE(TakesPiece({-10, 5}));
    EXPECT_TRUE(TakesPiece({10, 6}));
    EXPECT_TRUE(TakesPiece({0, 3}));
    EXPECT_TRUE(TakesPiece({-4, -10}));
}

TEST(PuzzleBoard, APieceBackInAFullTrayTakesTheRightmostPlaceNearItsDrop) {
    const float W = 200;
    const std::vector<float> five{100, 300, 500, 700, 900};
    // Dropped between the second and third piece: both lie within W; the right one gives way.
    TrayReturn plan = PlanTrayReturn(five, 420, W, 0, 0);
    EXPECT_EQ(plan.replace, 2);
    EXPECT_EQ(plan.slide, (std::vector<int>{2, 3, 4}));
    // Far right of every piece: the last one's place.
    plan = PlanTrayReturn(five, 2000, W, 0, 0);
    EXPECT_EQ(plan.replace, 4);
    EXPECT_EQ(plan.slide, std::vector<int>{4});
    // Less than a unit apart counts as one place.
    EXPECT_EQ(CompareTrayX(300.4f, 300.0f), 0);
}

TEST(PuzzleBoard, AShortTrayGrowsByOnePlace) {
    const float W = 200, pad = 6;
    // An empty tray grows to one piece, which goes to its only place.
    TrayReturn plan = PlanTrayReturn({}, 50, W, pad, pad);
    EXPECT_EQ(plan.replace, -1);
    EXPECT_FLOAT_EQ(plan.trayWidth, W + 2 * pad);
    EXPECT_FLOAT_EQ(plan.targetX, W / 2 + pad);
    // Two pieces, dropped left of the first: it goes first and both move one place right.
    plan = PlanTrayReturn({106, 306}, 20, W, pad, pad);
    EXPECT_EQ(plan.replace, 0);
    EXPECT_FLOAT_EQ(plan.targetX, 106);
    EXPECT_EQ(plan.placed, (std::vector<float>{306, 506}));
    EXPECT_FLOAT_EQ(plan.trayWidth, 3 * W + 2 * pad);
    // Dropped right of both: it goes last, the others keep their places.
    plan = PlanTrayReturn({106, 306}, 900, W, pad, pad);
    EXPECT_EQ(plan.replace, -1);
    EXPECT_EQ(plan.placed, (std::vector<float>{106, 306}));
    EXPECT_FLOAT_EQ(plan.targetX, 506);
}

}  // namespace
