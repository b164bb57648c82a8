/*
 * Exercises the response object that collects the effects of a step, first by itself and then
 * applied to a live board. The early tests fill a QEraseMsgResponse through chained calls and read
 * back what was merged, dropped or counted. The later ones build a small board, queue removals,
 * generations and replacements, hand them to the flow through PlayRsp or DealOnePattern, and
 * compare squares, counters and timeline segments with values read beforehand. The rules tables
 * are global and must be loaded before a board is built, so SetUp loads them ahead of each test.
 */
#include <gtest/gtest.h>

#include "RulesFixture.h"
#include "game/match3/model/QEraseElementFactory.h"
#include "game/match3/rules/QEraseMsgResponse.h"
#include "game/match3/rules/QMsgUtil.h"
#include "game/match3/rules/QPatternHelper.h"

namespace {

using match3test::Play;

// Zero-length animation that only has to be non-null: in a list padded with null pointers it is
// the one entry expected to survive.
struct StubAnim : IEraseAnim {
    float delayTime() const override { return 0.0f; }
    float animTime() const override { return 0.0f; }
    void Play() override {}
};

class Match3RulesResponse : public ::testing::Test {
protected:
    void SetUp() override { match3test::LoadRulesTables(); }
    QEraseMsgResponse rsp;
};

TEST_F(Match3RulesResponse, AddingOperationsMergeOnlyWhatTheyShould) {
    auto a = QEraseElementFactory::Create(QElementName::NORMAL_A);
    auto b = QEraseElementFactory::Create(QElementName::NORMAL_B);
    // Square and name together decide a duplicate: the two LINE_H requests for (1, 1) fold into
    // one while BOMB on the same square stays separate, so three calls leave two entries.
    rsp.Gen({1, 1}, QElementName::LINE_H, 0)
        .Gen({1, 1}, QElementName::LINE_H, 0)
        .Gen({1, 1}, QElementName::BOMB, 0);
    // Replacements merge by element and name: BOMB, BOMB, LINE_V on the same piece leaves two.
    rsp.Modify(a, QElementName::BOMB, 0).Modify(a, QElementName::BOMB, 0).Modify(a, QElementName::LINE_V, 0);
    rsp.Erase(a).Erase(b).Erase(a);
    rsp.Animate(nullptr).Animate(QEraseAnims{nullptr, std::make_shared<StubAnim>(), nullptr});
    rsp.Pattern(QEraseMsgPtr{}).Pattern(QEraseMsgList{nullptr});
    EXPECT_EQ(rsp.gens().size(), 2u);
    EXPECT_EQ(rsp.modifes().size(), 2u);
    EXPECT_TRUE(rsp.ContainModifyData(*a, QElementName::LINE_V));
    EXPECT_EQ(rsp.erases(), (std::vector<QEraseElementPtr>{a, b}));
    EXPECT_EQ(rsp.anims().size(), 1u);
    EXPECT_TRUE(rsp.patterns().empty());
    // Both generations and the piece a now point at (1, 1), yet the square is expected once. The
    // piece b was never given a coordinate and adds nothing.
    a->SetCoordinate({1, 1});
    EXPECT_EQ(rsp.GetUnstableCoodinats(), std::vector<QCoordinate>{QCoordinate(1, 1)});
    rsp.Reuse();
    EXPECT_TRUE(rsp.IsEmpty());
}

TEST_F(Match3RulesResponse, EraseActionsCountUpToTheirTotalAndKeepTheFirstCallback) {
    auto e = QEraseElementFactory::Create(QElementName::NORMAL_A);
    int calledWith = 0;
    // Four calls against a total of 3: the first three each append their colour parameter and the
    // fourth changes nothing. Each lambda captures its own hit by value, so calledWith shows which
    // callback was kept.
    for (int hit = 1; hit <= 4; ++hit)
        rsp.AddEraseAction(e, 3, hit, [&, hit](QEraseMsgResponse&, QEraseMsgResponse::EraseAction&, int) {
            calledWith = hit;
        });
    auto action = rsp.GetEraseAction(*e);
    ASSERT_TRUE(action);
    EXPECT_EQ(action->eraseCount, 3);
    EXPECT_EQ(action->colorParams, (std::vector<int>{1, 2, 3}));
    action->callback(rsp, *action, 0);
    EXPECT_EQ(calledWith, 1);
    // With true a square is counted only if it has no count yet, so two calls leave 1; with false
    // the count goes up regardless, to 2.
    rsp.AddRocketCoordinate({2, 2}, true).AddRocketCoordinate({2, 2}, true);
    EXPECT_EQ(rsp.rocketCoordinateTimes().at({2, 2}), 1);
    rsp.AddRocketCoordinate({2, 2}, false);
    EXPECT_EQ(rsp.rocketCoordinateTimes().at({2, 2}), 2);
}

TEST_F(Match3RulesResponse, GroupRangeStampsTheSharedMessages) {
    // The expected ids are absolute, so the counter has to restart here. Begin then stamps 0, two
    // ids are drawn, and End stamps 2.
    QPatternHelper::Reset();
    auto msg = QPatternHelper::CreateEraseMsg("three", {{0, 0}}, 0, 0);
    rsp.Pattern(msg);
    QEraseMsgResponse::IgnoreNextGroupIdBegin(rsp.patterns());
    QPatternHelper::GetUniqueId();
    QPatternHelper::GetUniqueId();
    QEraseMsgResponse::IgnoreNextGroupIdEnd(rsp.patterns());
    EXPECT_EQ(msg->ignore_begin, 0u);
    EXPECT_EQ(msg->ignore_end, 2u) << "the response holds the same message the caller stamped";
}

class Match3RulesPlayRsp : public Match3RulesResponse {
protected:
    void SetUp() override {
        // The base loads the tables first because building the Play below already creates elements
        // from them. This is also why the board sits behind a pointer instead of being a plain
        // member.
        Match3RulesResponse::SetUp();
        // Rows are given top first, so "CDEAB" is y = 0: (0, 0) is C, (2, 0) is E and (3, 0) is A.
        owned = std::make_unique<Play>(std::vector<std::string>{"ABCDE", "BCAEB", "AABEC", "CDEAB"});
        // Called without an argument, Start turns drops off, so a removed piece leaves a gap that
        // the tests can read as NULL_.
        owned->Start();
    }
    Play& play() { return *owned; }
    std::unique_ptr<Play> owned;
    QEraseElementPtr At(QCoordinate co) { return play().map->GetElement(co, QElementLayer::OBJECT); }
};

TEST_F(Match3RulesPlayRsp, AppliesInOrderAndSkipsWhatIsAlreadyGone) {
    auto first = At({0, 0});
    auto second = At({1, 0});
    // The multi-hit callback runs first and may still add a removal.
    rsp.AddEraseAction(At({3, 0}), 1, 0,
                       [&](QEraseMsgResponse& r, QEraseMsgResponse::EraseAction&, int) { r.Erase(second); });
    rsp.Erase(first).Erase(first);
    // Targets the same square as the removal of first. LINE_H must be what remains there, so
    // removals have to be applied before generations.
    rsp.Gen({0, 0}, QElementName::LINE_H, 0);
    rsp.Gen({2, 0}, QElementName::NORMAL_E, 0);  // (2, 0) already holds NORMAL_E
    bool refusedCalled = false;
    // The predicate refuses the square, so the A at (2, 2) stays and the callback for a created
    // element must not run.
    rsp.Gen(
        {2, 2}, QElementName::BOMB, 0, [](QEraseMap&, QCoordinate) { return false; }, {},
        [&](const QEraseElementPtr&) { refusedCalled = true; });
    // Both requests name the original piece, although the first has already replaced it by the
    // time the second is applied.
    rsp.Modify(At({3, 2}), QElementName::LINE_V, 0).Modify(At({3, 2}), QElementName::BOMB, 0);
    const int segmentsBefore = play().flow->timeline().AllSegmentCount();
    const int erasedBefore = play().runtime->EraseStatisticsData.erasedNormalCount;
    auto created = play().flow->PlayRsp(rsp);

    EXPECT_EQ(play().NameAt({0, 0}), QElementName::LINE_H);
    EXPECT_EQ(play().NameAt({1, 0}), QElementName::NULL_) << "the callback's removal was applied";
    EXPECT_EQ(play().NameAt({2, 2}), QElementName::NORMAL_A);
    EXPECT_FALSE(refusedCalled);
    EXPECT_EQ(play().NameAt({3, 2}), QElementName::BOMB) << "replacements in order, the last one stays";
    // One generation plus both replacements; the NORMAL_E already in place and the refused BOMB
    // return nothing.
    ASSERT_EQ(created.size(), 3u);
    EXPECT_EQ(created[0]->name(), QElementName::LINE_H) << "generated first";
    EXPECT_EQ(created[1]->name(), QElementName::LINE_V);
    // The two are first, queued twice but removed once, and second, added by the callback. The
    // piece replaced at (3, 2) does not count.
    EXPECT_EQ(play().runtime->EraseStatisticsData.erasedNormalCount, erasedBefore + 2) << "each removed once";
    EXPECT_EQ(play().flow->timeline().AllSegmentCount(), segmentsBefore + 2)
        << "one notice to the layers under each removed object";
}

TEST_F(Match3RulesPlayRsp, RemovalByASpreadingObstacleCountsNoErasedPiece) {
    auto piece = At({0, 0});
    piece->SetIsOtherErased(true);
    const int erasedBefore = play().runtime->EraseStatisticsData.erasedNormalCount;
    rsp.Erase(piece);
    play().flow->PlayRsp(rsp);
    EXPECT_EQ(play().NameAt({0, 0}), QElementName::NULL_);
    EXPECT_EQ(play().runtime->EraseStatisticsData.erasedNormalCount, erasedBefore);
}

TEST_F(Match3RulesPlayRsp, AMovePieceGivesAMoveWhenErasedOrReplaced) {
    for (bool replace : {false, true}) {
        SCOPED_TRACE(replace);
        auto piece = QEraseElementFactory::Create(QElementName::NORMAL_SPECIAL_A, "Move");
        play().map->SetElement({1, 1}, piece, true);
        const int before = play().runtime->moveLeft;
        // A new response for each pass keeps the first pass's removal from being played again, and
        // before is read anew, so each pass measures its own single move.
        QEraseMsgResponse r;
        if (replace)
            r.Modify(piece, QElementName::BOMB, 0);
        else
            r.Erase(piece);
        play().flow->PlayRsp(r);
        EXPECT_EQ(play().runtime->moveLeft, before + 1);
    }
}

TEST_F(Match3RulesPlayRsp, DealingReachesEachElementOncePerGroupAndNotifiesNeighboursLast) {
    // Replaces the fixture's message rows for this test only, as the next SetUp loads them again.
    // The board is already built and is not affected.
    QTableManager::Instance().FindTable("m3_msg")->LoadTable(R"([
        {"id": "normal", "three": "default"},
        {"id": "_notify_neighbor", "three": "True", "four_one_line_h": "yes"},
        {"id": "_notify_other_level", "three": "TRUE"}
    ])");
    EXPECT_TRUE(QMsgUtil::ShouldNotifyNeighbor("three"));
    EXPECT_FALSE(QMsgUtil::ShouldNotifyNeighbor("four_one_line_h")) << "only \"true\" in any case";
    EXPECT_FALSE(QMsgUtil::ShouldNotifyNeighbor("square")) << "an empty cell is off";
    auto msg = QPatternHelper::CreateEraseMsg("three", {{0, 0}, {1, 0}}, 0, 0);
    // The group is what ties the two deals together: both carry 7, so the second adds no removals
    // beyond the first two.
    msg->group_id = 7;
    play().flow->DealOnePattern(*msg, rsp);
    play().flow->DealOnePattern(*msg, rsp);
    EXPECT_EQ(rsp.erases().size(), 2u) << "the second message of group 7 finds both pieces done";
    // The search tables' pieces pass neither notice; only the neighbour flag row is on.
    EXPECT_TRUE(rsp.patterns().empty());
}

}  // namespace
