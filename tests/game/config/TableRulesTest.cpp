// The content rules between rows and tables: each rule fires on a small broken fixture, and the
// shipped data keeps them.
#include "tablegen/CheckTables.h"
#include "tablegen/TableRules.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// The path comes from a build macro, so the tests do not depend on the working directory. The last
// test checks the rows here directly, so an edit under assets can fail it without any code change.
const fs::path kAssets = fs::path(POMVALE_SOURCE_DIR) / "assets";

// A scratch assets folder with the real column lists and the given files (a bare name goes to tables/).
class RulesFixture {
public:
    explicit RulesFixture(const std::map<std::string, std::string>& files) {
        // The process id keeps test processes that run side by side apart, and the counter
        // separates fixtures within one process: in process 4711 the third fixture gets
        // pomvale_rules_4711_2.
        root_ = fs::temp_directory_path() / ("pomvale_rules_" + std::to_string(::getpid()) + "_" + std::to_string(counter_++));
        // Process ids are reused, so an aborted run could have left a folder of the same name,
        // whose old tables would add problems.
        fs::remove_all(root_);
        fs::create_directories(root_ / "assets" / "tables");
        // Without a recursive option this copies the files directly inside columns and no
        // subfolders. It creates the last folder itself but not its parents, hence the
        // create_directories call before it.
        fs::copy(kAssets / "tables" / "columns", root_ / "assets" / "tables" / "columns");
        for (const auto& [name, text] : files) {
            fs::path path = root_ / "assets" / (name.find('/') == std::string::npos ? "tables/" + name : name);
            fs::create_directories(path.parent_path());
            // The stream is a temporary that closes at the end of the statement, so the text is
            // written out before Check reads the folder.
            std::ofstream(path) << text;
        }
    }
    ~RulesFixture() { fs::remove_all(root_); }

    // Starts from an empty report on each call, so one fixture can be checked twice under
    // different settings without the first call's findings showing up in the second.
    tablegen::TableCheckReport Check(const tablegen::TableRuleSettings& settings) const {
        tablegen::TableCheckReport report;
        tablegen::CheckTableRules(root_ / "assets", settings, report);
        return report;
    }

private:
    static inline int counter_ = 0;
    fs::path root_;
};

// Turns the problems into text so that a single comparison covers wording, order and count. Notes
// are not part of the result; a test that cares about them reads report.notes.
std::vector<std::string> Formatted(const tablegen::TableCheckReport& report) {
    std::vector<std::string> out;
    for (const auto& problem : report.problems) out.push_back(problem.Format());
    return out;
}

// Levels 1..n, one per line, each with a chest on every tenth; `extra` replaces whole rows by id.
std::string Levels(int count, const std::map<int, std::string>& extra = {}) {
    std::string out = "[\n";
    for (int id = 1; id <= count; ++id) {
        if (id > 1) out += ",\n";
        // The key is the place in the file, not the id written in the row. The first case uses
        // this to swap two levels: place 3 holds id 4 and place 4 holds id 3.
        auto at = extra.find(id);
        // A replacement is used as it stands, with nothing filled in: a row for level 10 without
        // box_reward has no chest, although the generated one would carry 1010.
        out += at != extra.end() ? at->second
                                 : "{\"id\": " + std::to_string(id) + ", \"level_file\": \"" + std::to_string(id) +
                                       "\", \"box_reward\": " + (id % 10 == 0 ? "1010" : "0") + ", \"win_rate\": \"0.9\"}";
    }
    return out + "\n]";
}

// A case writes just the tables it needs. Since the list of problems is compared whole, a table
// that the case leaves out must not add a problem.
struct RuleCase {
    const char* name;
    std::map<std::string, std::string> files;
    // Each text gives path, row, column, message and source line. The row is the place in the file
    // counted from 1, not the id: avatar 9999 is reported as row 3. A problem of the whole table,
    // such as too few free avatars, has neither row nor line.
    std::vector<std::string> problems;
};

