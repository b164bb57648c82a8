/*
 * Checks how a board cell merges the elements on its layers into one answer: whether it may drop,
 * swap or freeze, how many hits it needs, and which element takes a message. The fixture loads the
 * tables first, because the factory builds elements from their rows; a test then puts elements
 * into a cell and reads its flags. Some flags change as soon as an element is set, while others
 * wait for UpdateState. The current play is a global pointer that alters the hit count in jam
 * levels, so it is cleared after each test.
 */
#include "TestTables.h"

#include "game/match3/model/QEraseCell.h"
#include "game/match3/model/QEraseCurrentPlay.h"
#include "game/match3/model/QEraseElementFactory.h"

#include <gtest/gtest.h>

namespace {

class JamPlay : public QEraseCurrentPlay {
public:
    bool IsJamGoal() const override { return true; }
    bool IsEditor() const override { return false; }
    QEraseFlow* Flow() const override { return nullptr; }
};

class Match3ModelCell : public ::testing::Test {
protected:
    void SetUp() override { match3test::LoadTestTables(); }
    // NeedEraseTimes ends with the global play pointing at its local JamPlay, which would dangle
    // into the next test.
    void TearDown() override { QEraseCurrentPlay::Set(nullptr); }

    static QEraseElementPtr Make(QElementName name) { return QEraseElementFactory::Create(name); }
    // The element chooses its own layer, so putting a second one of the same layer replaces the
    // first: NORMAL_A takes the place of STONE_L1.
    static void Put(QEraseCell& cell, QElementName name) {
        auto element = Make(name);
        cell.Set(element->layer(), element);
    }
};

TEST_F(Match3ModelCell, AFreshCellAllowsEverything) {
    QEraseCell cell(2, 3);
    EXPECT_TRUE(cell.canDrop() && cell.canSwap() && cell.canShuffle() && cell.canSpreadJam());
    EXPECT_FALSE(cell.isFrozen() || cell.hideObject() || cell.exploreBlock());
    EXPECT_EQ(cell.needEraseTimes(), 0);
    EXPECT_EQ(cell.GetOrEmpty(QElementLayer::OBJECT)->name(), QElementName::EMPTY);
    EXPECT_EQ(cell.GetOrEmpty(QElementLayer::OBJECT)->coordinate(), QCoordinate(2, 3));
    // Read after GetOrEmpty, this shows that the EMPTY placeholder is handed out without being
    // stored in the cell.
    EXPECT_EQ(cell.Get(QElementLayer::OBJECT), nullptr);
}

TEST_F(Match3ModelCell, SetOnlyTightensAndRemoveRecomputes) {
    QEraseCell cell(0, 0);
    Put(cell, QElementName::ICE_1);
    EXPECT_FALSE(cell.isFrozen());  // ice lies under the piece: Set leaves frozen alone
    cell.UpdateState();
    EXPECT_TRUE(cell.isFrozen());
    EXPECT_TRUE(cell.hideObject());

    QEraseCell other(0, 0);
    Put(other, QElementName::STONE_L1);  // can_drop 2 counts as not set
    EXPECT_FALSE(other.canDrop());
    Put(other, QElementName::NORMAL_A);
    // The stone has gone from the OBJECT layer, yet its ban on dropping stays until UpdateState
    // works the flags out again from what the cell now holds.
    EXPECT_FALSE(other.canDrop());
    other.UpdateState();
    EXPECT_TRUE(other.canDrop());
    auto removed = other.Remove(QElementLayer::OBJECT);
    ASSERT_NE(removed, nullptr);
    EXPECT_EQ(removed->currentCell(), nullptr);
    EXPECT_EQ(other.Remove(QElementLayer::OBJECT), nullptr);
}

// Hits still needed, outside and inside a jam level.
TEST_F(Match3ModelCell, NeedEraseTimes) {
    struct Case {
        std::vector<QElementName> names;
        bool jam;
        int expected;
    };
    // The object under a chain takes part in the count: LOCK_CHAIN2 needs 3 hits over NORMAL_A but
    // 2 over DIAMOND. In the last row the jam is already there, so nothing is left to do.
    const Case cases[] = {
        {{QElementName::LOCK_CHAIN2, QElementName::NORMAL_A}, false, 3},
        {{QElementName::LOCK_CHAIN2, QElementName::DIAMOND}, false, 2},
        {{QElementName::BUBBLE}, false, 1},
        {{QElementName::BUBBLE, QElementName::NORMAL_A}, false, 1},
        {{QElementName::ICE_2, QElementName::NORMAL_A}, false, 2},  // the piece passes one ice hit on
        {{QElementName::ICE_2, QElementName::DIAMOND}, false, 2},
        {{QElementName::DIAMOND}, true, 1},
        {{QElementName::NORMAL_A}, true, 1},  // passes same-level hits: needs none for the jam
        {{QElementName::JAM, QElementName::DIAMOND}, true, 0},
    };
    JamPlay jam;
    for (const auto& c : cases) {
        // Chosen before the cell is filled, so the right goal is in force both while elements are
        // set and when the count is read.
        QEraseCurrentPlay::Set(c.jam ? &jam : nullptr);
        QEraseCell cell(0, 0);
        for (auto name : c.names) Put(cell, name);
        EXPECT_EQ(cell.needEraseTimes(), c.expected) << c.names.size() << " jam " << c.jam;
    }
}

TEST_F(Match3ModelCell, BlastsStopAtTheFirstDecidingElement) {
    QEraseCell chainOverStone(0, 0);
    Put(chainOverStone, QElementName::LOCK_CHAIN2);
    Put(chainOverStone, QElementName::STONE_L1);
    // The chain leaves the decision to what lies below it: a stone blocks, a diamond does not, and
    // with nothing below the answer is false.
    EXPECT_TRUE(chainOverStone.exploreBlock());
    QEraseCell chainOverDiamond(0, 0);
    Put(chainOverDiamond, QElementName::LOCK_CHAIN2);
    Put(chainOverDiamond, QElementName::DIAMOND);
    EXPECT_FALSE(chainOverDiamond.exploreBlock());
    QEraseCell chainAlone(0, 0);
    Put(chainAlone, QElementName::LOCK_CHAIN2);
    EXPECT_FALSE(chainAlone.exploreBlock());
}

TEST_F(Match3ModelCell, TopElementsJamAndSpread) {
    QEraseCell cell(0, 0);
    Put(cell, QElementName::WOOD_1);
    Put(cell, QElementName::STONE_L1);
    EXPECT_FALSE(cell.canSpreadJam());
    EXPECT_EQ(cell.GetTopElement()->name(), QElementName::WOOD_1);
    EXPECT_EQ(cell.GetTopElementExceptLayer(QElementLayer::WOOD)->name(), QElementName::STONE_L1);
    EXPECT_TRUE(cell.HasSpreadBlockElement());
    EXPECT_FALSE(cell.HasNormalElement());
    // An inactive element stays in its layer but is passed over, so the stone becomes both the top
    // element and the one that controls falling.
    cell.Get(QElementLayer::WOOD)->SetIsActive(false);
    EXPECT_EQ(cell.GetTopElement()->name(), QElementName::STONE_L1);
    EXPECT_EQ(cell.GetDropControlElement()->name(), QElementName::STONE_L1);
    Put(cell, QElementName::JAM);
    EXPECT_TRUE(cell.hasJam());
}

TEST_F(Match3ModelCell, MessageTargetByTheTableVerdicts) {
    QEraseCell cell(0, 0);
    Put(cell, QElementName::LOCK_CHAIN2);
    Put(cell, QElementName::NORMAL_A);
    EXPECT_EQ(cell.MsgTarget("three", 0)->name(), QElementName::LOCK_CHAIN2);
    EXPECT_EQ(cell.MsgTarget("line_erase", 0), nullptr);  // "ignore" absorbs it
    EXPECT_EQ(cell.MsgTarget("no_such_kind", 0), nullptr);

    QEraseCell bubbled(0, 0);
    Put(bubbled, QElementName::BUBBLE);
    Put(bubbled, QElementName::NORMAL_A);
    EXPECT_EQ(bubbled.MsgTarget("three", 0)->name(), QElementName::NORMAL_A);  // the bubble passes it on

    QEraseCell empty(0, 0);
    EXPECT_EQ(empty.MsgTarget("line_erase", 0)->name(), QElementName::EMPTY);
    // An empty cell answers "line_erase" with an EMPTY element but "three" with null, so a caller
    // has to expect both.
    EXPECT_EQ(empty.MsgTarget("three", 0), nullptr);
}

}  // namespace
