/*
 * Runs the editor's save checks on small levels built in code and compares the verdict and message
 * with what each level should give. A table of cases each adjusts a fresh copy of one sound 3 x 3
 * record; the record and a map built from it then go to the check together, and a callback
 * collects the messages. The last test feeds level texts to the check that walks a list of files,
 * using one checker twice because its memory of passed files is what lets it resume.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "game/config/QTableManager.h"
#include "game/match3/model/QEraseDefine.h"
#include "game/match3/model/QEraseMap.h"
#include "game/match3/model/QEraseMapData.h"
#include "game/match3/model/QEraseRandom.h"
#include "game/tools/editor/EditorTables.h"
#include "game/tools/editor/QEditorCheckUtils.h"
#include "game/tools/editor/QEditorLevelCheck.h"

namespace {

using editortest::ReadSource;

// A 3 x 3 board of plain pieces without a match but with a move, one plain-piece target; each
// case adjusts it.
QEraseMapData Record() {
    // With index x + 3 y the rows read A B A, B A B and C C A, so no three are in line. Swapping
    // cells 1 and 4 gives A A A in the first row, which is the move the board needs.
    QEraseMapData record;
    record.width = 3;
    record.height = 3;
    record.layers.push_back({"OBJECT",
                             {"NORMAL_A", "NORMAL_B", "NORMAL_A", "NORMAL_B", "NORMAL_A", "NORMAL_B",
                              "NORMAL_C", "NORMAL_C", "NORMAL_A"},
                             {}});
    record.targets = {{"NORMAL_A", 10, false}};
    return record;
}

// A layer of the board with one name on the listed cells (index = x + 3 y) and nothing elsewhere.
QEraseMapData::LayerData Layer(const std::string& layer, const std::string& name, std::vector<int> cells) {
    // Starts with NULL in all 9 cells; the listed indexes must therefore stay below 9.
    QEraseMapData::LayerData data{layer, std::vector<std::string>(9, "NULL"), {}};
    for (int i : cells) data.elements[static_cast<std::size_t>(i)] = name;
    return data;
}

void SetObject(QEraseMapData& record, int cell, const std::string& name) {
    // Relies on the object layer being first. Record puts it there and the cases append theirs
    // behind it.
    record.layers[0].elements[static_cast<std::size_t>(cell)] = name;
}

class LevelSaveChecks : public ::testing::Test {
protected:
    static void SetUpTestSuite() { editortest::LoadElementTable(); }
};

// Cases mostly come in pairs on either side of a limit, so a check that is too strict fails as
// visibly as one that is too lax.
TEST_F(LevelSaveChecks, EachFaultReportsItsMessageAndTheSoundLevelsPass) {
    struct Case {
        const char* what;
        std::function<void(QEraseMapData&)> adjust;
        std::string message;  // empty: passes
    };
    using R = QEraseMapData;
    const Case cases[] = {
        {"plain level", [](R&) {}, ""},
        {"no target", [](R& r) { r.targets.clear(); }, "关卡目标数量需要在【1-3】之间"},
        {"four targets",
         [](R& r) {
             // Each target is valid by itself; only their number, one above the limit of 3, is
             // wrong.
             r.targets = {
                 {"NORMAL_A", 1, false}, {"NORMAL_B", 1, false}, {"NORMAL_C", 1, false}, {"COIN", 1, false}};
         },
         "关卡目标数量需要在【1-3】之间"},
        {"coin target of 0",
         [](R& r) {
             // A count of 0 is accepted for coins, while the same count for a plain piece in the
             // next case is refused.
             r.targets = {{"COIN", 0, false}};
         },
         ""},
        {"plain target of 0",
         [](R& r) {
             r.targets = {{"NORMAL_B", 0, false}};
         },
         "关卡目标的个数不能为0！"},
        {"5 stones wanted, 6 on the board",
         [](R& r) {
             // Cells 0 to 5 hold STONE_L1 while the target says STONE, so the check has to count
             // by kind and not by exact name. Wanting 5 with 6 on the board is refused; wanting
             // exactly 6 passes.
             for (int i : {0, 1, 2, 3, 4, 5}) SetObject(r, i, "STONE_L1");
             r.targets = {{"STONE", 5, false}};
         },
         "STONE关卡目标的个数小于棋盘上的数量"},
        {"6 stones wanted, 6 on the board",
         [](R& r) {
             for (int i : {0, 1, 2, 3, 4, 5}) SetObject(r, i, "STONE_L1");
             r.targets = {{"STONE", 6, false}};
         },
         ""},
        {"jam target without a jam cell",
         [](R& r) {
             r.targets = {{"JAM", 9, false}};
         },
         "目标中有地毯但是盘面上却没有草地"},
        {"jam target below the cells still without jam",
         [](R& r) {
             // Jam is counted the other way round, by cells that still lack it. One jam cell out
             // of 9 leaves 8, so a target of 7 is too small and 8 is just enough.
             r.layers.push_back(Layer("ICE", "JAM", {4}));
             r.targets = {{"JAM", 7, false}};
         },
         "JAM关卡目标的个数小于棋盘上的数量"},
        {"jam target covering every cell without jam",
         [](R& r) {
             r.layers.push_back(Layer("ICE", "JAM", {4}));
             r.targets = {{"JAM", 8, false}};
         },
         ""},
        {"iceberg on jam, before any target is looked at",
         [](R& r) {
             SetObject(r, 4, "ICEBERG");
             r.layers.push_back(Layer("ICE", "JAM", {4}));
             // An empty target list is a fault too, so getting the iceberg's message shows which
             // check runs first.
             r.targets.clear();
         },
         "制冰机下面有沙地或者果酱"},
        {"iceberg on ice",
         [](R& r) {
             SetObject(r, 4, "ICEBERG");
             r.layers.push_back(Layer("ICE", "ICE_1", {4}));
         },
         "制冰机下面有沙地或者果酱"},
        {"bear level with ice but no bear under it",
         [](R& r) {
             // Cell 1 has ice without a bear below it; cell 0 alone is in order.
             r.layers.push_back(Layer("ICE", "ICE_1", {0, 1}));
             r.layers.push_back(Layer("BEAR", "BEAR", {0}));
         },
         "小熊关卡冰块下方没有小熊"},
        {"bear level with a bear under every ice",
         [](R& r) {
             r.layers.push_back(Layer("ICE", "ICE_1", {0, 1}));
             r.layers.push_back(Layer("BEAR", "BEAR", {0, 1}));
         },
         ""},
        {"ice target skips the bear check",
         [](R& r) {
             r.layers.push_back(Layer("ICE", "ICE_1", {0, 1}));
             r.layers.push_back(Layer("BEAR", "BEAR", {0}));
             // The layers are those of the failing bear case; only the ice target makes this level
             // pass.
             r.targets = {{"ICE", 2, false}};
         },
         ""},
        {"pre-placed unknown name",
         [](R& r) {
             // Names are case-sensitive, so the second entry is unknown although the first is
             // fine.
             r.prePlacedElement = {R::PrePlaceList({"NORMAL_A", "normal_a"})};
         },
         "预设了未知元素"},
        {"pre-placed stone", [](R& r) { r.prePlacedElement = {R::PrePlaceList({"STONE_L1"})}; },
         "预设了不可掉落的元素"},
        {"pre-placed EMPTY and NULL",
         [](R& r) {
             // EMPTY and NULL are accepted in a queue and are not reported as pieces that cannot
             // drop.
             r.prePlacedElement = {R::PrePlaceList({"EMPTY", "NULL", "NORMAL_B"})};
         },
         ""},
        {"button chain with a gap",
         [](R& r) {
             // From (1, 0) to (2, 1) is a diagonal step, which does not count as touching. The
             // message begins with the chain's number, here 0.
             r.buttonInfo = {{0, {{0, 0}, {1, 0}, {2, 1}}}};
         },
         "0组纽扣配置不正确！"},
        {"button chains of neighbours",
         [](R& r) {
             // Each step moves one cell along one axis. Chain 1 has no cells at all and passes as
             // well.
             r.buttonInfo = {{0, {{0, 0}, {1, 0}, {1, 1}}}, {1, {}}};
         },
         ""},
        {"generator creator dropping four specials",
         [](R& r) {
             // The plain piece does not count, which leaves four specials with weight above 0, one
             // more than allowed.
             r.creators = {
                 {{{"NORMAL_A", 5}, {"LINE_H", 1}, {"LINE_V", 1}, {"BOMB", 1}, {"COLOR_ERASE", 1}}, 0}};
             r.genPositions = {{0, 2, 0}};
         },
         "某个特殊掉落点的掉落的特殊元素数量不在0到3之间"},
        {"generator creator dropping three specials and a weightless fourth",
         [](R& r) {
             // The fourth special has weight 0 and can never drop, so three are counted and the
             // level passes.
             r.creators = {
                 {{{"NORMAL_A", 5}, {"LINE_H", 1}, {"LINE_V", 1}, {"BOMB", 1}, {"COLOR_ERASE", 0}}, 0}};
             r.genPositions = {{0, 2, 0}};
         },
         ""},
        {"generator naming a missing creator",
         [](R& r) {
             // There is only creator 0, so index 1 finds nothing; this is reported with the same
             // message as a bad count.
             r.creators = {{{{"NORMAL_A", 5}}, 0}};
             r.genPositions = {{0, 2, 1}};
         },
         "某个特殊掉落点的掉落的特殊元素数量不在0到3之间"},
        {"gift boxes without drop weights",
         [](R& r) {
             SetObject(r, 4, "GIFT_BOX1");
             // All-zero weights matter only because a gift box stands on the board; the next case
             // has the same weights without a box and passes.
             r.giftBoxWeightConfig = {0, 0, 0, {}, {}};
         },
         "神秘礼盒掉落权重配置不正确,全是0"},
        {"weightless gift-box drops on a level without gift boxes",
         [](R& r) {
             r.giftBoxWeightConfig = {0, 0, 0, {}, {}};
         },
         ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Reseeding per case makes each result independent of how many random numbers earlier
        // cases drew.
        QEraseRandom::SetSeed(1);
        QEraseMapData record = Record();
        c.adjust(record);
        // The editor's board does not read the pre-placed drops, which may hold any text.
        QEraseMapData board = record;
        // Only the copy loses its queue. The check still gets the full record, or the pre-placed
        // cases could not fail.
        board.prePlacedElement.clear();
        QEraseMap map(board, nullptr, true);
        std::vector<std::string> messages;
        bool passed =
            QEditorCheckUtils::SaveCheck(record, map, [&](const std::string& m) { messages.push_back(m); });
        EXPECT_EQ(passed, c.message.empty());
        if (c.message.empty()) {
            // The streamed text is evaluated only when the expectation fails, so front() is not
            // called on an empty list.
            EXPECT_TRUE(messages.empty()) << messages.front();
        } else {
            // A wrong count ends the whole test, including the cases after it, and protects the
            // front() call below.
            ASSERT_EQ(messages.size(), 1u) << "one message, the first failure's";
            EXPECT_EQ(messages.front(), c.message);
        }
    }
}

// After a failing level is fixed, a second run skips the levels that passed and goes on.
TEST_F(LevelSaveChecks, CheckAllLevelStopsAtAFailureAndResumesAfterTheFix) {
    QEraseMapData bad = Record();
    bad.targets.clear();
    // One level passes, one is readable but has no target, and one has text where a number
    // belongs, so it fails while being read.
    std::vector<QEditorLevelCheck::Level> levels{
        {"1.json", Record().ToJsonText()}, {"2.json", bad.ToJsonText()}, {"3.json", "{\"width\": \"wide\"}"}};
    QEditorLevelCheck check;
    std::vector<std::string> messages;
    // Captures the list by reference, so the same callback serves both runs and clearing the list
    // between them separates their messages.
    auto onError = [&messages](const std::string& m) { messages.push_back(m); };
    EXPECT_FALSE(check.CheckAllLevel(levels, onError));
    EXPECT_EQ(check.fileName, "2.json");
    EXPECT_FALSE(check.isChecking);
    // A single message also shows that the run stopped before the third level, which would have
    // added its own.
    EXPECT_EQ(messages, std::vector<std::string>{"关卡目标数量需要在【1-3】之间"});
    EXPECT_TRUE(check.checkedFiles.contains("1.json"));

    levels[0].text = "not even JSON";  // passed before: not read again
    levels[1].text = Record().ToJsonText();
    messages.clear();
    // The same checker is used again: it skips the first level by name, passes the repaired second
    // one and stops at the third.
    EXPECT_FALSE(check.CheckAllLevel(levels, onError));
    EXPECT_EQ(check.fileName, "3.json") << "a level that cannot be read fails too";
    ASSERT_EQ(messages.size(), 1u);
    // Looks only for the name of the bad field, leaving the wording of the read error open.
    EXPECT_NE(messages.front().find("width"), std::string::npos) << messages.front();
}

}  // namespace