// The expected texts follow from the numbers in the rows. In the cave case a run is five levels
// long: row 1 covers levels 2 to 6 and meets bonus level 4 and save-Lily level 6; row 2 covers 5
// to 9 and so shares 5 and 6 with row 1. Drop 6001 fills three groups where five levels need five,
// while reward 0 raises no prize problem. In the avatar case ids 1, 2 and 9999 cost 0, which makes
// the 3 free avatars.
const std::vector<RuleCase> kCases = {
    {"level ids out of order, a tenth level without its chest, a rate above 1",
     {{"level.json", Levels(10, {{3, R"({"id": 4, "level_file": "4", "win_rate": "0.9"})"},
                                 {4, R"({"id": 3, "level_file": "3", "win_rate": "1.5"})"},
                                 {10, R"({"id": 10, "level_file": "10", "win_rate": "0.3"})"}})}},
     {"assets/tables/level.json:3:id: level 3 has no row: level ids run 1, 2, 3 ... without gaps (line 4)",
      "assets/tables/level.json:4:id: level ids ascend in file order; 3 comes after 4 (line 5)",
      "assets/tables/level.json:4:win_rate: a win rate is a fraction from 0 to 1 (line 5)",
      "assets/tables/level.json:10:box_reward: every tenth level carries a chest; level 10 has none (line 11)"}},
    {"a cave run over a bonus and a save-Lily level, overlapping another, with a prize of three groups",
     {{"level.json", Levels(12, {{4, R"({"id": 4, "level_file": "4_bonus", "win_rate": "0.9"})"}})},
      {"levels/6.json", R"({"mapType": 1})"},
      {"save_lily.json", R"([{"id": 1, "level": 6, "reward": 0}])"},
      {"drop.json", R"([{"id": 6001, "drop_1": 1, "drop_2": 2, "drop_3": 3}])"},
      {"greedy_cave.json", "[{\"id\": 1, \"level\": 2, \"reward\": 6001},\n {\"id\": 2, \"level\": 5, \"reward\": 0}]"}},
     {"assets/tables/greedy_cave.json:1:level: level 4 of the run is a bonus level (line 1)",
      "assets/tables/greedy_cave.json:1:level: level 6 of the run is a save-Lily level (line 1)",
      "assets/tables/greedy_cave.json:1:reward: the cave shows one prize per level of its run: drop 6001 has 3 groups, not 5 (line 1)",
      "assets/tables/greedy_cave.json:2:level: the run overlaps the run of row 1, which wins on the levels they share (line 2)",
      "assets/tables/greedy_cave.json:2:level: level 6 of the run is a save-Lily level (line 2)"}},
    {"save-Lily on level 1 and on a level whose map is not of the save-Lily type",
     {{"level.json", Levels(3)},
      {"levels/2.json", R"({"mapType": 0})"},
      {"save_lily.json", "[{\"id\": 1, \"level\": 1, \"reward\": 0},\n {\"id\": 2, \"level\": 2, \"reward\": 0}]"}},
     {"assets/tables/save_lily.json:1:level: level 1 is never a save-Lily level: winning it opens no reward and grants nothing (line 1)",
      "assets/tables/save_lily.json:2:level: level file 2.json has map type 0; a save-Lily level has map type SaveLily (1) (line 2)"}},
    {"candy-gift boosters that name no element",
     {{"candy_gift.json", R"([{"id": 1, "win_times": 1, "reward_1": "line_h", "reward_2": "_null", "reward_3": " ", "reward_4": "rocket"}])"}},
     {"assets/tables/candy_gift.json:1:reward_4: \"rocket\" is no element name; write an element name or _null (line 1)"}},
    {"story triggers in the wrong case or of no kind",
     {{"story.json", R"([{"id": 1, "type": "level"}, {"id": 2, "type": "Level"}, {"id": 3, "type": "chapter"}])"}},
     {"assets/tables/story.json:2:type: the trigger is compared with case: write \"level\" (line 1)",
      "assets/tables/story.json:3:type: \"chapter\" is no story trigger (beginning, level, home, story or debug) (line 1)"}},
    {"avatar 9999, too few free avatars, and pieces that make no jigsaw",
     {{"player_avatar.json", R"([{"id": 1, "price": 0}, {"id": 2, "price": 0, "fragment": 0}, {"id": 9999, "price": 0},
                                 {"id": 4, "price": 300, "fragment": 24}, {"id": 5, "price": 300, "fragment": 30}])"},
      {"backgrounds.json", R"([{"id": 1, "fragment": 35}, {"id": 2, "fragment": 36}])"}},
     {"assets/tables/player_avatar.json:3:id: avatar 9999 stands for the social-network picture and is never a row (line 1)",
      "assets/tables/player_avatar.json:5:fragment: 30 pieces make no jigsaw; the puzzle board cuts 24, 35 or 54 (line 2)",
      "assets/tables/player_avatar.json:price: 3 free avatars (price 0); a new player draws from 6 or more",
      "assets/tables/backgrounds.json:2:fragment: 36 pieces make no jigsaw; the puzzle board cuts 24, 35 or 54 (line 1)"}},
    {"a pop-up queue ended twice, and ending rows without a closing clip or a dialog",
     {{"pop_dialog.json", R"([{"id": 1, "condition": "m3_pass", "event": "rate", "eat": 1, "order": 1},
                              {"id": 2, "condition": "m3_pass", "event": "remove_ad", "eat": 1, "order": 2},
                              {"id": 3, "condition": "game_start", "event": "event_score", "eat": 1, "order": 1}])"},
      {"otherui/main_rate_a_dialog/Main_Rate_A_Dialog.prefab.yaml", "name: Main_Rate_A_Dialog\ncomponents:\n  QRate: {closeAnim: \"common:popup_close\"}\n"},
      {"otherui/main_remove_ad_dialog/Main_Remove_Ad_Dialog.prefab.yaml", "name: Main_Remove_Ad_Dialog\n"}},
     {"assets/tables/pop_dialog.json:2:eat: a second row that ends the m3_pass queue; one is reached at most (line 2)",
      "assets/tables/pop_dialog.json:2:eat: remove_ad ends its queue when its closing clip ends, and Main_Remove_Ad_Dialog has no closeAnim (line 2)",
      "assets/tables/pop_dialog.json:3:eat: event_score shows no dialog, so it cannot end its queue (line 3)"}},
    {"a daily-bonus day and a garden flower without a default-group row",
     {{"daily_bonus.json", R"([{"id": 1, "day": 1, "ab_group": 1}, {"id": 2, "day": 1, "ab_group": 11}, {"id": 3, "day": 2, "ab_group": 11}])"},
      {"mini_garden.json", R"([{"id": 1, "reward_id": 1, "ab_group": 12}])"}},
     {"assets/tables/daily_bonus.json:3:ab_group: day 2 has no row for the default A/B group 1, which players of other groups fall back to (line 1)",
      "assets/tables/mini_garden.json:1:ab_group: reward_id 1 has no row for the default A/B group 1, which players of other groups fall back to (line 1)"}},
};

