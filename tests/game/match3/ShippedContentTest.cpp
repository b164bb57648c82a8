/*
 * Checks the game's content as it stands in the source tree: the element and level tables, the
 * level files, and the checker that judges levels. The fixture loads eight JSON tables into the
 * QTableManager singleton before each test. Two tests compare table rows with the element enum,
 * the atlas, the level files and the reward tables. One reads the level files into records and
 * writes them back to compare. The last three hand faulty levels to LevelChecker and look for a
 * piece of text that names the fault.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>

#include "base/Json.h"
#include "game/config/QTableManager.h"
#include "game/config/tables/QTableBackgrounds.h"
#include "game/config/tables/QTableLevel.h"
#include "game/config/tables/QTableM3Element.h"
#include "game/config/tables/QTablePlayerAvatar.h"
#include "game/match3/model/QEraseDefine.h"
#include "game/match3/model/QEraseMapData.h"
#include "game/match3/rules/QTargetHelper.h"
#include "game/tools/LevelChecker.h"

namespace {

namespace fs = std::filesystem;
using N = QElementName;

// Paths below start here, so the tests read the source tree's own files and not a packed bundle.
const fs::path kSource = POMVALE_SOURCE_DIR;

// Binary mode hands the bytes over unchanged, line endings included. A file that cannot be opened
// gives an empty string and no error, so a wrong path shows only in what the caller makes of the
// empty text.
std::string ReadText(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The key serves twice, as the name the manager looks up and as the file's stem: "level" fills
// that table from assets/tables/level.json. It must be a name the manager knows, because the found
// table is used at once.
void LoadShippedTable(const char* key) {
    QTableManager::Instance().FindTable(key)->LoadTable(
        ReadText(kSource / "assets/tables" / (std::string(key) + ".json")));
}

// The tables live in a singleton and outlast a single test, so SetUp loads them again before each
// one and no test relies on another having run first.
class Match3ModelContent : public ::testing::Test {
protected:
    void SetUp() override {
        for (const char* key : {"m3_element", "level", "drop", "drop_group", "greedy_cave", "save_lily",
                                "backgrounds", "player_avatar"})
            LoadShippedTable(key);
    }
};

// Works out from a kind's target and group what its row should hold, then compares. The loop walks
// the enum and not the rows, so a new element name without a row fails here.
TEST_F(Match3ModelContent, ElementTableHoldsEveryKindByTheRulesOfThumb) {
    const auto& rows = QTableManager::Instance().GetM3Element().entries();
    // The loop below finds a name without a row but would not notice a row too many; the fixed
    // count does. It has to change along with the table.
    EXPECT_EQ(rows.size(), 113u);
    std::set<std::string> resources;
    for (const auto& [name, text] : base::EnumEntries<N>()) {
        // These four names are not looked up. RANDOM in particular must stay without a row, as the
        // name_without_row fixture further down depends on it.
        if (name == N::NULL_ || name == N::AIR || name == N::RANDOM || name == N::COUNT) continue;
        auto row = QTableManager::Instance().GetM3ElementByID(name);
        ASSERT_NE(row, nullptr) << text;
        SCOPED_TRACE(std::string(text));
        // The expected layer follows from the target that the kind counts for. PUDDING is set by
        // hand, and a kind whose target gives no layer is expected on OBJECT, so that fallback has
        // to come last.
        QElementLayer layer = QTargetHelper::GetTargetLayer(QTargetHelper::GetTarget(name));
        if (name == N::PUDDING) layer = QElementLayer::PUDDING;
        if (layer == QElementLayer::NULL_) layer = QElementLayer::OBJECT;
        EXPECT_EQ(row->Layer(), layer);
        // insert() reports false for a name already in the set, which is how a picture shared by
        // two kinds is caught. The filled set is used again for the atlas check after the loop.
        EXPECT_TRUE(resources.insert(row->Resource()).second) << "resource used twice: " << row->Resource();
        QElementGroup group = row->Group();
        // Energy bombs and match bombs fall in neither of these two classes, so the checks that
        // concern them name their groups separately.
        bool piece = group == QElementGroup::NORMAL || group == QElementGroup::NORMAL_SPECIAL;
        bool special = group == QElementGroup::LINE_H || group == QElementGroup::LINE_V ||
                       group == QElementGroup::BOMB || group == QElementGroup::COLOR_ERASE ||
                       group == QElementGroup::SQUARE_ERASE;
        if (piece || group == QElementGroup::ENERGY_BOMB) {
            // Colours count from 1 in the enum order that starts at NORMAL_A: colour 1 gives
            // offset 0 and so NORMAL_A itself, colour 3 gives the name two places on. Reordering
            // those names without renumbering the colours breaks this.
            std::string_view colour = QEraseDefine::GetColorDesc(row->EraseColor());
            EXPECT_EQ(colour, QEraseDefine::GetColorDesc(
                                  static_cast<N>(static_cast<int>(N::NORMAL_A) + row->EraseColor() - 1)));
            EXPECT_GE(row->EraseColor(), 1);
        } else {
            // 0 stands for no colour, which is why the coloured groups above must start at 1.
            EXPECT_EQ(row->EraseColor(), 0);
        }
        EXPECT_EQ(row->CanMatch(), piece ? 1 : 0);
        EXPECT_EQ(row->PassSameLevelMsg(), piece || special || group == QElementGroup::ENERGY_BOMB ||
                                                   group == QElementGroup::MATCH_BOMB
                                               ? 1
                                               : 0);
        EXPECT_EQ(row->PassNeighborMsg(), piece ? 1 : 0);
        if (piece || special) {
            // With flags of 0 or 1, a sum of 3 means that all three are set. A failure prints the
            // sum, not which flag is off.
            EXPECT_EQ(row->CanSwap() + row->CanDrop() + row->CanShuffle(), 3);
        }
        // Only swappable kinds of the OBJECT layer are held to the list. Giving such a kind a new
        // group means extending both the swap table and this set.
        if (row->Layer() == QElementLayer::OBJECT && row->CanSwap() == 1) {
            // The swap table has a column for every group that an object swap can bring to it.
            static const std::set<QElementGroup> columns{
                QElementGroup::EMPTY,        QElementGroup::NORMAL,         QElementGroup::LINE_H,
                QElementGroup::LINE_V,       QElementGroup::BOMB,           QElementGroup::COLOR_ERASE,
                QElementGroup::SQUARE_ERASE, QElementGroup::DONUT,          QElementGroup::BISCUIT,
                QElementGroup::COLLECTION,   QElementGroup::NORMAL_SPECIAL, QElementGroup::GEM,
                QElementGroup::PIG_BOX,      QElementGroup::FLOWERPOT,      QElementGroup::JEWELRY_BOX,
                QElementGroup::ENERGY_BOMB,  QElementGroup::GEM_MINE,       QElementGroup::COIN};
            EXPECT_TRUE(columns.count(group)) << base::EnumName(group);
        }
    }
    // The drawn kinds use the atlas's sprite names.
    auto resource = [](N name) { return QTableManager::Instance().GetM3ElementByID(name)->Resource(); };
    EXPECT_EQ(resource(N::NORMAL_A), "piece_blue");
    EXPECT_EQ(resource(N::NORMAL_C), "piece_white");
    EXPECT_EQ(resource(N::NORMAL_F), "piece_purple");
    EXPECT_EQ(resource(N::LINE_H), "rocket_h");
    EXPECT_EQ(resource(N::LINE_V), "rocket_v");
    EXPECT_EQ(resource(N::WOOD_3), "crate_3");
    EXPECT_EQ(resource(N::LOCK_CHAIN2), "lock_chain_2");
    EXPECT_EQ(resource(N::STONE_L4), "stone_4");
    // Every kind is drawn in the element atlas, by a picture of its own or a second name for one.
    const std::string atlas = ReadText(kSource / "assets/match3atlas/sprites.yaml");
    // find() gives npos when there is no aliases section. Clamping that to the size makes substr
    // return an empty string, where npos itself would throw out_of_range.
    const std::string aliases = atlas.substr(std::min(atlas.find("\naliases:"), atlas.size()));
    // An alias counts only as a key at the start of a line with two spaces before it, so "crate_3"
    // is not found inside a longer name that ends the same way.
    for (const std::string& drawn : resources)
        EXPECT_TRUE(fs::exists(kSource / "assets/match3atlas" / (drawn + ".svg")) ||
                    aliases.find("\n  " + drawn + ":") != std::string::npos)
            << drawn;
    // Levels come from the digit in the name.
    EXPECT_EQ(QTableManager::Instance().GetM3ElementByID(N::GADFLY_4)->Level(), 4);
    EXPECT_EQ(QTableManager::Instance().GetM3ElementByID(N::STONE_L3)->Level(), 3);
    // CAKE has no digit in its name, and such a kind is level 1.
    EXPECT_EQ(QTableManager::Instance().GetM3ElementByID(N::CAKE)->Level(), 1);
}

// Compares each level row with the level file it names and with the reward tables, and keeps
// tallies on the way. The totals are checked after the loop.
TEST_F(Match3ModelContent, LevelTableNamesItsFilesChestsAndSpecialLevels) {
    const auto& tables = QTableManager::Instance();
    const auto& rows = tables.GetLevel().entries();
    ASSERT_EQ(rows.size(), 150u);
    int bonus = 0, chests = 0, masters = 0, backgrounds = 0, avatars = 0;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const auto& row = *rows[i];
        SCOPED_TRACE(row.Id());
        // Ids run from 1 without a gap and in row order, so the row at index 49 is level 50.
        EXPECT_EQ(row.Id(), static_cast<int>(i) + 1);
        // Level 7, for instance, may name "7" or "7_bonus" and nothing else. The suffix has to
        // agree with what the file's own record says, which is checked below.
        bool isBonus = row.LevelFile() == std::to_string(row.Id()) + "_bonus";
        EXPECT_TRUE(isBonus || row.LevelFile() == std::to_string(row.Id()));
        bonus += isBonus;
        // The main page, the last of a file of several, decides the kind of level.
        auto record = QEraseMapData::PagesFromJsonText(
                          ReadText(kSource / "assets/levels" / (row.LevelFile() + ".json")))
                          .back();
        EXPECT_EQ(record.IsCoinLevel(), isBonus);
        // A chest stands on each tenth level and nowhere else, which over 150 levels makes the 15
        // expected at the end.
        EXPECT_EQ(row.BoxReward() > 0, row.Id() % 10 == 0);
        if (row.BoxReward() > 0) {
            ++chests;
            auto drop = tables.GetDropByID(row.BoxReward());
            ASSERT_NE(drop, nullptr);
            // A slot holding 0 is empty and is passed over; a filled one must lead to an existing
            // drop group.
            for (int slot = 0; slot < 5; ++slot)
                if (drop->GetDropByIndex(slot) > 0)
                    EXPECT_NE(tables.GetDropGroupByID(drop->GetDropByIndex(slot)), nullptr);
        }
        // The same three levels, 50, 90 and 130, must appear in the save_lily table, which the
        // last loop checks as 50 + 40 * i.
        bool saveLily = record.mapType == 1;
        EXPECT_EQ(saveLily, row.Id() == 50 || row.Id() == 90 || row.Id() == 130);
        // A level counts as a master level at a win rate of 0.4 or less. Bonus and lily levels are
        // left out even when their rate is that low.
        if (row.WinRate() <= 0.4f && !isBonus && !saveLily) ++masters;
        EXPECT_GT(row.WinRate(), 0.0f);
        EXPECT_LE(row.WinRate(), 1.0f);
        // Fragment kind 1 is a background piece and kind 2 an avatar piece; each comparison adds 0
        // or 1 to its tally.
        backgrounds += row.DropFragment() == 1;
        avatars += row.DropFragment() == 2;
    }
    EXPECT_EQ(bonus, 8);
    EXPECT_EQ(chests, 15);
    EXPECT_GE(masters, 12);
    // Enough pieces drop to finish the first picture of each kind that is a puzzle.
    auto firstPuzzle = [](const auto& entries) {
        // The first entry in table order that needs fragments decides, not the cheapest one. 0
        // means that the table has no puzzle.
        for (const auto& entry : entries)
            if (entry->Fragment() > 0) return entry->Fragment();
        return 0;
    };
    // Needed before the next check: with no puzzle at all the lambda gives 0, and any tally would
    // then pass.
    EXPECT_GT(firstPuzzle(tables.GetBackgrounds().entries()), 0);
    EXPECT_GE(backgrounds, firstPuzzle(tables.GetBackgrounds().entries()));
    EXPECT_GT(avatars, 0);
    // These two sizes are asserted, not just expected, because the loop below indexes entries 0 to
    // 2.
    ASSERT_EQ(tables.GetGreedyCave().entries().size(), 3u);
    ASSERT_EQ(tables.GetSaveLily().entries().size(), 3u);
    for (int i = 0; i < 3; ++i) {
        // Gives levels 31, 71 and 111 for the cave, and 50, 90 and 130 for the lilies.
        EXPECT_EQ(tables.GetGreedyCave().entries()[i]->Level(), 31 + 40 * i);
        EXPECT_NE(tables.GetDropByID(tables.GetGreedyCave().entries()[i]->Reward()), nullptr);
        EXPECT_EQ(tables.GetSaveLily().entries()[i]->Level(), 50 + 40 * i);
        EXPECT_NE(tables.GetDropByID(tables.GetSaveLily().entries()[i]->Reward()), nullptr);
    }
}

// Every key of every nested object in the writer's order, as a flat list.
void KeyOrder(const nlohmann::ordered_json& json, std::vector<std::string>& out,
              const std::string& path = "") {
    // A key is listed before the keys inside it. For {"a": {"b": 1}, "c": [{"d": 2}]} the list is
    // /a, /a/b, /c, /c/0/d.
    if (json.is_object()) {
        for (auto it = json.begin(); it != json.end(); ++it) {
            out.push_back(path + "/" + it.key());
            KeyOrder(it.value(), out, path + "/" + it.key());
        }
    } else if (json.is_array()) {
        // An index appears only in the paths of keys below it, so an array of plain values adds
        // nothing to the list.
        for (std::size_t i = 0; i < json.size(); ++i) KeyOrder(json[i], out, path + "/" + std::to_string(i));
    }
}

// Two checks complete each other: reading back what was written shows that the writer keeps what
// the reader took in, and the key lists show that the file holds no key the writer lacks, misses
// none and has them in the same order.
TEST_F(Match3ModelContent, ShippedLevelsReadBackEqualWithKeysInRecordOrder) {
    int files = 0, multiPage = 0;
    // The iterator promises no order, so nothing here may depend on which file comes first. Any
    // stray entry in the folder also counts towards the 150 below.
    for (const auto& entry : fs::directory_iterator(kSource / "assets/levels")) {
        SCOPED_TRACE(entry.path().filename().string());
        std::string text = ReadText(entry.path());
        auto pages = QEraseMapData::PagesFromJsonText(text, entry.path().filename().string());
        // ordered_json keeps keys as the file has them. Plain nlohmann::json would sort them and
        // hide a changed order.
        auto json = nlohmann::ordered_json::parse(text);
        // A file holds either one record or an array of them. The sizes must agree before the loop
        // uses the page number as an index into the array.
        ASSERT_EQ(json.is_array() ? json.size() : 1u, pages.size());
        for (std::size_t i = 0; i < pages.size(); ++i) {
            const QEraseMapData& record = pages[i];
            EXPECT_EQ(record.version, 5);
            EXPECT_EQ(QEraseMapData::FromJsonText(record.ToJsonText()), record);
            std::vector<std::string> fileKeys, writtenKeys;
            KeyOrder(json.is_array() ? json[i] : json, fileKeys);
            KeyOrder(record.ToJson(), writtenKeys);
            EXPECT_EQ(fileKeys, writtenKeys);
            // Boosters brought into the level, a continue's and the win-streak gift need cells to land on.
            EXPECT_GT(record.itemBoosterConfig.normal, 0) << "page " << i + 1;
        }
        multiPage += pages.size() > 1;
        ++files;
    }
    EXPECT_EQ(files, 150);
    EXPECT_GE(multiPage, 3);
}

// One broken level per fault the checker must name; each gives a fault and never a crash.
TEST_F(Match3ModelContent, CheckerNamesTheFaultOfEachBrokenFixture) {
    // Each pair is a fixture's file stem and a piece of the message expected for it. The match is
    // by substring, so rewording a message in the checker means changing it here as well.
    const std::vector<std::pair<const char*, const char*>> cases{
        {"unknown_name", "\"NORMAL_Z\" is not an element name"},
        {"wrong_case_name", "\"Normal_A\" is not an element name"},
        {"name_without_row", "RANDOM has no m3_element row"},
        {"short_layer", "layer OBJECT holds 24 names"},
        {"duplicate_generator", "generator <2,4> is listed twice"},
        {"duplicate_button_index", "button index 1 is listed twice"},
        {"duplicate_wormhole_exit", "wormhole exit <4,1> is listed twice"},
        {"wormhole_cycle", "cycle"},
        {"missing_creator", "names creator 3"},
        {"gift_box_without_creator", "gift boxes need a magicBoxCreator"},
        {"width_0", "board size 0 x 5"},
        {"width_10000", "board size 10000 x 5"},
    };
    for (const auto& [name, fault] : cases) {
        SCOPED_TRACE(name);
        std::string file = std::string(name) + ".json";
        auto faults =
            LevelChecker::CheckText(ReadText(kSource / "tests/game/match3/fixtures/broken" / file), file, {});
        // Stops the test here on an empty list, since front() below needs at least one fault.
        ASSERT_FALSE(faults.empty());
        bool named = false;
        // One broken spot can lead to several faults, so the expected one may stand anywhere in
        // the list.
        for (const auto& text : faults) named = named || text.find(fault) != std::string::npos;
        EXPECT_TRUE(named) << faults.front();
    }
}

// Faulty copies of a shipped level: a gap that a default would fill silently, a misspelt key at
// the top or deep inside, or no target at all is named; the level itself passes.
TEST_F(Match3ModelContent, CheckerRefusesMissingAndMisspeltKeysAndLevelsWithoutTargets) {
    const auto level = nlohmann::ordered_json::parse(ReadText(kSource / "assets/levels/1.json"));
    LevelChecker::Options options;
    options.seeds = 2;
    // Comparing with an empty list, where empty() would do, makes a failure print the faults
    // themselves.
    EXPECT_EQ(LevelChecker::CheckText(level.dump(), "1.json", options), std::vector<std::string>{});
    // Each case edits the parsed JSON and not a record, since a misspelt or absent key can only be
    // expressed there. A missing key and a null one are separate cases with separate messages.
    const std::vector<std::pair<std::function<void(nlohmann::ordered_json&)>, const char*>> cases{
        {[](auto& d) { d.erase("width"); }, "width: missing"},
        {[](auto& d) { d.erase("limit"); }, "limit: missing"},
        {[](auto& d) { d.erase("genPositions"); }, "genPositions: missing"},
        {[](auto& d) { d["width"] = nullptr; }, "width: null"},
        {[](auto& d) { d["limit"] = nullptr; }, "limit: null"},
        {[](auto& d) { d["genPositions"] = nullptr; }, "genPositions: null"},
        {[](auto& d) { d.erase("targets"); }, "targets: missing"},
        {[](auto& d) { d["targets"] = nlohmann::ordered_json::array(); },
         "targets: a level has 1 to 3 targets, this one 0"},
        {[](auto& d) { d["widht"] = 9; }, "widht: unknown key"},
        {[](auto& d) { d["targets"][0]["cuont"] = 3; }, "targets[0].cuont: unknown key"},
        {[](auto& d) { d["creators"][0]["elements"][0]["w"] = 3; }, "creators[0].elements[0].w: unknown key"},
        {[](auto& d) {
             // nlohmann turns a brace list of pairs that begin with a string into an object, so
             // this adds one with an empty "elements" array and a "type" key.
             d["magicBoxCreator"] = {{"elements", nlohmann::ordered_json::array()}, {"type", 0}};
         },
         "magicBoxCreator.type: unknown key"},
    };
    for (const auto& [edit, fault] : cases) {
        SCOPED_TRACE(fault);
        // A fresh copy for each case keeps one edit from adding its fault to the next.
        auto copy = level;
        edit(copy);
        auto faults = LevelChecker::CheckText(copy.dump(), "1.json", options);
        bool named = false;
        for (const auto& text : faults) named = named || text.find(fault) != std::string::npos;
        EXPECT_TRUE(named) << (faults.empty() ? "no fault" : faults.front());
    }
}

// Faults that only show once the board is built or its data compared: a ready match of fixed
// pieces, a target the board cannot pay, a parameter the kind needs, names on the wrong layer, a
// creator that lists a name twice, a bonus level without coins.
TEST_F(Match3ModelContent, CheckerRejectsBoardsThatCannotBePlayedFairly) {
    // Builds a small board that passes: 5 x 5 cells of RANDOM, hence 25 names, one creator with
    // four equally likely pieces, a generator on each cell of row 4 that uses creator 0, and one
    // target.
    auto base = [] {
        QEraseMapData data;
        data.width = 5;
        data.height = 5;
        data.layers.push_back({"OBJECT", std::vector<std::string>(25, "RANDOM"), {}});
        data.creators.push_back(
            {{{"NORMAL_A", 10}, {"NORMAL_B", 10}, {"NORMAL_D", 10}, {"NORMAL_E", 10}}, 0});
        for (int x = 0; x < 5; ++x) data.genPositions.emplace_back(x, 4, 0);
        data.targets.push_back({"NORMAL_A", 10, false});
        return data;
    };
    LevelChecker::Options options;
    options.seeds = 3;
    // The unedited board has to pass first, so that a fault found below can be put down to the
    // case's own edit.
    EXPECT_TRUE(LevelChecker::CheckRecord(base(), options).empty());

    struct Case {
        const char* fault;
        std::function<void(QEraseMapData&)> edit;
    };
    const std::vector<Case> cases{
        {"a ready match at",
         [](QEraseMapData& d) {
             // Names 0 to 2 are neighbours in one line, which makes three fixed equal pieces.
             for (int x = 0; x < 3; ++x) d.layers[0].elements[x] = "NORMAL_A";
         }},
        {"target STONE asks for 3, the board holds 1",
         [](QEraseMapData& d) {
             // This is the only stone: the other cells are RANDOM and the creator lists none, so
             // the count stays at 1 against the 3 asked for.
             d.layers[0].elements[12] = "STONE_L1";
             d.targets.push_back({"STONE", 3, false});
         }},
        {"a coloured crate needs a colour",
         [](QEraseMapData& d) {
             // The new layer goes in at the front, so layers[0] below means WOOD and OBJECT has
             // moved to index 1. The empty third member leaves the crate without a colour.
             d.layers.insert(d.layers.begin(), {"WOOD", std::vector<std::string>(25, "NULL"), {}});
             d.layers[0].elements[6] = "COLOR_WOOD1";
         }},
        {"ICE_1 sits on layer ICE", [](QEraseMapData& d) { d.layers[0].elements[6] = "ICE_1"; }},
        {"creator 0: NORMAL_B is listed twice",
         [](QEraseMapData& d) {
             // The weight differs from the first entry's, 3 against 10, and the name still counts
             // as a duplicate.
             d.creators[0].elements.push_back({"NORMAL_B", 3});
         }},
        {"RANDOM belongs in OBJECT",
         [](QEraseMapData& d) {
             d.layers.insert(d.layers.begin(), {"ICE", std::vector<std::string>(25, "NULL"), {}});
             d.layers[0].elements[3] = "RANDOM";
         }},
        {"a bonus level needs a COIN target", [](QEraseMapData&) {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fault);
        QEraseMapData data = base();
        c.edit(data);
        LevelChecker::Options o = options;
        // The bonus case leaves the board alone and differs only in this option, which is switched
        // on by the word "bonus" in the fault text. A new case with that word in its text gets the
        // option too. Setting it on a copy keeps it from the cases that follow.
        o.bonus = std::string_view(c.fault).find("bonus") != std::string_view::npos;
        auto faults = LevelChecker::CheckRecord(data, o);
        bool named = false;
        for (const auto& text : faults) named = named || text.find(c.fault) != std::string::npos;
        EXPECT_TRUE(named) << (faults.empty() ? "no fault" : faults.front());
    }
}

}  // namespace
