#include "BoardTestSupport.h"

#include "game/match3/model/QEraseCell.h"
#include "game/match3/model/QEraseDefine.h"
#include "game/match3/model/QEraseElementFactory.h"
#include "game/match3/model/QEraseRandom.h"

#include <gtest/gtest.h>

namespace {

using match3test::Level;
using DropState = QEraseMap::QCellDropState;

class Match3ModelGravity : public ::testing::Test {
protected:
    void SetUp() override {
        match3test::LoadBoardTables();
        QEraseRandom::SetSeed(7);
    }

    static void Empty(QEraseMap& map, QCoordinate co) { map.RemoveElement(co, QElementLayer::OBJECT); }
    static QElementName NameAt(const QEraseMap& map, QCoordinate co) {
        const auto& e = map.GetElement(co, QElementLayer::OBJECT);
        return e ? e->name() : QElementName::NULL_;
    }
    static void Put(QEraseMap& map, QCoordinate co, QElementName name) {
        map.SetElement(co, QEraseElementFactory::Create(name), true);
    }
    // Drives the board as the rules' drop step does, one drop segment per tick: what moved falls
    // for the three ticks a cell takes from rest and is not pulled on meanwhile. Stops at the first
    // tick in which the segment moves nothing and nothing is falling. The elements seen moving are
    // collected by id.
    static int Settle(QEraseMap& map, std::map<int, QEraseElementPtr>* seen = nullptr, int limit = 5000) {
        constexpr int kFallTicks = 3;
        std::vector<std::pair<QEraseElementPtr, int>> falling;
        for (int tick = 0; tick < limit; ++tick) {
            for (auto& [element, left] : falling)
                if (--left == 0) element->SetCommonValue(QEraseElement::CommonIntKey::FALLING, 0);
            std::erase_if(falling, [](const auto& f) { return f.second == 0; });
            auto moved = map.DropOneSeg(nullptr);
            for (const auto& e : moved) {
                e->SetCommonValue(QEraseElement::CommonIntKey::FALLING, 1);
                falling.emplace_back(e, kFallTicks);
                if (seen != nullptr) (*seen)[e->id()] = e;
            }
            if (moved.empty() && falling.empty()) return tick;
        }
        return limit;
    }
};

TEST(Match3ModelDropQueue, MovesLeaveOldestFirstWhileTheQueueDrainsAndRefills) {
    QDropInfo info;
    EXPECT_FALSE(info.hasMove());
    int added = 0;
    int shown = 0;
    auto add = [&](int n) {
        for (int i = 0; i < n; ++i, ++added) info.AddDrop({added, 0}, {added, 1}, 0, QEraseDropType::NORMAL);
    };
    auto show = [&](int n) {
        for (int i = 0; i < n; ++i, ++shown) {
            ASSERT_TRUE(info.hasMove());
            EXPECT_EQ(info.currentMove().from.x, shown);
            info.finishCurrentMove();
        }
    };
    // A long fall whose moves are shown while more are queued, then one that drains it.
    add(3);
    for (int step = 0; step < 30; ++step) {
        add(2);
        show(2);
        ASSERT_EQ(info.moves().size(), 3u);
        EXPECT_EQ(info.moves().front().from.x, shown);
        EXPECT_EQ(info.moves().back().from.x, added - 1);
    }
    show(3);
    EXPECT_FALSE(info.hasMove());
    info.finishCurrentMove();
    add(1);
    EXPECT_FALSE(info.isGen());
    EXPECT_EQ(info.moves().size(), 1u);
    show(1);
}

TEST_F(Match3ModelGravity, AnEmptiedBoardRefillsFullWithEveryPieceAtItsLastMove) {
    auto data = Level(std::vector<std::string>(11, "RRRRRRRRR"));
    match3test::TopGenerators(data);
    QEraseMap map(data, nullptr, true);
    std::vector<int> oldIds;
    for (int x = 0; x < 9; ++x)
        for (int y = 0; y < 11; ++y) {
            oldIds.push_back(map.GetElement({x, y}, QElementLayer::OBJECT)->id());
            Empty(map, {x, y});
        }

    std::map<int, QEraseElementPtr> seen;
    ASSERT_LT(Settle(map, &seen), 5000) << "the board never settled";
    for (int x = 0; x < 9; ++x)
        for (int y = 0; y < 11; ++y) {
            const auto& e = map.GetElement({x, y}, QElementLayer::OBJECT);
            ASSERT_NE(e, nullptr) << "hole at " << QCoordinate(x, y).ToString();
            EXPECT_TRUE(QEraseDefine::IsNormalElement(e->name()));
            EXPECT_EQ(std::count(oldIds.begin(), oldIds.end(), e->id()), 0);
        }
    EXPECT_EQ(seen.size(), 99u);  // every new piece moved, none was lost on the way
    for (const auto& [id, e] : seen) {
        ASSERT_TRUE(e->dropInfo().hasMove());
        EXPECT_EQ(e->dropInfo().moves().back().to, e->coordinate());
        EXPECT_EQ(e->dropInfo().moves().front().dropType, QEraseDropType::GENERATE);
        EXPECT_EQ(map.GetElement(e->coordinate(), QElementLayer::OBJECT), e);
    }
}

TEST_F(Match3ModelGravity, AGeneratorRespawnsInTheThirdTurnAfterItsPieceIsPulled) {
    auto data = Level({"R", ".", ".", "."});
    data.genPositions.emplace_back(0, 3, 0);
    QEraseMap map(data, nullptr, true);
    Empty(map, {0, 3});

    std::vector<int> spawnTurns;
    for (int turn = 1; turn <= 8; ++turn) {
        for (const auto& e : map.DropOneSeg(nullptr))
            if (e->dropInfo().moves().back().dropType == QEraseDropType::GENERATE) spawnTurns.push_back(turn);
        if (turn == 1) {
            // The cells below wait on their FREE source and take nothing diagonally.
            EXPECT_EQ(NameAt(map, {0, 2}), QElementName::NULL_);
        }
    }
    // Pulled away in turn 2; the emptied generator counts down twice per turn.
    EXPECT_EQ(spawnTurns, (std::vector<int>{1, 5}));
}

TEST_F(Match3ModelGravity, APieceMovesOneCellPerTurnAndNotWhileFalling) {
    auto data = Level({"A", ".", "."});
    QEraseMap map(data, nullptr, true);
    auto piece = map.GetElement({0, 2}, QElementLayer::OBJECT);
    piece->SetCommonValue(QEraseElement::CommonIntKey::FALLING, 1);
    EXPECT_TRUE(map.DropOneSeg(nullptr).empty());
    piece->SetCommonValue(QEraseElement::CommonIntKey::FALLING, 0);
    map.DropOneSeg(nullptr);
    EXPECT_EQ(piece->coordinate(), QCoordinate(0, 1));
    map.DropOneSeg(nullptr);
    EXPECT_EQ(piece->coordinate(), QCoordinate(0, 0));
    ASSERT_EQ(piece->dropInfo().moves().size(), 2u);
    EXPECT_EQ(piece->dropInfo().moves()[0].from, QCoordinate(0, 2));
    EXPECT_EQ(piece->dropInfo().moves()[1].to, QCoordinate(0, 0));
}

TEST_F(Match3ModelGravity, AirAndWormholeMovesComeInTwoParts) {
    struct Case {
        const char* name;
        QEraseMapData data;
        QCoordinate from, to;
        QEraseDropType type;
    };
    auto air = Level({"A", "~", "."});
    auto hole = Level({"A.", "S.", ".."});  // the exit (1, 0) takes from the entrance (0, 2)
    hole.wormHole.push_back({{0, 2}, {1, 0}});
    hole.genPositions.emplace_back(1, 0, 0);  // an exit never spawns, even as a generator
    hole.layers[0].elements[1 + 2 * 2] = "NULL";
    hole.layers[0].elements[1 + 1 * 2] = "NULL";
    std::vector<Case> cases{{"air", air, {0, 2}, {0, 0}, QEraseDropType::AIR},
                            {"wormhole", hole, {0, 2}, {1, 0}, QEraseDropType::TRANS}};
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        QEraseMap map(c.data, nullptr, true);
        auto piece = map.GetElement(c.from, QElementLayer::OBJECT);
        ASSERT_NE(piece, nullptr);
        auto moved = map.DropOneSeg(nullptr);
        ASSERT_EQ(moved.size(), 1u);
        EXPECT_EQ(moved.items()[0], piece);
        EXPECT_EQ(piece->coordinate(), c.to);
        const auto& moves = piece->dropInfo().moves();
        ASSERT_EQ(moves.size(), 2u);
        EXPECT_EQ(moves[0].dropType, c.type);
        EXPECT_EQ(moves[0].from, c.from);
        EXPECT_EQ(moves[0].to, QCoordinate(c.from.x, c.from.y - 1));
        EXPECT_EQ(moves[0].state, 1);
        EXPECT_EQ(moves[1].dropType, c.type);
        EXPECT_EQ(moves[1].from, QCoordinate(c.to.x, c.to.y + 1));
        EXPECT_EQ(moves[1].to, c.to);
        EXPECT_EQ(moves[1].state, 2);
    }
}