TEST(TableRules, EachRuleNamesFileRowAndColumn) {
    for (const auto& ruleCase : kCases) {
        SCOPED_TRACE(ruleCase.name);
        RulesFixture fixture(ruleCase.files);
        // The default settings expect 150 levels, so the whole-game level rules do not fire on
        // these short tables.
        EXPECT_EQ(Formatted(fixture.Check({})), ruleCase.problems);
    }
}

// Levels 5, 6 and 7 have a win rate of 0.4 or less, and level 10 misses it with 0.41. Level 6 is a
// bonus level and level 7 a save-Lily level, so level 5 alone counts towards master mode. Chest
// 101 on level 10 satisfies the every-tenth-level rule but lies outside 1000 to 1999.
TEST(TableRules, WholeGameLevelRulesApplyOnceTheTableIsComplete) {
    // Ten levels, of which two would be master-mode levels: one bonus and one save-Lily level do not count.
    RulesFixture fixture(std::map<std::string, std::string>{{"level.json", Levels(10, {{5, R"({"id": 5, "level_file": "5", "win_rate": "0.4"})"},
                                                     {6, R"({"id": 6, "level_file": "6_bonus", "win_rate": "0.3"})"},
                                                     {7, R"({"id": 7, "level_file": "7", "win_rate": "0.35"})"},
                                                     {10, R"({"id": 10, "level_file": "10", "box_reward": 101, "win_rate": "0.41"})"}})},
                          {"levels/7.json", R"({"mapType": 1})"},
                          {"save_lily.json", R"([{"id": 1, "level": 7, "reward": 0}])"}});
    tablegen::TableRuleSettings settings;
    // One level more than the table has, so both shortcomings are held back and a single note
    // stands in for them.
    settings.finalLevelCount = 11;
    auto report = fixture.Check(settings);
    EXPECT_TRUE(report.problems.empty());
    ASSERT_EQ(report.notes.size(), 1u);
    EXPECT_EQ(report.notes[0], "level: 10 of 11 levels; the whole-game rules (12 master-mode levels, chests in 1000-1999) wait for the rest");

    settings.finalLevelCount = 10;
    EXPECT_EQ(Formatted(fixture.Check(settings)),
              (std::vector<std::string>{
                  "assets/tables/level.json:win_rate: 1 master-mode levels (win rate at most 0.4, neither bonus nor save-Lily); master mode needs 12 or more",
                  "assets/tables/level.json:10:box_reward: a level chest names a chest drop, 1000 to 1999 (line 11)"}));
}

