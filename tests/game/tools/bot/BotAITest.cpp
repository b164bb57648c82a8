/*
 * Checks the match-3 bot in two stages: listing the taps and swaps a board offers, and narrowing
 * such a list by strategy. The listing tests start a small lettered board, bind a bot to its flow
 * and compare moves as text, order included. The strategy tests skip the listing and hand in
 * made-up moves whose messages carry just what a score reads, then compare the indexes of the
 * moves kept. Both stages read the shared tables loaded before each test, and both are checked to
 * leave the board's pieces as they were.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "engine/TestLog.h"
#include "game/config/QTableManager.h"
#include "game/match3/model/QEraseDefine.h"
#include "game/match3/model/QEraseElementFactory.h"
#include "game/match3/rules/QEraseMsgResponse.h"
#include "game/match3/rules/QPatternHelper.h"
#include "game/match3/rules/RulesFixture.h"
#include "game/tools/bot/QAIMergeOrTarget.h"
#include "game/tools/bot/QAiDecision.h"
#include "game/tools/bot/QBotAI.h"

namespace {

using match3test::Play;

// The searches' elements, with a message table in which plain pieces clear on every match kind
// but not on a double tap, the colour special answers a double tap, and ice, jelly and stones
// take matches, so that each strategy has something to read.
void LoadBotTables() {
    match3test::LoadSearchTables();
    // The searches' elements and the obstacles some strategies look for.
    auto row = [](std::string_view id, std::string_view group, std::string_view layer,
                  std::string_view extra) {
        // Doubled braces are fmt's way of writing a literal one. The comma goes in front of the
        // extra properties only when there are some, since a trailing comma would break the JSON.
        return fmt::format(
            R"({{"id": "{}", "group": "{}", "layer": "{}", "width": 1, "height": 1, "level": 1{}}})", id,
            group, layer, extra.empty() ? "" : ", " + std::string(extra));
    };
    const std::string piece =
        R"("can_swap": 1, "can_drop": 1, "can_shuffle": 1, "can_match": 1, "pass_neighbor_msg": 1)";
    const std::string special = R"("can_swap": 1, "can_drop": 1, "can_shuffle": 1)";
    // The first row stands without a comma and each later one brings its own in front, so a new
    // row has to be appended in the same way.
    std::string rows = "[" + row("EMPTY", "EMPTY", "OBJECT", special);
    const char* colours[] = {"A", "B", "C", "D", "E", "F"};
    for (int i = 0; i < 6; ++i)
        rows += "," + row(std::string("NORMAL_") + colours[i], "NORMAL", "OBJECT",
                          piece + R"(, "erase_color": )" + std::to_string(i + 1));
    for (const char* name : {"LINE_H", "LINE_V", "BOMB", "COLOR_ERASE"})
        rows += "," + row(name, name, "OBJECT", special);
    // Stones, icebergs and jewellery boxes get no can_swap, so they sit on the board as obstacles,
    // while the specials can be swapped but lack can_match.
    rows += "," + row("STONE_L1", "STONE", "OBJECT", R"("explore_block": 2)");
    rows +=
        "," + row("ICE_1", "ICE", "ICE", R"("frozen": 1, "can_swap": 1, "can_drop": 1, "can_shuffle": 1)");
    rows += "," + row("JELLY_L1", "JELLY", "JELLY", special);
    rows += "," + row("ICEBERG", "ICEBERG", "OBJECT", "");
    rows += "," + row("JEWELRY_BOX1", "JEWELRY_BOX", "OBJECT", "");
    rows += "," + row("JEWELRY_BOX2", "JEWELRY_BOX", "OBJECT", "");
    rows += "," + row("MATCH_BOMB", "MATCH_BOMB", "OBJECT", special);
    rows += "]";
    QTableManager::Instance().FindTable("m3_element")->LoadTable(rows);
    // Has to follow the loading of the element table, so that groups and layers remembered from
    // earlier rows do not answer for the new ones.
    QEraseDefine::ClearGroupLayerCache();
    // A row is an element group and a column a kind of match or tap; a column left out means the
    // group does not react. So a plain piece offers no tap, and a stone answers a three but not a
    // four.
    QTableManager::Instance().FindTable("m3_msg")->LoadTable(R"([
        {"id": "normal", "three": "default", "four_one_line_h": "default", "four_one_line_v": "default",
         "five_one_line": "default", "l_style": "default", "t_style": "default", "cross_style": "default",
         "square": "default"},
        {"id": "color_erase", "double_tap": "default"},
        {"id": "ice", "three": "default"},
        {"id": "jelly", "three": "default"},
        {"id": "stone", "three": "default"},
        {"id": "jewelry_box", "three": "default"},
        {"id": "match_bomb", "three": "default", "four_one_line_h": "default"}
    ])");
}

// The tables live in a shared instance that outlasts a single test, and one test below replaces
// the message table. Loading them anew for each test keeps the tests independent of their order.
class BotAI : public ::testing::Test {
protected:
    void SetUp() override {
        match3test::EventBus();
        LoadBotTables();
    }
};

// A tap is described without its target, because the target fields of a tap carry no meaning.
std::string Describe(const AIMove& m) {
    if (m.type == AIMoveType::TAP)
        return fmt::format("TAP ({},{}) {}", m.coFrom.x, m.coFrom.y, base::EnumName(m.nameFrom));
    return fmt::format("SWAP ({},{})>({},{}) {}>{}", m.coFrom.x, m.coFrom.y, m.coTo.x, m.coTo.y,
                       base::EnumName(m.nameFrom), base::EnumName(m.nameTo));
}

// Keeps the order of the moves, so comparing two such lists also checks the order of listing.
std::vector<std::string> Describe(const std::vector<AIMove>& moves) {
    std::vector<std::string> out;
    for (const AIMove& m : moves) out.push_back(Describe(m));
    return out;
}

// What listing must leave alone: the name and level of every element of every cell.
std::string NamesAndLevels(const QEraseMap& map) {
    // Missing cells and empty layers add nothing, and the walk order is fixed, so two snapshots of
    // one board are equal only when the same elements stand in the same layers at the same level.
    std::string out;
    for (int x = 0; x < map.width(); ++x)
        for (int y = 0; y < map.height(); ++y)
            if (const QEraseCell* cell = map.GetCell({x, y}))
                for (int l = 0; l < QEraseCell::LAYER_COUNT; ++l)
                    if (const auto& e = cell->Get(static_cast<QElementLayer>(l)))
                        out += fmt::format("({},{}) {} {}\n", x, y, base::EnumName(e->name()), e->level());
    return out;
}

// Board strings run from the top row down, so the last one is y = 0 and c lies at (0,0). Each of
// the four swaps brings an A into the centre (1,1): from the left or right it completes column 1,
// from below or above it completes row 1. The expected list goes through x first, then y, and at
// (1,1) names the right neighbour before the upper one.
TEST_F(BotAI, ListsColumnsOuterRowsUpAndPerCellTapThenRightThenUp) {
    // The colour special taps; four swaps line up three A pieces.
    Play play({"BAD", "ABA", "cAB"});
    play.Start();
    QBotAI bot(false);
    bot.Init(*play.flow);
    EXPECT_EQ(Describe(bot.AllPossibleMoves()), (std::vector<std::string>{
                                                    "TAP (0,0) COLOR_ERASE",
                                                    "SWAP (0,1)>(1,1) NORMAL_A>NORMAL_B",
                                                    "SWAP (1,0)>(1,1) NORMAL_A>NORMAL_B",
                                                    "SWAP (1,1)>(2,1) NORMAL_B>NORMAL_A",
                                                    "SWAP (1,1)>(1,2) NORMAL_B>NORMAL_A",
                                                }));
}

// The on-screen bot may begin on a flow whose board is not started yet: it lists nothing then,
// and the moves of the board once the flow has one.
TEST_F(BotAI, ABotBegunBeforeTheBoardStartsListsItsMovesOnceItHasOne) {
    Play play({"BAD", "ABA", "cAB"});
    QBotAI bot(false);
    bot.Init(*play.flow);
    // The flow has no board yet, and the bot has to bear that. The same bot is asked again after
    // the start, so Init may not settle the list of moves once and for all.
    EXPECT_TRUE(bot.AllPossibleMoves().empty());
    play.Start();
    // One tap and four swaps, as in the listing test on the same board.
    EXPECT_EQ(bot.AllPossibleMoves().size(), 5u);
}

TEST_F(BotAI, AnIrreversibleSwapIsListedBothWaysForwardFirst) {
    // Two line specials cross, which cannot be swapped back.
    QTableManager::Instance().FindTable("m3_swap")->LoadTable(R"([
        {"id": "line_h", "line_v": "LineCross"},
        {"id": "line_v", "line_h": "LineCross"}
    ])");
    Play play({"ABC", "hvD"});
    play.Start();
    QBotAI bot(false);
    bot.Init(*play.flow);
    auto moves = Describe(bot.AllPossibleMoves());
    // Only the head of the list matters here: the same two cells appear twice with from and to
    // exchanged, where a reversible swap is listed once. The size check guards both indexes.
    ASSERT_GE(moves.size(), 2u);
    EXPECT_EQ(moves[0], "SWAP (0,0)>(1,0) LINE_H>LINE_V");
    EXPECT_EQ(moves[1], "SWAP (1,0)>(0,0) LINE_V>LINE_H");
}

TEST_F(BotAI, ATapOnlyBoardAnswersTheTapWithNoTarget) {
    Play play({"AB", "cA"});
    play.Start();
    QBotAI bot(false);
    bot.Init(*play.flow);
    auto move = bot.GetMove();
    ASSERT_TRUE(move.has_value());
    EXPECT_EQ(move->type, AIMoveType::TAP);
    EXPECT_EQ(move->coFrom, (QCoordinate{0, 0}));
    EXPECT_EQ(move->coTo, (QCoordinate{0, 0}));
    // A tap leaves coTo at (0,0), which on this board is also the tapped cell, so the coordinate
    // alone cannot show that there is no target; the null name does.
    EXPECT_EQ(move->nameTo, QElementName::NULL_);
}

TEST_F(BotAI, ListingLeavesPiecesPacingAndFlagAsTheyWere) {
    Play play({"BAD", "ABA", "cAB"});
    // Covers use the same layout as the board: ice lies over (0,1) and jelly over (1,0), so the
    // listing also passes covered cells.
    play.Cover({"...", "i..", ".j."});
    play.Start();
    const std::string before = NamesAndLevels(*play.map);
    QPatternHelper::Reset();
    QPatternHelper::GetNextRocketDelay(100);
    QBotAI bot(false);
    bot.Init(*play.flow);
    // Without moves the listing would have tried nothing, and the checks below would prove little.
    ASSERT_FALSE(bot.AllPossibleMoves().empty());
    // This is the second delay asked for since the reset, with the listing in between. The lines
    // below reset again and take two delays without a listing; if trying out moves had used up a
    // delay, the two second values could differ.
    const std::uint32_t afterListing = QPatternHelper::GetNextRocketDelay(100);
    QPatternHelper::Reset();
    QPatternHelper::GetNextRocketDelay(100);
    EXPECT_EQ(afterListing, QPatternHelper::GetNextRocketDelay(100));
    EXPECT_EQ(NamesAndLevels(*play.map), before);
    EXPECT_FALSE(play.flow->isAiDecision);
}

TEST_F(BotAI, AMatchThatNotifiesNeighboursCarriesTheirCellsInWalkOrder) {
    auto* msgTable = QTableManager::Instance().FindTable("m3_msg");
    msgTable->LoadTable(R"([
        {"id": "normal", "three": "default"},
        {"id": "color_erase", "double_tap": "default"},
        {"id": "_notify_neighbor", "three": "True"}
    ])");
    Play play({"BAD", "ABA", "cAB"});
    play.Start();
    QBotAI bot(false);
    bot.Init(*play.flow);
    std::vector<QCoordinate> neighbours;
    std::vector<QCoordinate> three;
    for (const AIMove& m : bot.AllPossibleMoves()) {
        // Only one of the listed moves is looked at. Should it be missing, the lists declared
        // above stay empty and the check of the three matched cells fails, so the test cannot pass
        // unnoticed.
        if (Describe(m) != "SWAP (1,0)>(1,1) NORMAL_A>NORMAL_B") continue;
        const auto& msgs = m.msgRsp->patterns();
        ASSERT_EQ(msgs.size(), 2u);
        three = msgs[0]->elements;
        // The notice to the neighbours follows the match it belongs to and is tied to it by the
        // same group id.
        EXPECT_EQ(msgs[1]->msg, QEraseDefine::MSG_NEIGHBOR_NOTIFY);
        EXPECT_EQ(msgs[1]->group_id, msgs[0]->group_id);
        neighbours = msgs[1]->elements;
    }
    // Each matched cell's neighbours up, down, left, right, each cell once, as first met.
    ASSERT_EQ(three, (std::vector<QCoordinate>{{0, 1}, {1, 1}, {2, 1}}));
    // Three cells with four neighbours each make 12, less the second meeting with (1,1), which
    // leaves 11. Matched cells are listed as neighbours of one another, and (-1,1) and (3,1) lie
    // off the board, so a reader of this list must expect such coordinates.
    EXPECT_EQ(neighbours,
              (std::vector<QCoordinate>{
                  {0, 2}, {0, 0}, {-1, 1}, {1, 1}, {1, 2}, {1, 0}, {0, 1}, {2, 1}, {2, 2}, {2, 0}, {3, 1}}));
}

TEST_F(BotAI, ABoardWithoutMovesLogsAndAnswersNothing) {
    Play play({"AB", "BA"});
    play.Start();
    // Set up before the bot is asked, so that the message is caught. Two by two plain pieces leave
    // no room for a three, and there is nothing to tap.
    enginetest::TestLog log;
    QBotAI bot(true);
    bot.Init(*play.flow);
    EXPECT_FALSE(bot.GetMove().has_value());
    EXPECT_TRUE(log.Contains("Ai can't find next move!"));
}

// A candidate made up for a strategy: its cells and what each of its messages is.
struct Msg {
    std::string kind;
    // Given apart from the kind, because some strategies go by the name alone: the cases below use
    // a kind of "x" where only the name counts.
    PatternName name;
    std::vector<QCoordinate> cells;
};

// Each move gets a response object of its own, by which KeptIndexes recognises it later. A tap's
// target is forced to (0,0), as in a listed tap. The element names of the move are not filled in.
AIMove MadeUp(AIMoveType type, QCoordinate from, QCoordinate to, const std::vector<Msg>& msgs) {
    AIMove m;
    m.type = type;
    m.coFrom = from;
    m.coTo = type == AIMoveType::TAP ? QCoordinate{0, 0} : to;
    m.msgRsp = std::make_shared<QEraseMsgResponse>();
    for (const Msg& want : msgs) {
        auto msg = QPatternHelper::CreateEraseMsg(want.kind, want.cells, 0, 1);
        // Set after creation, so the name is the one the case asks for, whatever the kind would
        // have given.
        msg->name = want.name;
        m.msgRsp->Pattern(msg);
    }
    return m;
}

// Moves are matched by their shared response pointer, which survives copying, so two moves with
// equal cells stay distinct. The indexes come out in the order of the kept list, which lets a case
// check that order too.
std::vector<int> KeptIndexes(const std::vector<AIMove>& all, const std::vector<AIMove>& kept) {
    std::vector<int> out;
    for (const AIMove& k : kept)
        for (std::size_t i = 0; i < all.size(); ++i)
            if (all[i].msgRsp == k.msgRsp) out.push_back(static_cast<int>(i));
    return out;
}

TEST_F(BotAI, NearlyOutOfMovesTheTargetsComeFirst) {
    // The B swap makes an L shape; the A swap clears three pieces of the target colour.
    Play play({"AAAE", "BBBE", "BCDE", "BCDE"}, 10, {{"NORMAL_A", 99, false}});
    play.Start();
    const std::vector<AIMove> moves{
        MadeUp(AIMoveType::SWAP, {3, 0}, {3, 1},
               {{"l_style", PatternName::L_STYLE, {{0, 2}, {1, 2}, {2, 2}, {0, 1}, {0, 0}}}}),
        MadeUp(AIMoveType::SWAP, {3, 2}, {3, 3}, {{"three", PatternName::THREE, {{0, 3}, {1, 3}, {2, 3}}}}),
    };
    // Of 10 moves at the start, 4 left still favours the L shape (index 0), while 3 or 1 left
    // favours the three target pieces (index 1). The switch lies between 3 and 4.
    struct Case {
        int movesLeft;
        int chosen;
    };
    for (Case c : {Case{3, 1}, Case{4, 0}, Case{1, 1}}) {
        // Overwritten on the running play, so one board serves the three cases; the decision flow
        // is built afresh each time.
        play.runtime->moveLeft = c.movesLeft;
        QAiDecisionFlow flow;
        flow.Init(*play.flow, moves, false);
        auto kept = QAiDecision::GetDecision(AiDecisionType::MERGE_OR_TARGET)->MakeDecision(flow, *play.flow);
        ASSERT_TRUE(kept.has_value());
        EXPECT_EQ(KeptIndexes(moves, *kept), std::vector<int>{c.chosen}) << c.movesLeft << " of 10 left";
    }
}

// Each strategy on a board and made-up candidates: which candidates it keeps (empty = no
// preference, the candidates stay as they are).
struct StrategyCase {
    const char* what;
    AiDecisionType type;
    std::vector<std::string> board;
    // Same layout as the board, with a dot for no cover. Left empty, no covering step is run.
    std::vector<std::string> covers;
    std::vector<QEraseMapData::Target> targets;
    int movesLeft;
    std::vector<AIMove> moves;
    // Indexes into moves, in the order the strategy returns them.
    std::vector<int> kept;
    // Elements the letters do not name, placed before the play starts.
    std::vector<std::pair<QCoordinate, QElementName>> extras = {};
};

using T = AIMoveType;

std::vector<StrategyCase> StrategyCases() {
    // Used by the cases whose strategy is not TARGET, where a target has to exist but does not
    // decide the result.
    const std::vector<QEraseMapData::Target> any{{"NORMAL_F", 99, false}};
    // Builds n messages of a three, not matches of four. The cell is the same each time because
    // only the number of messages is wanted: four(6) scores 6 on a swap of two specials and
    // nothing on a plain swap.
    auto four = [](int n) {
        return std::vector<Msg>(static_cast<std::size_t>(n), Msg{"three", PatternName::THREE, {{0, 0}}});
    };
    auto withTurn = four(2);
    // The turn is the third message. By count alone this move would lose 3 to 4 against its rival;
    // the 5 for the colour turn puts it ahead.
    withTurn.push_back({"magic_turn_line", PatternName::NONE, {{0, 1}}});
    // A match bomb at (1, 0) taken by a four (5 more) and by a three (nothing more).
    const std::vector<Msg> bombInFourAndThree{
        {"four_one_line_h", PatternName::FOUR_ONE_LINE_H, {{1, 0}, {2, 0}}},
        {"three", PatternName::THREE, {{1, 0}}}};
    // Target pieces (1 each) on the board "AACD", "ABCD", plus `boxes` times the level-2
    // jewellery box at (3, 0) (0.00001 each), which takes nothing itself: the jelly over it does.
    auto targetMove = [](int pieces, int boxes) {
        Msg msg{"three", PatternName::THREE, {{0, 0}, {0, 1}, {1, 1}}};
        // Keeps the first cells of the three, which are A pieces on this board. The number may not
        // exceed 3, or resize would add default coordinates.
        msg.cells.resize(static_cast<std::size_t>(pieces));
        // The box cell is repeated on purpose: each repetition counts, which allows a score to be
        // set in steps of 0.00001.
        msg.cells.insert(msg.cells.end(), static_cast<std::size_t>(boxes), QCoordinate{3, 0});
        return MadeUp(T::TAP, {0, 0}, {}, {msg});
    };
    // With this order of targets 3 pieces score 3.000, and 100 box cells raise that to 3.001. The
    // gap of 0.001 is within 0.002, so both moves stay; with 300 box cells it is 0.003 and the
    // plain three drops out.
    const std::vector<QEraseMapData::Target> piecesAndBox{{"JEWELRY_BOX", 1, false}, {"NORMAL_A", 99, false}};
    // In the match bomb cases the bomb move has 2 messages plus 5 for the four, so 7. It beats a
    // line and bomb swap of 6 messages, but against 7 it ties and the earlier move is kept. If the
    // three counted as well, it would have 12 and win the second case too, so the pair of cases
    // pins the rule down from both sides.
    return {
        {"a line swapped with a bomb scores its messages; the plain swap scores nothing",
         AiDecisionType::SPECIAL_SWAP,
         {"ABCD", "hbCD"},
         {},
         any,
         10,
         {MadeUp(T::SWAP, {2, 1}, {3, 1}, four(6)), MadeUp(T::SWAP, {0, 0}, {1, 0}, four(4))},
         {1}},
        {"a colour special with a line adds 5 per colour turn",
         AiDecisionType::SPECIAL_SWAP,
         {"ABcD", "hbhD"},
         {},
         any,
         10,
         {MadeUp(T::SWAP, {0, 0}, {1, 0}, four(4)), MadeUp(T::SWAP, {2, 1}, {2, 0}, withTurn)},
         {1}},
        {"equal best scores answer the earlier",
         AiDecisionType::SPECIAL_SWAP,
         {"hbCD", "hbCD"},
         {},
         any,
         10,
         {MadeUp(T::SWAP, {0, 0}, {1, 0}, four(4)), MadeUp(T::SWAP, {0, 1}, {1, 1}, four(4))},
         {0}},
        {"a match bomb swap scores its messages and 5 per bomb cell of a match above three",
         AiDecisionType::SPECIAL_SWAP,
         {"hbCD", "ABCD"},
         {},
         any,
         10,
         {MadeUp(T::SWAP, {0, 1}, {1, 1}, four(6)), MadeUp(T::SWAP, {0, 0}, {1, 0}, bombInFourAndThree)},
         {1},
         {{{1, 0}, QElementName::MATCH_BOMB}}},
        {"a match bomb in a three adds nothing",
         AiDecisionType::SPECIAL_SWAP,
         {"hbCD", "ABCD"},
         {},
         any,
         10,
         {MadeUp(T::SWAP, {0, 1}, {1, 1}, four(7)), MadeUp(T::SWAP, {0, 0}, {1, 0}, bombInFourAndThree)},
         {0},
         {{{1, 0}, QElementName::MATCH_BOMB}}},
        {"no specials side by side, no preference",
         AiDecisionType::SPECIAL_SWAP,
         {"ABCD", "BCDE"},
         {},
         any,
         10,
         {MadeUp(T::SWAP, {0, 0}, {1, 0}, four(3))},
         {}},
        {"no colour box when the board was built, no preference",
         AiDecisionType::COLOR_BOX,
         {"ABCD", "BCDE"},
         {},
         any,
         10,
         {MadeUp(T::SWAP, {0, 0}, {1, 0}, four(3))},
         {}},
        {"stones count when their target comes first",
         AiDecisionType::TARGET,
         {"sAsB", "CDEF"},
         {},
         {{"STONE", 2, false}, {"JAM", 3, false}},
         10,
         {MadeUp(T::SWAP, {0, 0}, {1, 0}, {{"three", PatternName::THREE, {{0, 1}, {2, 1}}}}),
          MadeUp(T::SWAP, {2, 0}, {3, 0}, {{"three", PatternName::THREE, {{1, 1}}}})},
         {0}},
        {"an unfinished jam target before the stones makes every cell final at 0",
         AiDecisionType::TARGET,
         {"sAsB", "CDEF"},
         {},
         {{"JAM", 3, false}, {"STONE", 2, false}},
         10,
         {MadeUp(T::SWAP, {0, 0}, {1, 0}, {{"three", PatternName::THREE, {{0, 1}, {2, 1}}}}),
          MadeUp(T::SWAP, {2, 0}, {3, 0}, {{"three", PatternName::THREE, {{1, 1}}}})},
         {0, 1}},
        {"an L and two fours tie at 4; five and a square beat both",
         AiDecisionType::MERGE_SPECIAL,
         {"ABCD", "BCDE"},
         {},
         any,
         10,
         {MadeUp(T::SWAP, {0, 0}, {1, 0}, {{"l_style", PatternName::L_STYLE, {{0, 0}}}}),
          MadeUp(
              T::SWAP, {1, 0}, {2, 0},
              {{"x", PatternName::FOUR_ONE_LINE_H, {{0, 0}}}, {"x", PatternName::FOUR_ONE_LINE_V, {{0, 0}}}}),
          MadeUp(T::SWAP, {2, 0}, {3, 0},
                 {{"x", PatternName::FIVE_ONE_LINE, {{0, 0}}}, {"x", PatternName::SQUARE, {{0, 0}}}})},
         {2}},
        {"an L and two fours are both kept, in order",
         AiDecisionType::MERGE_SPECIAL,
         {"ABCD", "BCDE"},
         {},
         any,
         10,
         {MadeUp(T::SWAP, {0, 0}, {1, 0}, {{"l_style", PatternName::L_STYLE, {{0, 0}}}}),
          MadeUp(T::SWAP, {1, 0}, {2, 0}, four(1)),
          MadeUp(T::SWAP, {2, 0}, {3, 0},
                 {{"x", PatternName::FOUR_ONE_LINE_H, {{0, 0}}},
                  {"x", PatternName::FOUR_ONE_LINE_V, {{0, 0}}}})},
         {0, 2}},
        {"the move on most covers wins; a move on one cover is dropped",
         AiDecisionType::OBSTACLE,
         {"ABCD", "..CD"},
         {"....", "jj.."},
         any,
         10,
         {MadeUp(T::TAP, {3, 0}, {}, {{"three", PatternName::THREE, {{0, 0}}}}),
          MadeUp(T::TAP, {3, 0}, {}, {{"three", PatternName::THREE, {{0, 0}, {1, 0}}}}),
          MadeUp(T::TAP, {3, 0}, {}, {{"three", PatternName::THREE, {{2, 0}, {0, 1}}}})},
         {1}},
        {"one move left, no preference",
         AiDecisionType::FALL_BACK,
         {"ABCD", "BCDE"},
         {},
         any,
         1,
         {MadeUp(T::SWAP, {0, 0}, {1, 0}, {{"three", PatternName::THREE, {{0, 1}}}}),
          MadeUp(T::SWAP, {0, 0}, {1, 0}, {{"three", PatternName::THREE, {{0, 0}}}})},
         {}},
        {"the lowest move that spends no special wins, ties kept",
         AiDecisionType::FALL_BACK,
         {"ABCD", "hBCD"},
         {},
         any,
         2,
         {MadeUp(T::SWAP, {0, 0}, {1, 0}, {{"three", PatternName::THREE, {{0, 1}}}}),
          MadeUp(T::SWAP, {0, 0}, {1, 0}, {{"three", PatternName::THREE, {{0, 0}}}}),
          MadeUp(T::SWAP, {0, 0}, {1, 0}, {{"three", PatternName::THREE, {{1, 1}, {2, 1}}}}),
          MadeUp(T::SWAP, {0, 0}, {1, 0}, {{"three", PatternName::THREE, {{3, 1}}}})},
         {0, 3}},
        {"a level-1 jewellery box beats every other target move",
         AiDecisionType::TARGET,
         {"ABCD", "ABCD"},
         {},
         {{"JEWELRY_BOX", 1, false}, {"NORMAL_A", 99, false}},
         10,
         {MadeUp(T::TAP, {0, 0}, {}, {{"three", PatternName::THREE, {{0, 0}, {0, 1}}}}),
          MadeUp(T::TAP, {0, 0}, {}, {{"three", PatternName::THREE, {{3, 1}}}})},
         {1},
         {{{3, 1}, QElementName::JEWELRY_BOX1}}},
        {"target scores 3.000 and 3.001 lie within 0.002 of the best and are both kept",
         AiDecisionType::TARGET,
         {"AACD", "ABCD"},
         {"....", "...j"},
         piecesAndBox,
         10,
         {targetMove(3, 0), targetMove(3, 100), targetMove(2, 0)},
         {0, 1},
         {{{3, 0}, QElementName::JEWELRY_BOX2}}},
        {"3.003 leaves 3.000 behind",
         AiDecisionType::TARGET,
         {"AACD", "ABCD"},
         {"....", "...j"},
         piecesAndBox,
         10,
         {targetMove(3, 0), targetMove(3, 300)},
         {1},
         {{{3, 0}, QElementName::JEWELRY_BOX2}}},
        {"jelly beside an iceberg scores 2",
         AiDecisionType::OBSTACLE,
         {".ACD", ".BCD"},
         {"j...", "j..."},
         any,
         10,
         {MadeUp(T::TAP, {3, 0}, {}, {{"three", PatternName::THREE, {{0, 1}}}}),
          MadeUp(T::TAP, {3, 0}, {}, {{"three", PatternName::THREE, {{0, 0}}}})},
         {1},
         {{{1, 0}, QElementName::ICEBERG}}},
        {"a special falls through every cleared cell onto the one below",
         AiDecisionType::LINK_SPECIAL,
         {"hBC", "ACD", "BDA", "vEF"},
         {},
         any,
         10,
         {MadeUp(T::SWAP, {2, 1}, {2, 2}, {{"three", PatternName::THREE, {{0, 1}, {0, 2}}}}),
          MadeUp(T::SWAP, {2, 1}, {2, 2}, {{"three", PatternName::THREE, {{0, 1}, {1, 1}}}})},
         {0}},
        {"clearing the one cell between two stacked specials links them",
         AiDecisionType::LINK_SPECIAL,
         {"hAB", "CBA", "vCD"},
         {},
         any,
         10,
         {MadeUp(T::SWAP, {2, 0}, {2, 1}, {{"three", PatternName::THREE, {{0, 1}, {1, 1}, {2, 1}}}})},
         {0}},
        {"clearing one of the two specials too does not",
         AiDecisionType::LINK_SPECIAL,
         {"hAB", "CBA", "vCD"},
         {},
         any,
         10,
         {MadeUp(T::SWAP, {2, 0}, {2, 1}, {{"three", PatternName::THREE, {{0, 1}, {0, 0}, {0, 2}}}})},
         {}},
    };
}

// Two groups of cases need the board in mind. For LINK_SPECIAL, a line special at (0,3) reaches
// the one at (0,0) only if both (0,1) and (0,2) are cleared; clearing (0,1) alone leaves a piece
// between them. For FALL_BACK, clearing (0,0) would spend the line special there, so that move is
// out although it is lowest; of the rest, the moves with one cell in row 1 are kept and the one
// with two cells in that row is not.
TEST_F(BotAI, StrategiesKeepWhatTheirScoresSay) {
    for (StrategyCase& c : StrategyCases()) {
        SCOPED_TRACE(c.what);
        Play play(c.board, 10, c.targets);
        if (!c.covers.empty()) play.Cover(c.covers);
        for (const auto& [co, name] : c.extras) {
            // The lettered piece has to leave the object layer first, and both steps come before
            // the start, so the play begins with the extra element in place.
            play.map->RemoveElement(co, QElementLayer::OBJECT);
            play.map->SetElement(co, QEraseElementFactory::Create(name), true);
        }
        play.Start();
        // The play is built with 10 moves, and only the number left changes, so a strategy can see
        // how far the level has run.
        play.runtime->moveLeft = c.movesLeft;
        const std::string before = NamesAndLevels(*play.map);
        QAiDecisionFlow flow;
        flow.Init(*play.flow, c.moves, false);
        auto kept = QAiDecision::GetDecision(c.type)->MakeDecision(flow, *play.flow);
        // No preference comes back as an empty optional and is turned into an empty list, which is
        // what a case without kept indexes expects.
        EXPECT_EQ(kept ? KeptIndexes(c.moves, *kept) : std::vector<int>{}, c.kept);
        EXPECT_EQ(NamesAndLevels(*play.map), before);
    }
}

}  // namespace