TEST_F(Match3ModelGravity, APieceFallingIntoTheCurrentSubAreaEntersIt) {
    auto data = Level({"A", ".", ".", "."});
    data.subAreaHeight = 2;
    data.subAreas.push_back({{0, 2}});
    QEraseMap map(data, nullptr, true);
    ASSERT_TRUE(map.isBigMap());
    auto piece = map.GetElement({0, 3}, QElementLayer::OBJECT);
    map.DropOneSeg(nullptr);  // inside the later area: a plain move
    map.DropOneSeg(nullptr);  // crossing into the current area
    const auto& moves = piece->dropInfo().moves();
    ASSERT_EQ(moves.size(), 2u);
    EXPECT_EQ(moves[0].dropType, QEraseDropType::NORMAL);
    EXPECT_EQ(moves[1].dropType, QEraseDropType::ENTER_SUBAREA);
    EXPECT_EQ(moves[1].to, QCoordinate(0, 1));
}

TEST_F(Match3ModelGravity, ACellUnderABlockedSourceTakesDiagonallyByTurnParity) {
    // (1, 0) lies under a stone: its source is BLOCK, so it takes from a diagonal neighbour.
    auto data = Level({"ASB", "C.D"});
    for (bool odd : {false, true}) {
        SCOPED_TRACE(odd ? "odd turn" : "even turn");
        QEraseMap map(data, nullptr, true);
        auto left = map.GetElement({0, 1}, QElementLayer::OBJECT);
        auto right = map.GetElement({2, 1}, QElementLayer::OBJECT);
        if (odd) {
            // A turn in which both sources are still falling moves nothing but counts.
            left->SetCommonValue(QEraseElement::CommonIntKey::FALLING, 1);
            right->SetCommonValue(QEraseElement::CommonIntKey::FALLING, 1);
            EXPECT_TRUE(map.DropOneSeg(nullptr).empty());
            left->SetCommonValue(QEraseElement::CommonIntKey::FALLING, 0);
            right->SetCommonValue(QEraseElement::CommonIntKey::FALLING, 0);
        }
        auto moved = map.DropOneSeg(nullptr);
        EXPECT_EQ(map.GetDropState({1, 0}), DropState::BLOCK);
        ASSERT_EQ(moved.size(), 1u);
        EXPECT_EQ(moved.items()[0], odd ? right : left);
        EXPECT_EQ((odd ? right : left)->coordinate(), QCoordinate(1, 0));
    }
}