// The cave row runs over levels 2 to 6 and the table ends at 3, so level 4 is the first one
// missing and the one named. Drop 6001 has five groups, so the prize rule has nothing to add.
TEST(TableRules, SideModeLevelsPastTheLastLevelAreNotedNotFailed) {
    RulesFixture fixture(std::map<std::string, std::string>{{"level.json", Levels(3)},
                          {"drop.json", R"([{"id": 6001, "drop_1": 1, "drop_2": 2, "drop_3": 3, "drop_4": 4, "drop_5": 5}])"},
                          {"greedy_cave.json", R"([{"id": 1, "level": 2, "reward": 6001}])"},
                          {"save_lily.json", R"([{"id": 1, "level": 9, "reward": 0}])"}});
    auto report = fixture.Check({});
    EXPECT_TRUE(report.problems.empty());
    EXPECT_EQ(report.notes, (std::vector<std::string>{
                                "level: 3 of 150 levels; the whole-game rules (12 master-mode levels, chests in 1000-1999) wait for the rest",
                                "greedy_cave row 1: level 4 lies past the last level (3); checked once the level table reaches it",
                                "save_lily row 1: level 9 lies past the last level (3); checked once the level table reaches it"}));
}

TEST(TableRules, BoostersUnlockOnTheirTutorials) {
    RulesFixture fixture(std::map<std::string, std::string>{{"m3_booster.json", "[{\"id\": \"in_arrow\", \"unlock_level\": 14},\n"
                                              " {\"id\": \"in_cannon\", \"unlock_level\": 10},\n"
                                              " {\"id\": \"pre_line_erase\", \"unlock_level\": 8}]"}});
    tablegen::TableRuleSettings settings;
    settings.boosterTutorials = tablegen::BoosterTutorials{{"in_arrow", 14}, {"in_cannon", 81}};
    EXPECT_EQ(Formatted(fixture.Check(settings)),
              (std::vector<std::string>{
                  "assets/tables/m3_booster.json:2:unlock_level: booster in_cannon unlocks at level 10, but its tutorial is on level 81 (line 2)",
                  "assets/tables/m3_booster.json:3:unlock_level: no tutorial introduces booster pre_line_erase (line 3)"}));
}

// The shipped rows keep every content rule.
TEST(TableRules, ShippedRowsKeepTheRules) {
    tablegen::TableCheckReport report;
    tablegen::CheckTableRules(kAssets, {}, report);
    // Each problem becomes a failure of its own, so one run lists the broken rows together. Notes
    // are ignored: a level table still short of its final count does not fail here.
    for (const auto& problem : report.problems) ADD_FAILURE() << problem.Format();
}

}  // namespace
