/*
 * Checks the messages built for clearing effects: which squares they reach, in what order and
 * after how many ticks. Most tests lay out a small board, call one QPatternHelper builder and
 * compare the result as text. The look-ahead tests then feed such messages to GetPreEraseDate,
 * which follows them into the specials they hit and leaves marks on elements and cells. Group ids
 * and rocket pacing are static state of QPatternHelper, so SetUp resets them. The expected ticks
 * are sums of the default segment settings quoted beside them.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "RulesFixture.h"
#include "game/match3/model/QEraseDefine.h"
#include "game/match3/model/QEraseEnergyBombElement.h"
#include "game/match3/rules/QEraseMsgResponse.h"
#include "game/match3/rules/QPatternHelper.h"
#include "game/match3/rules/QSegmentConfig.h"

namespace {

using match3test::Play;
using match3test::Put;
using Key = QEraseElement::CommonIntKey;

// Expected segment counts are read through this from the current settings, so those checks follow
// a changed setting, unlike the ticks written out as numbers.
const QSegmentConfig& Config() { return QSegmentConfig::Current(); }

// "kind@x,y+delay" for every message cell, in message order: the whole timing of an effect.
std::vector<std::string> Timeline(const QEraseMsgList& msgs) {
    // A message with several cells gives one entry per cell, all with the message's delay: cells
    // (0,0) and (1,1) at delay 3 end in "0,0+3" and "1,1+3". A message without cells leaves no
    // trace here.
    std::vector<std::string> out;
    for (const auto& m : msgs)
        for (QCoordinate c : m->elements)
            out.push_back(fmt::format("{}@{},{}+{}", m->msg, c.x, c.y, m->segDelay));
    return out;
}

std::vector<std::string> OfKind(const QEraseMsgList& msgs, std::string_view kind) {
    // The "@" closes the kind's name, so asking for "square" doesn't also pick up "square_erase".
    // Searching backwards from position 0 tests the start of the string and nothing else.
    std::vector<std::string> all = Timeline(msgs), out;
    std::copy_if(all.begin(), all.end(), std::back_inserter(out),
                 [&](const std::string& s) { return s.rfind(std::string(kind) + "@", 0) == 0; });
    return out;
}

class Match3RulesFactory : public ::testing::Test {
protected:
    void SetUp() override {
        // The reset makes the first group id 1 whatever ran earlier in the same process.
        match3test::LoadFactoryTables();
        QPatternHelper::Reset();
    }
};

TEST_F(Match3RulesFactory, GroupIdsRestartAtOneAndEachMatchTakesOne) {
    EXPECT_EQ(QPatternHelper::GetUniqueId(), 1u);
    EXPECT_EQ(QPatternHelper::GetUniqueId(), 2u);
    EXPECT_EQ(QPatternHelper::GetCurrentId(), 2u);
    // Ids 1 and 2 are spent by now. Without this reset the three matches would get 3, 4 and 5
    // instead of i + 1.
    QPatternHelper::Reset();

    // Rows are written top first and y grows upwards, so the last string is y = 0. The pattern for
    // y = 0 is the C row and the one for y = 2 the A row.
    Play play({"AAAB", "BBBA", "CCCA"});
    std::vector<QErasePattern> patterns;
    for (int y = 0; y < 3; ++y) patterns.push_back({PatternName::THREE, {{0, y}, {1, y}, {2, y}}, {1, y}});
    const QEraseMsgList msgs = QPatternHelper::PatternMsgs(*play.map, patterns);
    ASSERT_EQ(msgs.size(), 3u) << "no jam on the board: one message per match";
    // Messages come in the order of the patterns, which is why one index gives the id, the row and
    // the centre.
    for (std::uint32_t i = 0; i < 3; ++i) {
        EXPECT_EQ(msgs[i]->group_id, i + 1);
        EXPECT_EQ(msgs[i]->msg, "three");
        EXPECT_EQ(msgs[i]->name, PatternName::THREE);
        EXPECT_EQ(msgs[i]->center, (QCoordinate{1, static_cast<int>(i)}));
        EXPECT_EQ(msgs[i]->segCount, Config().Combie_Special_Seg);
    }
}

TEST_F(Match3RulesFactory, RocketsLandAtLeastAnIntervalApart) {
    // Plane 100 ticks, interval 10 by default.
    EXPECT_EQ(QPatternHelper::GetNextRocketDelay(100), 100u);
    // The argument is the current tick and the result a delay from it. The first rocket lands at
    // 100 + 100 = 200, so the second may land at 210 at the earliest, which is 110 from now.
    EXPECT_EQ(QPatternHelper::GetNextRocketDelay(100), 110u);
    // The last landing, 210, is put aside here and brought back by RecoveryValue. The draw in
    // between moves it to 220; without the restore the next answer would be 130 instead of 120.
    QPatternHelper::RecorderValue();
    EXPECT_EQ(QPatternHelper::GetNextRocketDelay(100), 120u) << "a simulated move draws on";
    QPatternHelper::RecoveryValue();
    EXPECT_EQ(QPatternHelper::GetNextRocketDelay(100), 120u) << "and the live pacing goes on where it was";
    // From tick 300 the plain flight ends at 400, long after the last landing at 220, so no
    // spacing is added.
    EXPECT_EQ(QPatternHelper::GetNextRocketDelay(300), 100u);
    // A new play starts with no rocket in flight and group ids from 1.
    QPatternHelper::GetUniqueId();
    Play play({"AB"});
    play.Start();
    // The last landing stood at 400. Had the new play kept it, a rocket at tick 5 would have to
    // wait until 410, a delay of 405.
    EXPECT_EQ(QPatternHelper::GetNextRocketDelay(5), 100u);
    EXPECT_EQ(QPatternHelper::GetUniqueId(), 1u);
}

TEST_F(Match3RulesFactory, LineEndsLieBeyondTheAreaAndHolesCostTime) {
    // wait 12, gap 3, pre-jam lead 2, fly-out 30.
    struct Case {
        std::vector<std::string> rows;
        QCoordinate co;
        bool horizontal;
        QCoordinate first, second;  // left/right or up/down
        std::vector<std::string> erases;
    };
    // A neighbour of the starting square is erased at 12 + 2 = 14 and the one after it at 17. In
    // the second case the hole at x = 2 gets no erase but uses up its 3 ticks, so x = 1 falls at
    // 17 and the stone at x = 0 at 20.
    const Case cases[] = {
        {{"ABCDE"},
         {2, 0},
         true,
         {-30, 0},
         {33, 0},
         {"line_erase@2,0+0", "line_erase@1,0+14", "line_erase@0,0+17", "line_erase@3,0+14",
          "line_erase@4,0+17"}},
        // A stone ends the line on itself; a hole is passed but costs its gap.
        {{"sB#DE"},
         {3, 0},
         true,
         {0, 0},
         {33, 0},
         {"line_erase@3,0+0", "line_erase@1,0+17", "line_erase@0,0+20", "line_erase@4,0+14"}},
        {{"A", "B", "C"},
         {0, 1},
         false,
         {0, 31},
         {0, -30},
         {"line_erase@0,1+0", "line_erase@0,2+14", "line_erase@0,0+14"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rows.front());
        Play play(c.rows);
        // Both ends are filled in by the call. They say how far the effect flies, which may be
        // well off the board, and aren't squares to clear.
        QCoordinate first, second;
        const QEraseMsgList msgs =
            c.horizontal ? QPatternHelper::EraseH(*play.map, c.co, first, second, false, false, false, 0)
                         : QPatternHelper::EraseV(*play.map, c.co, first, second, false, false, false, 0);
        EXPECT_EQ(first, c.first);
        EXPECT_EQ(second, c.second);
        EXPECT_EQ(Timeline(msgs), c.erases);
        // One sweep shares one group id, so an element that has taken the group refuses another
        // message of the same sweep.
        for (const auto& m : msgs) EXPECT_EQ(m->group_id, msgs.front()->group_id);
    }
}

TEST_F(Match3RulesFactory, ALineCarriesJamFromTheSquareItPicksItUp) {
    // A lock chain keeps jam out without stopping the line; the carry goes on past it.
    Play play({"ABCDE"});
    // The chain's square would get its jam at 15. That entry is missing from the list, yet x = 3
    // still gets jam at 18 and x = 4 at 21.
    Put(*play.map, {2, 0}, QElementName::LOCK_CHAIN1);
    Put(*play.map, {0, 0}, QElementName::JAM);
    QCoordinate left, right;
    auto msgs = QPatternHelper::EraseH(*play.map, {0, 0}, left, right, false, false, false, 0);
    EXPECT_EQ(OfKind(msgs, "create_jam"),
              (std::vector<std::string>{"create_jam@1,0+12", "create_jam@3,0+18", "create_jam@4,0+21"}))
        << "each jam lands the lead before its square's erase";
    EXPECT_EQ(OfKind(msgs, "line_erase").size(), 5u);
    for (const auto& m : msgs) {
        if (m->msg == "create_jam") {
            EXPECT_EQ(m->group_id, 0u);
        }
    }

    // Started away from the jam, the line picks it up where it passes it.
    msgs = QPatternHelper::EraseH(*play.map, {3, 0}, left, right, false, true, false, 0);
    EXPECT_EQ(OfKind(msgs, "create_jam"), std::vector<std::string>{}) << "nothing lies beyond the jam square";
    Put(*play.map, {2, 0}, QElementName::JAM);
    play.map->RemoveElement({2, 0}, QElementLayer::LOCK_CHAIN);
    // The sweep now runs left from x = 4. It picks up jam at x = 2 and erases x = 1 at 20, so the
    // jam arrives there at 18. The square at x = 0 has jam already and gets no second message.
    msgs = QPatternHelper::EraseH(*play.map, {4, 0}, left, right, false, true, false, 0);
    EXPECT_EQ(OfKind(msgs, "create_jam"), (std::vector<std::string>{"create_jam@1,0+18"}));
}

TEST_F(Match3RulesFactory, ArrowIsTimedFromColumnZeroAndItsJamStopsAtAWall) {
    // arrow wait 9, gap 3 per column of the board; the wall is a stone.
    Play play({"AAsA#A"}, 10, {{"NORMAL_F", 99, false}}, QMapMode::MOVE, [](QEraseMapData& page) {
        // The page is cut into areas three columns wide, the second one starting at x = 3.
        page.subAreaWidth = 3;
        page.subAreas = {{QCoordinate{3, 0}}};
    });
    Put(*play.map, {0, 0}, QElementName::JAM);
    // Each erase falls at 9 + 2 + 3 * x. The stone at x = 2 is still erased, at 17, but takes no
    // jam.
    auto msgs = QPatternHelper::ArrowBooster(*play.map, {0, 0}, false);
    EXPECT_EQ(Timeline(msgs), (std::vector<std::string>{"line_erase@0,0+11", "line_erase@1,0+14",
                                                        "create_jam@1,0+12", "line_erase@2,0+17"}));

    play.map->MoveToNextArea();
    // The last argument makes the arrow carry jam from its first square. Column 3 is erased at 9 +
    // 2 + 9 = 20. The hole at x = 4 gets an erase without jam and doesn't end the carry, so x = 5
    // has jam at 24.
    msgs = QPatternHelper::ArrowBooster(*play.map, {3, 0}, true);
    EXPECT_EQ(Timeline(msgs),
              (std::vector<std::string>{"line_erase@3,0+20", "create_jam@3,0+18", "line_erase@4,0+23",
                                        "line_erase@5,0+26", "create_jam@5,0+24"}))
        << "the second area starts three columns late; a missing square still gets its erase";
}

TEST_F(Match3RulesFactory, BombSpreadsRingByRingAndSuperBombInCircles) {
    Play play({"AAAAA", "AAAAA", "AAAAA"});
    // An empty list of squares gives no message at all, not even the jam on the bomb's own square.
    EXPECT_TRUE(QPatternHelper::EraseBomb(*play.map, {2, 1}, {}, true, 0).empty());
    // delay 10, gap 5 per ring, lead 2.
    auto msgs = QPatternHelper::EraseBomb(*play.map, {2, 1}, {{2, 1}, {3, 2}, {4, 1}}, true, 3);
    EXPECT_EQ(Timeline(msgs),
              (std::vector<std::string>{"create_jam@2,1+0", "bomb_erase@2,1+15", "create_jam@2,1+13",
                                        "bomb_erase@3,2+20", "create_jam@3,2+18", "bomb_erase@4,1+25",
                                        "create_jam@4,1+23"}));
    EXPECT_EQ(msgs.front()->segCount, Config().BOMB_ERASE_MIN_BLOCK_SEG);

    // 20 + 2 + round(5 * distance): 0, 5, 7.07, 11.18.
    msgs = QPatternHelper::EraseSuperBomb(*play.map, {0, 0}, {{0, 0}, {1, 0}, {1, 1}, {2, 1}}, false);
    EXPECT_EQ(Timeline(msgs), (std::vector<std::string>{"line_erase@0,0+22", "line_erase@1,0+27",
                                                        "line_erase@1,1+29", "line_erase@2,1+33"}));
}

TEST_F(Match3RulesFactory, FullScreenWavesSpreadFromTheirCentre) {
    // Steps are the horizontal and vertical distance added up. From (1,1) with start 5, the square
    // (3,2) is three steps away: 5 + 2 + 6 = 13. The colour box measures from (1.5, 1.5), so (1,1)
    // itself is one step away and lands at 125 + 2 + 2 = 129.
    const QPatternHelper::Coordinates cells{{1, 1}, {3, 2}, {0, 0}, {3, 1}};
    // lead 2, 2 ticks a step; the colour box waits 125 and measures from its box's middle.
    EXPECT_EQ(Timeline(QPatternHelper::EraseFullScreen(cells, {1, 1}, 5)),
              (std::vector<std::string>{"line_erase@1,1+7", "line_erase@3,2+13", "line_erase@0,0+11",
                                        "line_erase@3,1+11"}));
    EXPECT_EQ(Timeline(QPatternHelper::ColorEraseFullScreen(cells, {1, 1}, 0)),
              (std::vector<std::string>{"color_box@1,1+129", "color_box@3,2+131", "color_box@0,0+133",
                                        "color_box@3,1+131"}));
    EXPECT_TRUE(QPatternHelper::CreateJamFullScreen(cells, {1, 1}, false).empty());
    // Jam goes without the lead: (3,1) is two steps away and gets it at 4.
    const auto jam = QPatternHelper::CreateJamFullScreen(cells, {1, 1}, true);
    EXPECT_EQ(Timeline(jam).back(), "create_jam@3,1+4");
    EXPECT_EQ(jam.back()->segCount, Config().FULLSCREEN_ERASE_BLOCK);
}

TEST_F(Match3RulesFactory, AClearedPieceChargesTheEnergyBombAlreadyCharging) {
    Play play({"AAB", "AAA"});
    // The cast is unchecked and relies on this element name creating an energy bomb.
    auto bomb = [&](QCoordinate co) {
        return std::static_pointer_cast<QEraseEnergyBombElement>(
            Put(*play.map, co, QElementName::ENERGYBOMB_A));
    };
    const auto full = bomb({1, 1});
    const auto charging = bomb({2, 0});
    // Energy counts down as the bomb charges, so 4 marks one that is under way while the other
    // stays at its full 9.
    charging->SetEnergy(4);
    const auto piece = play.map->GetElement({0, 0}, QElementLayer::OBJECT);
    // Building the message already takes one unit off the chosen bomb, so calling this again for
    // the same piece would charge it twice.
    auto m = QPatternHelper::EnergyBomb(*play.map, *piece);
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->msg, "energy_bomb");
    EXPECT_EQ(m->elements, (QPatternHelper::Coordinates{{2, 0}}));
    EXPECT_EQ(charging->energy(), 3);
    EXPECT_EQ(full->energy(), 9);
    const auto other = play.map->GetElement({2, 1}, QElementLayer::OBJECT);
    EXPECT_EQ(QPatternHelper::EnergyBomb(*play.map, *other), nullptr) << "no bomb of its colour";
}

TEST_F(Match3RulesFactory, ColourRaysFindTheirColourAndLandInTurn) {
    Play play({"ABAB", "BBBB", "cBBA"});
    // The magic piece sits at (0,0), the bottom left corner, and colour 1 is A on this board.
    const QEraseElementPtr magic = play.map->GetElement({0, 0}, QElementLayer::OBJECT);
    QPatternHelper::Coordinates targets;
    QPatternHelper::Ticks delays, flies;
    std::uint32_t finish = 0;
    int color = 0;
    auto msgs = QPatternHelper::EraseColor(*play.map, *magic, 1, false, nullptr, 0, targets, delays, flies,
                                           finish, color);
    EXPECT_TRUE(msgs.empty()) << "the clearing waits for the rays";
    EXPECT_EQ(color, 1);
    EXPECT_EQ(targets, (QPatternHelper::Coordinates{{0, 2}, {2, 2}, {3, 0}})) << "columns outer";
    // Rays leave 30, 35, 40 ticks on and fly 128 units per cell at 30 a tick, 12 at most.
    EXPECT_EQ(delays, (QPatternHelper::Ticks{30, 35, 40}));
    // The flights are rounded down and then capped: (0,2) is 256 units away, 256 / 30 gives 8;
    // (2,2) is about 362 units away and gives 12; (3,0) is 384 units away, also 12.
    EXPECT_EQ(flies, (QPatternHelper::Ticks{8, 12, 12}));
    // The last ray leaves at 40 and flies 12; the clearing waits another 20 ticks after that.
    EXPECT_EQ(finish, 40u + 12u + 20u);

    // Rays after earlier ones wait their turn, less the ticks already gone.
    const QPatternHelper::Coordinates taken{{0, 2}, {2, 2}};
    // The remaining ray is third in line, so its turn is at 30 + 2 * 5 = 40. With 45 ticks gone
    // the wait stops at 0, where an unsigned subtraction would wrap round to a huge delay. The
    // output lists are replaced, not added to.
    QPatternHelper::EraseColor(*play.map, *magic, 1, false, &taken, 45, targets, delays, flies, finish,
                               color);
    EXPECT_EQ(targets, (QPatternHelper::Coordinates{{3, 0}}));
    EXPECT_EQ(delays, (QPatternHelper::Ticks{0}));

    // Nothing on the board has colour 3. The outputs are still written, so a caller doesn't see
    // the previous call's targets or finish.
    QPatternHelper::EraseColor(*play.map, *magic, 3, false, nullptr, 0, targets, delays, flies, finish,
                               color);
    EXPECT_TRUE(targets.empty());
    EXPECT_EQ(finish, 0u);

    // A target that changed colour meanwhile is spared; jam goes to every target.
    const QPatternHelper::Coordinates all{{0, 2}, {2, 2}, {3, 0}};
    Put(*play.map, {2, 2}, QElementName::NORMAL_B);
    // The magic piece's own square is erased first, then the targets still of colour 1. Square
    // (2,2) is now B, so it gets jam but no erase.
    msgs = QPatternHelper::EraseColorEnd(*play.map, 1, *magic, 7, true, all, 50);
    EXPECT_EQ(Timeline(msgs), (std::vector<std::string>{"same_color_erase@0,0+50", "same_color_erase@0,2+50",
                                                        "same_color_erase@3,0+50", "create_jam@0,2+0",
                                                        "create_jam@2,2+0", "create_jam@3,0+0"}));
    // The first target carries the group id handed in, whereas the jam message stays outside that
    // group with 0.
    EXPECT_EQ(msgs[1]->group_id, 7u);
    EXPECT_EQ(msgs[3]->group_id, 0u);
}

TEST_F(Match3RulesFactory, TurnedSpecialsGoOffOneByOneAfterTheRays) {
    Play play({"ABA", "cBB"});
    const QEraseElementPtr magic = play.map->GetElement({0, 0}, QElementLayer::OBJECT);
    const QEraseElementPtr pick = play.map->GetElement({0, 1}, QElementLayer::OBJECT);
    QPatternHelper::Coordinates targets;
    QPatternHelper::Ticks delays, flies;
    std::uint32_t finish = 0, triggers = 99;
    int color = 0;
    auto msgs = QPatternHelper::MagicTurnSpecial("magic_turn_bomb", *play.map, *magic, *pick, false, targets,
                                                 delays, flies, finish, triggers, color);
    // Targets come column by column, and the picked piece itself is among them.
    EXPECT_EQ(targets, (QPatternHelper::Coordinates{{0, 1}, {2, 1}}));
    // Each square turns when its own ray lands, but the triggers wait for the common finish and
    // then follow 3 ticks apart. The expected text uses the delays the call returned, as ray
    // timing is covered by the colour test.
    EXPECT_EQ(Timeline(msgs),
              (std::vector<std::string>{fmt::format("magic_turn_bomb@0,1+{}", delays[0] + flies[0]),
                                        fmt::format("trigger@0,1+{}", finish),
                                        fmt::format("magic_turn_bomb@2,1+{}", delays[1] + flies[1]),
                                        fmt::format("trigger@2,1+{}", finish + 3)}));
    // With two targets the triggers fall at finish and finish + 3. The value returned is one
    // interval past the last, finish + 6.
    EXPECT_EQ(triggers, finish + 6);

    // No piece of this colour is on the board. The trigger time is still finish + 6 from the call
    // above, so a 0 afterwards shows that the empty case writes its outputs.
    const QEraseElementPtr none = QEraseElementFactory::Create(QElementName::NORMAL_F);
    msgs = QPatternHelper::MagicTurnSpecial("magic_turn_bomb", *play.map, *magic, *none, false, targets,
                                            delays, flies, finish, triggers, color);
    EXPECT_TRUE(msgs.empty());
    EXPECT_EQ(triggers, 0u);
}

TEST_F(Match3RulesFactory, ButtonsPassTheTriggerAlongTheirChain) {
    Play play({"AAAA", "AAAA"});
    const auto at = [&](QCoordinate co) { return play.map->GetElement(co, QElementLayer::OBJECT); };
    play.map->buttonLinkInfo.clear();
    // A link lists its buttons in chain order, and that order decides which are next and previous.
    // A neighbour in the list is reached only if it also lies beside the button on the board.
    play.map->buttonLinkInfo[1] = {{0, 0}, {1, 0}, {2, 0}};
    play.map->buttonLinkInfo[2] = {{0, 1}, {1, 1}, {2, 1}, {3, 1}, {3, 0}};
    struct Case {
        QCoordinate button;
        QPatternHelper::Coordinates reached;
    };
    const Case cases[] = {
        {{2, 0}, {{1, 0}}},          // last of a row of three: the first is not beside it
        {{0, 0}, {{1, 0}}},          // first: the last is not beside it either
        {{1, 0}, {{2, 0}, {0, 0}}},  // next, then previous
        {{3, 0}, {{3, 1}}},          // the last of a chain that bends back only has its previous
    };
    for (const Case& c : cases) {
        auto m = QPatternHelper::TriggerOtherButtons(*play.map, *at(c.button));
        ASSERT_NE(m, nullptr);
        EXPECT_EQ(m->elements, c.reached) << c.button.ToString();
        EXPECT_EQ(m->segDelay, 10u);
        EXPECT_EQ(m->center, c.button);
        EXPECT_NE(m->group_id, 0u);
    }
    play.map->buttonLinkInfo[3] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};  // a ring: its ends are neighbours
    // Square (1,0) belongs to link 1 as well, so that link has to go for the ring to be the one
    // found.
    play.map->buttonLinkInfo.erase(1);
    auto m = QPatternHelper::TriggerOtherButtons(*play.map, *at({1, 0}));
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->elements, (QPatternHelper::Coordinates{{0, 0}, {1, 1}}))
        << "next round to the first, then previous";
    play.map->buttonLinkInfo.clear();
    // Without a link there is no message, so the result has to be checked for null before use.
    EXPECT_EQ(QPatternHelper::TriggerOtherButtons(*play.map, *at({1, 0})), nullptr);
}

TEST_F(Match3RulesFactory, OnlyTheFirstJamSquareOfAMatchDecidesItsJam) {
    Play play({"hAA"});
    // "First" refers to the order of these squares: (0,0) is looked at before (2,0). In the first
    // half just (2,0) has jam, and the piece there can match, so the whole match gets it.
    const QErasePattern pattern{PatternName::THREE, {{0, 0}, {1, 0}, {2, 0}}, {1, 0}};
    Put(*play.map, {2, 0}, QElementName::JAM);
    QEraseMsgList msgs;
    QPatternHelper::AddMatchJamPattern(*play.map, pattern, msgs);
    ASSERT_EQ(msgs.size(), 1u);
    EXPECT_EQ(Timeline(msgs),
              (std::vector<std::string>{"create_jam@0,0+0", "create_jam@1,0+0", "create_jam@2,0+0"}));
    EXPECT_EQ(msgs[0]->center, (QCoordinate{1, 0}));

    // The line piece cannot match: with jam under it first, the match spreads none.
    Put(*play.map, {0, 0}, QElementName::JAM);
    // Cleared so that the emptiness check speaks of the second call alone.
    msgs.clear();
    QPatternHelper::AddMatchJamPattern(*play.map, pattern, msgs);
    EXPECT_TRUE(msgs.empty());
}

TEST_F(Match3RulesFactory, LookAheadFollowsABombIntoTheLineItReaches) {
    Play play({"AAAAAAA", "AAAAAAA", "AAbhAAA", "AAAAAAA", "AAAAAAA"});
    play.Start();
    const auto bomb = play.map->GetElement({2, 2}, QElementLayer::OBJECT);
    const auto line = play.map->GetElement({3, 2}, QElementLayer::OBJECT);
    QEraseMsgList msgs{QPatternHelper::CreateEraseMsg("bomb_erase", {{2, 2}}, 5, 0)};
    // The walk goes depth first: a special that is hit is expanded on the spot, before the rest of
    // the message that hit it.
    const auto cells = QPatternHelper::GetPreEraseDate(msgs, *play.flow, 0);
    EXPECT_EQ(bomb->GetCommonValue(Key::IS_TRIGGERED), 1);
    EXPECT_EQ(line->GetCommonValue(Key::IS_TRIGGERED), 1);
    // Keeps the delays in the order they were found, so the comparisons check the order of the
    // walk as well as its ticks.
    auto delayOf = [&](QCoordinate co) {
        std::vector<int> found;
        for (const auto& c : cells)
            if (c.co == co) found.push_back(c.segCount);
        return found;
    };
    EXPECT_EQ(delayOf({2, 2}).front(), 5);
    // The line piece, one ring out, is hit at 5 + 10 + 5 + 2 and sweeps 12 later, 3 a square.
    EXPECT_EQ(delayOf({3, 2}), (std::vector<int>{22, 34}));
    // The sweep starts at 34, its first neighbour follows 14 later at 48, and the third square
    // falls at 54.
    EXPECT_EQ(delayOf({6, 2}), (std::vector<int>{54})) << "beyond the bomb's reach";
    // Square (0,2) is hit twice: by the sweep at 54 and by the bomb's second ring at 5 + 10 + 10 +
    // 2 = 27. The later tick comes first in the list, since the line was followed before the
    // bomb's remaining squares.
    EXPECT_EQ(delayOf({0, 2}), (std::vector<int>{54, 27})) << "the sweep is met before the outer ring";
    EXPECT_EQ(delayOf({0, 0}), std::vector<int>{}) << "a corner of the 5 x 5 is outside the blast";
    // At depth 4 the look-ahead gives up at once and reports not even the message's own squares,
    // which keeps chains of specials from running on.
    EXPECT_TRUE(QPatternHelper::GetPreEraseDate(msgs, *play.flow, 4).empty());
}

TEST_F(Match3RulesFactory, LookAheadDepthStaysRaisedForTheRestOfTheCall) {
    Play play({"hAAA", "AAAA", "hAAA"});
    play.Start();
    QEraseMsgList msgs{QPatternHelper::CreateEraseMsg("line_erase", {{0, 0}}, 0, 0),
                       QPatternHelper::CreateEraseMsg("line_erase", {{0, 2}}, 0, 0)};
    // Square (0,0) appears twice below, once for the message that hits it and once as the start of
    // its own sweep.
    const auto cells = QPatternHelper::GetPreEraseDate(msgs, *play.flow, 2);
    // The first line expands at depth 3; the second would be the fourth level and reports only itself.
    std::vector<QCoordinate> reached;
    for (const auto& c : cells) reached.push_back(c.co);
    EXPECT_EQ(reached, (std::vector<QCoordinate>{{0, 0}, {0, 0}, {1, 0}, {2, 0}, {3, 0}, {0, 2}}));
    // The second line piece is marked as triggered even though its sweep isn't followed, so the
    // mark alone doesn't prove that its squares were reported.
    EXPECT_EQ(play.map->GetElement({0, 2}, QElementLayer::OBJECT)->GetCommonValue(Key::IS_TRIGGERED), 1);
}

TEST_F(Match3RulesFactory, LookAheadBurstsASnowballLikeASquare) {
    Play play({"AAA", "AAA", "AAA"});
    play.Start();
    // Both pieces have the same element name; the "Snow" argument is what sets the snowball apart.
    // The plain one is hit as well but neither bursts nor gets marked.
    const auto snow = Put(*play.map, {1, 1}, QElementName::NORMAL_SPECIAL_A, "Snow");
    const auto plain = Put(*play.map, {0, 0}, QElementName::NORMAL_SPECIAL_A);
    QEraseMsgList msgs{QPatternHelper::CreateEraseMsg("line_erase", {{0, 0}, {1, 1}}, 3, 0)};
    const auto cells = QPatternHelper::GetPreEraseDate(msgs, *play.flow, 0);
    std::vector<std::string> reached;
    // The burst adds its own square again and then left, right, up and down, at 3 + 10 = 13.
    for (const auto& c : cells) reached.push_back(fmt::format("{},{}+{}", c.co.x, c.co.y, c.segCount));
    // The burst comes the square delay (10) after the hit.
    EXPECT_EQ(reached,
              (std::vector<std::string>{"0,0+3", "1,1+3", "1,1+13", "0,1+13", "2,1+13", "1,2+13", "1,0+13"}));
    EXPECT_EQ(snow->GetCommonValue(Key::IS_TRIGGERED), 1);
    EXPECT_EQ(plain->GetCommonValue(Key::IS_TRIGGERED), 0);
}

TEST_F(Match3RulesFactory, LookAheadMarksJamSquaresOnlyInAJamLevel) {
    for (bool jamLevel : {false, true}) {
        // Each pass needs a fresh board, since the mark stays on the cell. Jam as a level target
        // is what turns the marking on.
        Play play({"AA"}, 10,
                  jamLevel ? std::vector<QEraseMapData::Target>{{"JAM", 2, false}}
                           : std::vector<QEraseMapData::Target>{{"NORMAL_F", 9, false}});
        play.Start();
        QEraseMsgList msgs{QPatternHelper::CreateJamPattern({{0, 0}, {1, 0}}, {0, 0}, 0)};
        // Jam erases nothing, so the returned list is empty in both levels and the outcome is read
        // from the cell.
        EXPECT_TRUE(QPatternHelper::GetPreEraseDate(msgs, *play.flow, 0).empty());
        EXPECT_EQ(play.map->GetCell({1, 0})->willGenJam, jamLevel);
    }
}

TEST_F(Match3RulesFactory, PreErasingASpecialTwiceReportsItOnce) {
    Play play({"AhAA"});
    play.Start();
    const auto line = play.map->GetElement({1, 0}, QElementLayer::OBJECT);
    QCoordinate left, right;
    const auto msgs = QPatternHelper::EraseH(*play.map, {1, 0}, left, right, false, false, false, 0);
    QEraseMsgResponse rsp;
    QPatternHelper::PreEraseElement(*line, *play.flow, rsp, msgs);
    EXPECT_EQ(rsp.PreEraseDatas().size(), 4u) << "the line piece itself and the three squares it sweeps";
    // The same response goes in again, so a size that stays at 4 shows that the second call added
    // nothing.
    QPatternHelper::PreEraseElement(*line, *play.flow, rsp, msgs);
    EXPECT_EQ(rsp.PreEraseDatas().size(), 4u);

    QEraseMsgResponse rocket;
    // The front message is the erase of the line piece's own square (1,0), which is the key read
    // below.
    QPatternHelper::PreEraseElementForRocket(msgs.front(), *play.flow, rocket);
    QPatternHelper::PreEraseElementForRocket(msgs.front(), *play.flow, rocket);
    EXPECT_EQ(rocket.rocketCoordinateTimes().at({1, 0}), 1) << "one hit planned, however often it is told";
}

TEST_F(Match3RulesFactory, SquaresSwapsAndJarsReachTheirCells) {
    // The bottom row is y = 0, so the hole is at (1,0), right below the square piece.
    Play play({"AAA", "AAA", "A#A"});
    const auto square = Put(*play.map, {1, 1}, QElementName::SQUARE_ERASE);
    QPatternHelper::Coordinates area;
    auto msgs = QPatternHelper::EraseSquare(*play.map, *square, area, 4);
    EXPECT_EQ(area, (QPatternHelper::Coordinates{{1, 1}, {0, 1}, {2, 1}, {1, 2}}))
        << "the hole below is left out";
    EXPECT_EQ(Timeline(msgs).front(), "square_erase@1,1+4");
    msgs = QPatternHelper::Erase3x3(*play.map, *square, area, 0);
    // The nine squares round the centre less the hole. The area is filled afresh and doesn't keep
    // the four entries of the call before.
    EXPECT_EQ(area.size(), 8u);

    const auto corner = play.map->GetElement({0, 0}, QElementLayer::OBJECT);
    auto swap = QPatternHelper::SwapPattern(*play.map, *square, *corner);
    EXPECT_EQ(swap->elements, (QPatternHelper::Coordinates{{1, 1}})) << "a special fires where it started";
    swap = QPatternHelper::SwapPattern(*play.map, *corner, *square);
    EXPECT_EQ(swap->elements, (QPatternHelper::Coordinates{{1, 1}}));
    EXPECT_FALSE(swap->hasJam);
    // The jam lies under the plain piece, not under the special. Jam on the other square of the
    // swap is enough to set the flag.
    Put(*play.map, {0, 0}, QElementName::JAM);
    EXPECT_TRUE(QPatternHelper::SwapPattern(*play.map, *corner, *square)->hasJam);

    auto honey = QPatternHelper::EraseHoneyJar(*play.map, {0, 0}, 9);
    // The jar's own square is listed twice and the hole at (1,0) is left out, so the length of
    // this list isn't a count of distinct squares.
    EXPECT_EQ(honey->elements, (QPatternHelper::Coordinates{{0, 0}, {0, 0}, {0, 1}, {1, 1}}));
    EXPECT_EQ(honey->ignore_begin, 9u);
    EXPECT_EQ(honey->ignore_end, 9u);
    EXPECT_NE(honey->group_id, 0u);
}

}  // namespace
