// The table registry: registration order, the start-up tasks, missing and broken tables, the string
// table's language switch, and the generated shape the readers depend on.
#include "LogCapture.h"
#include "game/config/QM3TableNames.h"
#include "game/config/QTableManager.h"
#include "game/config/tables/QTableFriends.h"
#include "game/config/tables/QTableFriendsProperty.h"
#include "game/config/tables/QTableLevelGoal.h"
#include "game/config/tables/QTableMonster.h"
#include "game/config/tables/QTableSkill.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <map>
#include <string>

namespace {

// A registry whose texts come from a map of asset name to text.
struct Fixture {
    std::map<std::string, std::string> assets;
    std::string lang = "EN";
    std::vector<std::string> asked;
    QTableManager manager;
    Fixture() {
        manager.SetSources({[this](std::string_view name) -> std::optional<std::string> {
                                asked.emplace_back(name);
                                auto found = assets.find(std::string(name));
                                if (found == assets.end()) return std::nullopt;
                                return found->second;
                            },
                            [this] { return lang; }});
    }
};

// A queue that runs one task at a time, as start-up does, and counts Done calls.
struct FakeQueue {
    std::deque<std::function<void()>> tasks;
    std::vector<std::string> names;
    int doneCount = 0;
    QTableManager::StartupQueue Queue() {
        return {[this](int weight, std::string name, std::function<void()> task) {
                    EXPECT_EQ(weight, 1);
                    names.push_back(std::move(name));
                    tasks.push_back(std::move(task));
                },
                [this] { ++doneCount; }};
    }
    void RunAll() {
        while (!tasks.empty()) {
            auto task = std::move(tasks.front());
            tasks.pop_front();
            task();
        }
    }
};

TEST(TableManager, RegistersTheThirtyFiveTablesInOrderWithTheirColumnCounts) {
    const std::vector<std::pair<std::string, int>> expected = {
        {"ad_config", 7},        {"ads_video", 11},  {"audio", 7},        {"daily_bonus", 5},
        {"daily_task", 8},       {"event", 12},      {"event_davi_shop", 4}, {"mini_garden", 6},
        {"tournament", 3},       {"robot", 8},       {"endless_treasure", 5}, {"candy_gift", 7},
        {"game_config", 30},     {"pop_dialog", 6},  {"string", 2},       {"notification", 5},
        {"story", 10},           {"level", 7},       {"player_name", 14}, {"super_sale", 9},
        {"iap_store", 15},       {"item", 7},        {"drop", 7},         {"drop_group", 7},
        {"m3_booster", 8},       {"m3_goal", 5},     {"m3_element", 24},  {"m3_swap", 19},
        {"m3_msg", 36},          {"m3_encourage", 4}, {"time_price", 6},  {"player_avatar", 7},
        {"backgrounds", 9},      {"greedy_cave", 4}, {"save_lily", 4},
    };
    QTableManager manager;
    ASSERT_EQ(manager.Tables().size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(manager.Tables()[i].key, expected[i].first);
        EXPECT_EQ(manager.Tables()[i].table->ColumnCount(), expected[i].second) << expected[i].first;
        EXPECT_EQ(manager.Tables()[i].table->RowCount(), 0);
    }
    EXPECT_EQ(&manager.GetLevel(), manager.FindTable("level"));
    EXPECT_EQ(QTableString::TAB_FILE_DATA, "");
    EXPECT_EQ(QTableAdConfig::GetInstanceFile(), "ad_config.txt");
}

TEST(TableManager, UnregisteredTablesKeepTheirShape) {
    EXPECT_EQ(QTableFriends::MAX_RECORD, 16);
    EXPECT_EQ(QTableFriends::KEY_TEMPLATE, "template");
    EXPECT_EQ(QTableFriendsProperty::MAX_RECORD, 27);
    EXPECT_EQ(QTableSkill::MAX_RECORD, 7);
    EXPECT_EQ(QTableMonster::MAX_RECORD, 6);
    EXPECT_EQ(QTableLevelGoal::MAX_RECORD, 5);
    QTableManager manager;
    EXPECT_EQ(manager.FindTable("friends"), nullptr);
    EXPECT_EQ(manager.FindTable("level_goal"), nullptr);
}

TEST(TableManager, StartupTasksSkipTheStringTableIgnoringCaseAndReportDoneEvenWhenATableIsMissing) {
    LogCapture log;
    Fixture fixture;
    fixture.assets["level"] = R"([{"id": 1, "level_file": "level_0001", "win_rate": "0.6"}])";
    FakeQueue queue;
    fixture.manager.AddLoadTableTasks("STRING", queue.Queue());
    EXPECT_EQ(queue.tasks.size(), 34u);
    ASSERT_EQ(queue.names.size(), 34u);
    EXPECT_EQ(queue.names.front(), "ad_config");
    EXPECT_EQ(std::count(queue.names.begin(), queue.names.end(), "string"), 0);
    queue.RunAll();
    EXPECT_EQ(queue.doneCount, 34);
    ASSERT_EQ(fixture.asked.size(), 34u);
    EXPECT_EQ(fixture.asked.front(), "ad_config");
    EXPECT_EQ(fixture.asked.back(), "save_lily");
    EXPECT_EQ(std::count(fixture.asked.begin(), fixture.asked.end(), "string_en"), 0);
    EXPECT_EQ(log.CountExact("Table not found: event"), 1);
    EXPECT_EQ(log.CountExact("Table not found: event_davi_shop"), 1);
    EXPECT_EQ(log.CountExact("Table not found: level"), 0);
    ASSERT_TRUE(fixture.manager.GetLevelByID(1));
    EXPECT_EQ(fixture.manager.GetLevelByID(1)->LevelFile(), "level_0001");
}

TEST(TableManager, ABrokenTableStillReportsDoneAndTheLogNamesTableAndRow) {
    LogCapture log;
    Fixture fixture;
    fixture.assets["item"] = R"([{"id": 1, "type": "COIN"}, {"id": 1, "type": "GEM"}])";
    fixture.assets["m3_goal"] = R"([{"id": "FOAM", "scale": 1, "rotate": "0"}])";
    FakeQueue queue;
    fixture.manager.AddLoadTableTasks("string", queue.Queue());
    queue.RunAll();
    EXPECT_EQ(queue.doneCount, 34);
    EXPECT_EQ(log.Count("Table item failed to load: row 2 (line 1): repeated id 1"), 1);
    EXPECT_EQ(log.Count("Table m3_goal failed to load: row 1"), 1);
    EXPECT_EQ(fixture.manager.GetItem().entries().size(), 1u);
    EXPECT_EQ(fixture.manager.GetM3Goal().entries().size(), 0u);
}

TEST(TableManager, LoadOneTableIgnoresUnknownKeysAndNamesTheKeyWhenAnAssetIsMissing) {
    LogCapture log;
    Fixture fixture;
    fixture.manager.LoadOneTable("no_such_table");
    EXPECT_TRUE(fixture.asked.empty());
    EXPECT_TRUE(log.entries.empty());
    fixture.lang = "CHS";
    fixture.manager.LoadOneTable("string");
    ASSERT_EQ(fixture.asked.size(), 1u);
    EXPECT_EQ(fixture.asked[0], "string_chs");
    EXPECT_EQ(log.Count("Table not found: string"), 1);
}

TEST(TableManager, ALanguageSwitchToAMissingStringTableKeepsTheOldTexts) {
    LogCapture log;
    Fixture fixture;
    fixture.assets["string_en"] = R"([{"id": "TID_OK", "value": "OK"}])";
    fixture.assets["string_de"] = R"([{"id": "TID_OK", "value": "Gut"}])";
    fixture.manager.LoadOneTable("string");
    fixture.lang = "DE";
    fixture.manager.LoadStringTable();
    EXPECT_EQ(fixture.manager.GetStringByID("TID_OK")->Value(), "Gut");
    fixture.lang = "TH";
    fixture.manager.LoadStringTable();
    EXPECT_EQ(fixture.manager.GetStringByID("TID_OK")->Value(), "Gut");
    EXPECT_EQ(log.Count("Table not found"), 0);
}

TEST(TableManager, EditorLoadGoesOnPastMissingTables) {
    LogCapture log;
    QTableManager manager;
    manager.LoadTables([](std::string_view name) -> std::optional<std::string> {
        if (name == "save_lily") return R"([{"id": 1, "level": 30, "reward": 7}])";
        return std::nullopt;
    });
    EXPECT_EQ(log.Count("Table not found: "), 34);
    EXPECT_EQ(manager.GetSaveLilyByID(1)->Reward(), 7);
}

TEST(TableManager, MessageAndSwapColumnsByKindName) {
    EXPECT_EQ(QM3TableNames::GetMsgEnumByString("Line_Erase"), 14);
    EXPECT_EQ(QM3TableNames::GetMsgEnumByString("line_erase"), 14);
    EXPECT_EQ(QM3TableNames::GetMsgEnumByString("three"), 2);
    EXPECT_EQ(QM3TableNames::GetMsgEnumByString("create_honey"), 35);
    EXPECT_EQ(QM3TableNames::GetSwapEnumByString("coin"), 18);
    EXPECT_EQ(QM3TableNames::GetSwapEnumByString("empty"), 1);
    EXPECT_THROW(QM3TableNames::GetMsgEnumByString("no_such_kind"), std::out_of_range);
    EXPECT_THROW(QM3TableNames::GetSwapEnumByString("jelly"), std::out_of_range);
    EXPECT_THROW(QM3TableNames::GetMsgEnumByString("max_record"), std::out_of_range);
}

// The player-name readers find a language's column by the code inside the _ID names; the three
// members that are no language column must never match.
TEST(TableManager, PlayerNameColumnsAreFoundByLanguageCode) {
    const auto& names = QTablePlayerName::ID_NAMES;
    for (std::size_t i = 1; i < names.size(); ++i) EXPECT_LT(names[i - 1].value, names[i].value);
    auto columnOf = [&](std::string code) {
        for (const auto& entry : names) {
            if (entry.name == "INVLAID_INDEX" || entry.name == "ID_ID" || entry.name == "MAX_RECORD") continue;
            if (entry.name.find(code) != std::string_view::npos) return entry.value;
        }
        return -1;
    };
    EXPECT_EQ(columnOf("IN"), QTablePlayerName::ID_IN_NAME);
    EXPECT_EQ(columnOf("CH"), QTablePlayerName::ID_CHS_NAME);
    EXPECT_EQ(columnOf("EN"), QTablePlayerName::ID_EN_NAME);
    EXPECT_EQ(columnOf("TH"), -1);
}

}  // namespace
