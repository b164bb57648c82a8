#include <gtest/gtest.h>

#include <vector>

#include "RulesFixture.h"
#include "game/match3/rules/QEraseMsgResponse.h"
#include "game/match3/rules/QPatternHelper.h"

namespace {

using Key = QEraseElement::CommonIntKey;
using match3test::Play;

class Match3TimelineSegments : public ::testing::Test {
protected:
    void SetUp() override { match3test::LoadFactoryTables(); }
};

// Falls move in 1/128 of a cell with truncating arithmetic: from rest a piece covers one cell in
// three ticks (lengths left 93, 18, then below 0) and keeps its landed mark until it falls again.
TEST_F(Match3TimelineSegments, APieceFallingOneCellFromRestLandsInItsThirdTick) {
    Play play({"ABCDE", "C.ABE", "DEBCA"});
    play.Start(true);
    const QEraseElementPtr piece = play.map->GetElement({1, 2}, QElementLayer::OBJECT);
    ASSERT_TRUE(piece);
    ASSERT_TRUE(play.TickUntil([&] { return piece->coordinate() == QCoordinate{1, 1}; }, 50));
    EXPECT_EQ(piece->GetCommonValue(Key::FALLING), 1);
    EXPECT_EQ(piece->GetCommonValue(Key::FALLING_LEN), 128);
    std::vector<int> lengths;
    for (int i = 0; i < 2; ++i) {
        play.Tick();
        EXPECT_EQ(piece->GetCommonValue(Key::FALLING), 1);
        lengths.push_back(piece->GetCommonValue(Key::FALLING_LEN));
    }
    EXPECT_EQ(lengths, (std::vector<int>{93, 18}));
    play.Tick();
    EXPECT_EQ(piece->GetCommonValue(Key::FALLING), 0) << "landed in the third tick";
    EXPECT_EQ(piece->GetCommonValue(Key::FALL_ENDED), 1);
    EXPECT_EQ(piece->GetCommonValue(Key::FALLING_SPEED), 15);
    for (int i = 0; i < 5; ++i) play.Tick();
    EXPECT_EQ(piece->GetCommonValue(Key::FALL_ENDED), 1) << "kept until the piece falls again";
}

// A colour erase starts with 4 ticks and lengthens itself until its last ray has landed; its hold
// on the chosen colour lasts exactly that long.
TEST_F(Match3TimelineSegments, AColourEraseRunsUntilItsLastRayLands) {
    Play play({"ABABA", "BcBAB", "ABABA"});
    play.Start();
    ASSERT_TRUE(play.TickUntil([&] { return play.flow->isWaitingForInput(); }, 200));
    const QEraseElementPtr colour = play.map->GetElement({1, 1}, QElementLayer::OBJECT);
    const int a = play.map->GetElement({0, 0}, QElementLayer::OBJECT)->color();
    QEraseMsgResponse rsp;
    rsp.MagicErase(colour, a, false, "");
    play.flow->PlayRsp(rsp);
    const std::uint32_t start = play.flow->timeline().CurrentTick() + 1;
    play.Tick();
    ASSERT_TRUE(play.map->IsMagicColorSelected(a)) << "the first rays go out as the segment starts";
    std::uint32_t released = 0;
    for (int i = 0; i < 200 && released == 0; ++i)
        if (!play.map->IsMagicColorSelected(a))
            released = play.flow->timeline().CurrentTick();
        else
            play.Tick();
    ASSERT_NE(released, 0u);
    EXPECT_GE(released - start, 30u) << "the first ray alone waits 30 ticks; 4 would be the bare length";
    for (int x : {0, 2, 4}) EXPECT_EQ(play.NameAt({x, 0}), QElementName::NULL_) << "hit by a ray";
}

// A step that holds a piece already held by another step neither marks it again nor frees it.
TEST_F(Match3TimelineSegments, AMatchLeavesAPieceHeldByAnotherStepHeld) {
    Play play({"ABCDE", "BCAEB", "AABEC", "CDEAB"});
    play.Start();
    QEraseElementPtr held = play.map->GetElement({0, 0}, QElementLayer::OBJECT);
    QEraseElementPtr free = play.map->GetElement({1, 0}, QElementLayer::OBJECT);
    held->SetCommonValue(Key::MATCHING, 1);
    play.flow->timeline().InsertMatchSegment(
        *play.flow, QPatternHelper::CreateEraseMsg(QEraseDefine::MSG_THREE, {{0, 0}, {1, 0}}, 0, 5));
    EXPECT_EQ(free->GetCommonValue(Key::MATCHING), 1) << "held from insertion";
    EXPECT_EQ(play.map->GetCell({0, 0})->BlockCount(), 1);
    for (int i = 0; i < 6; ++i) play.Tick();
    EXPECT_EQ(free->GetCommonValue(Key::MATCHING), 0) << "freed when its 5 ticks are over";
    EXPECT_EQ(held->GetCommonValue(Key::MATCHING), 1) << "still the other step's";
    for (int i = 0; i < 30; ++i) play.Tick();
    EXPECT_EQ(play.map->GetCell({0, 0})->BlockCount(), 0) << "every hold on the cell was let go";
}

}  // namespace
