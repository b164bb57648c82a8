/*
 * Tests how a message sent to a square finds its target through the message table, and what that
 * target does with it. The first group swaps small JSON rows into the shared "m3_msg" table and
 * plays one-square boards on them. The second group reads the shipped table and checks its cells
 * against the reactions that can be looked up. The last two tests expand table source text and
 * check the problems reported and the JSON written. Because the table is shared through
 * QTableManager, both fixtures load the shipped tables again in SetUp, and a test's own rows go in
 * before its board is built.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "RulesFixture.h"
#include "base/Text.h"
#include "game/config/tables/QTableM3Msg.h"
#include "game/match3/model/QEraseCell.h"
#include "game/match3/model/QEraseDefine.h"
#include "game/match3/model/QEraseElementFactory.h"
#include "game/match3/rules/QEraseMsgResponse.h"
#include "game/match3/rules/QMsgUtil.h"
#include "game/match3/rules/QPatternHelper.h"
#include "tablegen/M3MsgTable.h"

namespace {

using match3test::ErrorCapture;
using match3test::Play;

// The given rows, plus the colour special's answer to a double tap that gives the fixture's
// boards their move while they are built.
void LoadMsgTable(const std::string& rows) {
    // The move row is inserted at index 1, straight after the opening bracket, so the rows must
    // start with "[" and no space. A length above 2 means the array isn't just "[]" and a comma
    // has to follow: "[]" becomes "[{move}]", while "[{a}]" becomes "[{move}, {a}]".
    std::string withMove = rows;
    const std::string move = R"({"id": "color_erase", "double_tap": "default"})";
    withMove.insert(1, rows.size() > 2 ? move + ", " : move);
    QTableManager::Instance().FindTable("m3_msg")->LoadTable(withMove);
}

// A one-square board whose square holds a lock chain over a blue piece over ice.
struct LayeredSquare {
    // The covers go on before Start, and the cell is looked up after it. The pointer belongs to
    // the map inside play, so it is good only as long as this struct lives.
    LayeredSquare() : play({"A"}) {
        play.Cover({"l"});
        play.Cover({"i"});
        play.Start();
        cell = play.map->GetCell({0, 0});
    }
    // Turns a missing target into the word "none", so that a stopped message and a named target
    // can be compared in the same case table.
    std::string TargetName(std::string_view kind) const {
        QEraseElement* target = cell->MsgTarget(kind, 0);
        return target == nullptr ? "none" : std::string(base::EnumName(target->name()));
    }
    Play play;
    QEraseCell* cell = nullptr;
};

// The shipped element rows with a message table of the test's own.
class Match3RulesMsgTable : public ::testing::Test {
protected:
    void SetUp() override { match3test::LoadShippedRulesTables(); }
};

TEST_F(Match3RulesMsgTable, TheFirstLayerThatDoesNotPassDecidesTheTarget) {
    struct Case {
        const char* rows;
        const char* target;
    };
    // Apart from the added move row, a case's table holds just the rows it lists. With the ice row
    // alone, the chain and the piece have no row and both pass, so the search goes down to ICE_1.
    const Case cases[] = {
        // An empty cell lets the message through to the piece.
        {R"([{"id": "normal", "line_erase": "default"}])", "NORMAL_A"},
        // "ignore" stops it with no target at all, even though the piece would take it.
        {R"([{"id": "lock_chain", "line_erase": "ignore"}, {"id": "normal", "line_erase": "default"}])",
         "none"},
        // "hold" makes the chain the target, so nothing below hears the message.
        {R"([{"id": "lock_chain", "line_erase": "hold"}, {"id": "normal", "line_erase": "default"}])",
         "LOCK_CHAIN1"},
        {R"([{"id": "ice", "line_erase": "default"}])", "ICE_1"},
        // Every layer passes: the square's placeholder takes it when its own cell says so.
        {R"([{"id": "empty", "line_erase": "default"}])", "EMPTY"},
        {R"([{"id": "empty", "line_erase": "ignore"}])", "none"},
        // A group without a row passes like an empty cell.
        {R"([])", "none"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rows);
        // The rows have to be in place first, since building the board already uses the double tap
        // row that LoadMsgTable adds.
        LoadMsgTable(c.rows);
        LayeredSquare square;
        EXPECT_EQ(square.TargetName("line_erase"), c.target);
    }
}

TEST_F(Match3RulesMsgTable, HoldTakesTheGroupWhileIgnoreTakesNothing) {
    for (const char* cell : {"hold", "ignore"}) {
        SCOPED_TRACE(cell);
        // The cell text is spliced between two raw strings, which gives for example [{"id":
        // "normal", "line_erase": "hold"}].
        LoadMsgTable(std::string(R"([{"id": "normal", "line_erase": ")") + cell + R"("}])");
        Play play({"A"});
        play.Start();
        const QEraseElementPtr& piece = play.map->GetElement({0, 0}, QElementLayer::OBJECT);
        auto msg = QPatternHelper::CreateEraseMsg("line_erase", {{0, 0}}, 0, 0);
        // A fixed group id lets the test ask the piece about the very same group once the message
        // has been sent.
        msg->group_id = 41;
        QEraseMsgResponse rsp;
        QMsgUtil::SendMsg(piece, *msg, *play.flow, rsp);
        // The response is empty for both words, so it can't tell them apart. The difference shows
        // only in whether the piece has used up group 41.
        EXPECT_TRUE(rsp.IsEmpty());
        // A second message of the same group is refused only where the first was taken.
        EXPECT_EQ(piece->HandleMsg(41), std::string(cell) == "ignore");
    }
}

TEST_F(Match3RulesMsgTable, ActionNamesCompareExactlyAndAMissingReactionIsLogged) {
    struct Case {
        const char* rows;
        QElementName name;
        const char* error;
    };
    const Case cases[] = {
        {R"([{"id": "normal", "line_erase": "Ignore"}])", QElementName::NORMAL_A,
         "No msg action: Ignore, group: NORMAL"},
        {R"([{"id": "normal", "line_erase": "genbomb"}])", QElementName::NORMAL_A,
         "No msg action: genbomb, group: NORMAL"},
        // The jam has no reaction of its own.
        {R"([{"id": "jam", "line_erase": "default"}])", QElementName::JAM,
         "No msg action: default, group: JAM"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rows);
        LoadMsgTable(c.rows);
        Play play({"A"});
        play.Start();
        // The element is made directly and given a coordinate without being put on the map, so a
        // jam can be addressed although the board holds just a piece.
        auto e = QEraseElementFactory::Create(c.name);
        e->SetCoordinate({0, 0});
        // Classifying a cell doesn't check that its action exists: "Ignore" with a capital isn't
        // the word "ignore", so it counts as DEAL like an unknown name. The missing action comes
        // to light when SendMsg looks it up.
        EXPECT_EQ(QMsgUtil::MsgHandleType(*e, "line_erase", 0), QEraseMsgHandleType::DEAL);
        auto msg = QPatternHelper::CreateEraseMsg("line_erase", {{0, 0}}, 0, 0);
        msg->group_id = 9;
        QEraseMsgResponse rsp;
        // Capturing starts after the board is built, because the comparison below wants exactly
        // one line and that line has to come from SendMsg.
        ErrorCapture errors;
        QMsgUtil::SendMsg(e, *msg, *play.flow, rsp);
        EXPECT_EQ(errors.lines, std::vector<std::string>{c.error});
        EXPECT_TRUE(rsp.IsEmpty());
        // HandleMsg answers false for a group already taken. The group is therefore used up before
        // the action lookup fails, and a failed lookup doesn't give it back.
        EXPECT_FALSE(e->HandleMsg(9)) << "the element became the target and took the group";
    }
}

TEST_F(Match3RulesMsgTable, AKindWithoutAColumnPassesEveryElementAndIsReportedOnce) {
    // The neighbour flag row is present and on for line_erase, so the false answer for the unknown
    // kind comes from its missing column and not from a missing row.
    LoadMsgTable(
        R"([{"id": "normal", "line_erase": "default"}, {"id": "_notify_neighbor", "line_erase": "true"}])");
    Play play({"A"});
    play.Start();
    const QEraseElementPtr& piece = play.map->GetElement({0, 0}, QElementLayer::OBJECT);
    auto msg = QPatternHelper::CreateEraseMsg("no_such_kind", {{0, 0}}, 0, 0);
    msg->group_id = 3;
    // The capture must be in place before the first lookup, as the unknown kind is reported once.
    // The five calls below that carry it share that single line.
    ErrorCapture errors;
    QEraseMsgResponse rsp;
    EXPECT_EQ(QMsgUtil::MsgHandleType(*piece, "no_such_kind", 0), QEraseMsgHandleType::PASS);
    EXPECT_FALSE(QMsgUtil::GetMsgAction(*piece, "no_such_kind").has_value());
    EXPECT_FALSE(QMsgUtil::ShouldNotifyNeighbor("no_such_kind"));
    play.flow->DealOnePattern(*msg, rsp);
    QMsgUtil::SendMsg(piece, *msg, *play.flow, rsp);
    EXPECT_TRUE(rsp.IsEmpty());
    // Asserted rather than expected, since the next line reads the first entry.
    ASSERT_EQ(errors.lines.size(), 1u);
    EXPECT_NE(errors.lines[0].find("no_such_kind"), std::string::npos);
    // The own columns of the spreading jars resolve like every other kind.
    EXPECT_TRUE(QMsgUtil::GetMsgAction(*piece, QEraseDefine::MSG_CREATE_SPREAD_SAND).has_value());
    // A value here means that the column exists. The "normal" row loaded above gives only
    // line_erase, so an absent cell still yields a value, unlike an unknown kind.
    EXPECT_TRUE(QMsgUtil::GetMsgAction(*piece, QEraseDefine::MSG_CREATE_HONEY).has_value());
    EXPECT_EQ(errors.lines.size(), 1u);
}

TEST_F(Match3RulesMsgTable, AFlagCellIsOnForTrueInAnyCaseOnly) {
    // The text is compared without trimming: "TRUE" is on, but "true " with its trailing space is
    // off.
    const std::pair<const char*, bool> cases[] = {{"true", true}, {"TRUE", true},   {"True", true},
                                                  {"yes", false}, {"true ", false}, {"", false}};
    for (const auto& [text, on] : cases) {
        SCOPED_TRACE(text);
        // The same text goes into both flag rows but under different kinds, so a lookup that read
        // the wrong row would show up in the last check.
        LoadMsgTable(std::string(R"([{"id": "_notify_neighbor", "three": ")") + text +
                     R"("}, {"id": "_notify_other_level", "line_erase": ")" + text + R"("}])");
        EXPECT_EQ(QMsgUtil::ShouldNotifyNeighbor("three"), on);
        EXPECT_EQ(QMsgUtil::ShouldNotifyOtherLv("line_erase"), on);
        EXPECT_FALSE(QMsgUtil::ShouldNotifyNeighbor("line_erase")) << "a flag row answers for its own kinds";
    }
}

// The shipped table, expanded from its source the way the packer does it.
class Match3RulesMsgData : public ::testing::Test {
protected:
    void SetUp() override { match3test::LoadShippedRulesTables(); }
    static const QTableM3Msg& Table() { return QTableManager::Instance().GetM3Msg(); }
};

TEST_F(Match3RulesMsgData, EveryCellNamesAReactionTheRulesHave) {
    int groupRows = 0;
    for (const auto& row : Table().entries()) {
        // Ids that start with an underscore are flag rows, whose cells are switches and name no
        // reaction.
        if (row->Id().rfind('_', 0) == 0) continue;
        ++groupRows;
        // A row id is the lower-case name of an element group, so "lock_chain" must resolve to
        // LOCK_CHAIN. The group is dereferenced below, hence the assertion.
        auto group = base::EnumFromName<QElementGroup>(base::ToUpperInvariant(row->Id()));
        ASSERT_TRUE(group.has_value()) << row->Id();
        // Column 0 is the id itself, so the message kinds start at 1.
        for (int column = 1; column < QTableM3Msg::MAX_RECORD; ++column) {
            const std::string& cell = row->strCol[static_cast<std::size_t>(column)];
            SCOPED_TRACE(row->Id() + " / " +
                         std::string(QTableM3Msg::COLUMN_KEYS[static_cast<std::size_t>(column)]));
            // An empty cell passes the message on and the ignore word stops it, so neither needs
            // an action behind it.
            if (cell.empty() || cell == QMsgUtil::GP_IGNORE) continue;
            // The default reaction is looked up by the element's group, while other names are
            // looked up by the cell text alone.
            if (cell == QEraseDefine::MSG_DEFAULT)
                EXPECT_NE(QMsgUtil::FindDefaultAction(*group), nullptr);
            else
                EXPECT_NE(QMsgUtil::FindSpecialAction(cell), nullptr);
        }
    }
    // Ten of pieces and specials, jam, 38 of obstacles, collectables and generators, and the two
    // fixed blockers that absorb every blast.
    EXPECT_EQ(groupRows, 51);
}

TEST_F(Match3RulesMsgData, PiecesAndSpecialsLetNoticesPassAndJamOnlyAbsorbsJam) {
    for (const char* id :
         {"normal", "normal_special", "line_h", "line_v", "bomb", "color_erase", "square_erase"}) {
        auto row = QTableManager::Instance().GetM3MsgByID(id);
        ASSERT_NE(row, nullptr) << id;
        EXPECT_EQ(row->strCol[QTableM3Msg::ID_OTHER_LEVEL_NOTIFY], "") << id;
        EXPECT_EQ(row->strCol[QTableM3Msg::ID_NEIGHBOR_NOTIFY], "") << id;
        // The square's plane and jam pass through to the square's placeholder.
        EXPECT_EQ(row->strCol[QTableM3Msg::ID_SQUARE_BOMB], "") << id;
        EXPECT_EQ(row->strCol[QTableM3Msg::ID_CREATE_JAM], "") << id;
    }
    auto jam = QTableManager::Instance().GetM3MsgByID("jam");
    ASSERT_NE(jam, nullptr);
    // The jam row stops create_jam and passes other kinds, so jam sent to a square that already
    // has it finds no target.
    for (int column = 1; column < QTableM3Msg::MAX_RECORD; ++column)
        EXPECT_EQ(jam->strCol[static_cast<std::size_t>(column)],
                  column == QTableM3Msg::ID_CREATE_JAM ? "ignore" : "");
}

TEST_F(Match3RulesMsgData, MatchesNotifyNeighboursAndHitsReachTheOtherLayers) {
    const std::set<std::string> matches{"three",           "cross_style",     "l_style",       "t_style",
                                        "four_one_line_v", "four_one_line_h", "five_one_line", "square"};
    // The two sets must share no name: the check below adds both counts and expects exactly 1, so
    // a kind listed in both would count as 2 and be expected off.
    const std::set<std::string> hits{"line_erase",   "bomb_erase",        "same_color_erase", "square_erase",
                                     "rocket_erase", "spade_item_normal", "spade_tap",        "color_box"};
    for (std::string_view key : QTableM3Msg::COLUMN_KEYS) {
        // "id" is a column key but no message kind, so it has no flag to check.
        if (key == "id") continue;
        std::string kind(key);
        SCOPED_TRACE(kind);
        EXPECT_EQ(QMsgUtil::ShouldNotifyNeighbor(kind), matches.count(kind) == 1);
        EXPECT_EQ(QMsgUtil::ShouldNotifyOtherLv(kind), matches.count(kind) + hits.count(kind) == 1);
    }
}

TEST(Match3RulesMsgSource, FaultsInTheSourceAreReportedByRow) {
    std::vector<std::string> keys(QTableM3Msg::COLUMN_KEYS.begin(), QTableM3Msg::COLUMN_KEYS.end());
    // Both flag rows are required, so most cases start from this valid pair. Their one reported
    // problem then comes from the row under test.
    const std::string flags = R"("_notify_other_level": ["three"], "_notify_neighbor": [])";
    struct Case {
        std::string source;
        const char* problem;  // empty: none
    };
    const Case cases[] = {
        {"{" + flags + R"(, "normal": {"three": "default"}})", ""},
        {"{" + flags + R"(, "normal": {"thre": "default"}})", "row normal: thre (line 1) is no message kind"},
        {"{" + flags + R"(, "normal": {"three": ""}})", "leave an empty one out"},
        {"{" + flags + R"(, "normal": {"three": "default", "three": "ignore"}})",
         "three (line 1) is given twice"},
        {"{" + flags + R"(, "normal": {}, "normal": {}})", "row normal: the row is repeated"},
        {"{" + flags + R"(, "Normal": {}})", "row Normal: the id is neither"},
        {R"({"_notify_neighbor": [], "normal": {}})", "row _notify_other_level: the flag row is missing"},
        {R"({"_notify_other_level": "three", "_notify_neighbor": []})", "a flag row lists the kinds"},
        {R"([{"id": "normal"}])", "one JSON object of rows by id"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.source);
        tablegen::M3MsgTable table = tablegen::ExpandM3MsgTable(c.source, keys);
        if (std::string(c.problem).empty()) {
            // The streamed text is evaluated only when the expectation fails, so front() isn't
            // called on an empty list.
            EXPECT_TRUE(table.problems.empty()) << table.problems.front();
            continue;
        }
        // Exactly one problem is wanted: a fault must not set off follow-up reports about the same
        // row.
        ASSERT_EQ(table.problems.size(), 1u);
        EXPECT_NE(table.problems[0].find(c.problem), std::string::npos) << table.problems[0];
    }
}

TEST(Match3RulesMsgSource, TheFullTableHasEveryColumnOfEveryRow) {
    std::vector<std::string> keys(QTableM3Msg::COLUMN_KEYS.begin(), QTableM3Msg::COLUMN_KEYS.end());
    // One of the listed kinds is unknown on purpose. The expansion reports it and still yields
    // JSON that loads, which the rest of the test relies on.
    tablegen::M3MsgTable table = tablegen::ExpandM3MsgTable(
        R"({"_notify_other_level": ["three", "TRUE_IS_NO_KIND"], "_notify_neighbor": [],
            "normal": {"three": "default", "bonus_time": "turnSpecial"}})",
        keys);
    ASSERT_EQ(table.problems.size(), 1u) << "a flag row's kinds are checked too";
    QTableM3Msg loaded;
    // Loading into a local table leaves the shared one as it was.
    loaded.LoadTable(table.json);
    // The three rows are the two flag rows and "normal"; a flag row with an empty list is written
    // as well.
    ASSERT_EQ(loaded.RowCount(), 3);
    auto flags = loaded.GetEntryByID("_notify_other_level");
    auto normal = loaded.GetEntryByID("normal");
    ASSERT_TRUE(flags && normal);
    // A kind named in a flag row's list becomes the cell text "true", and a column left out of the
    // list becomes an empty cell.
    EXPECT_EQ(flags->strCol[QTableM3Msg::ID_THREE], "true");
    EXPECT_EQ(flags->strCol[QTableM3Msg::ID_SQUARE], "");
    EXPECT_EQ(normal->strCol[QTableM3Msg::ID_BONUS_TIME], "turnSpecial");
    EXPECT_EQ(normal->strCol[QTableM3Msg::ID_CREATE_HONEY], "");
    EXPECT_NE(table.json.find("\"create_honey\": \"\""), std::string::npos) << "every column is written";
}

}  // namespace