TEST_F(Match3ModelGravity, AWormholeCycleSettlesAsBlocked) {
    auto data = Level({".", "."});
    // Each cell is the other's exit: neither has any other supply.
    data.wormHole.push_back({{0, 0}, {0, 1}});
    data.wormHole.push_back({{0, 1}, {0, 0}});
    QEraseMap map(data, nullptr, true);
    EXPECT_TRUE(map.DropOneSeg(nullptr).empty());
    EXPECT_EQ(map.GetDropState({0, 0}), DropState::BLOCK);
    EXPECT_EQ(map.GetDropState({0, 1}), DropState::BLOCK);
}

TEST_F(Match3ModelGravity, OnlyOneCollectionItemPerColumnAndTurn) {
    auto data = Level({"..", ".B"});
    data.genPositions = {{0, 0, 0}, {0, 1, 0}, {1, 1, 0}};
    data.collectionTarget = {true, 5, 2, {"COLLECTION1"}, {{0, 0}, {0, 1}, {1, 1}}, {}};
    QEraseMap map(data, nullptr, true);
    auto moved = map.DropOneSeg(nullptr);  // spawns only: the turn finishes, the check runs
    ASSERT_EQ(moved.size(), 3u);
    // Two items are wanted; the second candidate shares column 0 and is skipped, and the one in
    // column 1 does not take its place.
    EXPECT_EQ(map.CountElementOfGroup(QElementGroup::COLLECTION, QElementLayer::OBJECT), 1);
    EXPECT_EQ(map.creator().collectionCreator().droped(), 1);
    EXPECT_EQ(map.GetElement({1, 1}, QElementLayer::OBJECT)->group(), QElementGroup::NORMAL);
    for (const auto& e : moved) EXPECT_EQ(e->GetCommonValue(QEraseElement::CommonIntKey::GENERATED_THIS_TURN), 0);
}

}  // namespace
