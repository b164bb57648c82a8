// The shipped data as a whole: the data check finds faults planted in a copy of it, and the
// collection's pictures are paid for by the pieces that the levels drop.
#include "LogCapture.h"
#include "game/config/QTableManager.h"
#include "game/config/tables/QTableBackgrounds.h"
#include "game/config/tables/QTableLevel.h"
#include "game/config/tables/QTablePlayerAvatar.h"
#include "game/core/utils/CommonUtilsUnlock.h"
#include "tablegen/CheckTables.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

const fs::path kAssets = fs::path(POMVALE_SOURCE_DIR) / "assets";

std::string ReadText(const fs::path& path) {
    std::stringstream text;
    text << std::ifstream(path, std::ios::binary).rdbuf();
    return text.str();
}

// Replaces the one occurrence of `from` in a file.
void Break(const fs::path& file, const std::string& from, const std::string& to) {
    std::string text = ReadText(file);
    const auto at = text.find(from);
    ASSERT_NE(at, std::string::npos) << from << " is not in " << file;
    ASSERT_EQ(text.find(from, at + 1), std::string::npos) << from << " is in " << file << " more than once";
    text.replace(at, from.size(), to);
    std::ofstream(file, std::ios::binary) << text;
}

// A copy of the shipped assets broken three ways gives exactly three problems, each at its file,
// row and column: a drop that a cave still names, a win rate written as a bare number, and the
// energy cost's key without its trailing blank (which would make every level free to play).
TEST(ShippedData, TheCheckFindsThreeFaultsPlantedInACopy) {
    const fs::path root = fs::temp_directory_path() / ("pomvale_broken_" + std::to_string(::getpid()));
    fs::remove_all(root);
    fs::create_directories(root);
    fs::copy(kAssets, root / "assets", fs::copy_options::recursive);
    const fs::path tables = root / "assets" / "tables";
    Break(tables / "drop.json", "{\"id\": 6003,", "{\"id\": 6903,");
    Break(tables / "level.json", "{\"id\": 1, \"note\": \"Tutorial: the first swap\", \"level_file\": \"1\", \"fail_count\": 3, "
                                 "\"box_reward\": 0, \"win_rate\": \"0.95\"",
          "{\"id\": 1, \"note\": \"Tutorial: the first swap\", \"level_file\": \"1\", \"fail_count\": 3, "
          "\"box_reward\": 0, \"win_rate\": 0.95");
    Break(tables / "game_config.json", "\"m3_enter_energy \"", "\"m3_enter_energy\"");

    std::vector<std::string> problems;
    for (const auto& problem : tablegen::CheckTables(root / "assets").problems) problems.push_back(problem.Format());
    fs::remove_all(root);
    EXPECT_EQ(problems,
              (std::vector<std::string>{
                  "assets/tables/game_config.json:1:m3_enter_energy: no column of table game_config has this key (check spelling and blanks) (line 2)",
                  "assets/tables/level.json:1:win_rate: column \"win_rate\" holds the bare number 0.95; floats are written as text, \"0.95\" (line 2)",
                  "assets/tables/greedy_cave.json:3:reward: 6003 names no row of table drop (line 4)"}));
}

std::string Rows(const std::string& key) { return ReadText(kAssets / "tables" / (key + ".json")); }

// The pieces that the levels drop fill the pictures in table order without a piece to spare, and
// once the level table is complete they finish at least three backgrounds and two avatars.
TEST(ShippedData, LevelPiecesPayForTheCollection) {
    QTableManager& tables = QTableManager::Instance();
    for (const char* key : {"level", "backgrounds", "player_avatar"}) tables.FindTable(key)->LoadTable(Rows(key));
    int bgCount = 0, avatarCount = 0;
    {
        LogCapture log;
        CommonUtils::CalculateUnlockCollectionCount(bgCount, avatarCount, true);
        EXPECT_EQ(log.Count("bgPiecesCount = "), 1);  // the designers' line is written
        EXPECT_EQ(log.Count("背景图碎片还缺少"), 0);
        EXPECT_EQ(log.Count("头像碎片还缺少"), 0);
    }

    const auto& levels = tables.GetLevel().entries();
    if (levels.size() < 150) GTEST_SKIP() << "the level table holds " << levels.size() << " of its 150 levels";
    // Pictures whose every piece the levels drop, counting as the reward roller fills them: in order.
    auto finished = [](int pieces, const auto& rows) {
        int count = 0;
        for (const auto& row : rows) {
            if (row->Fragment() <= 0) continue;
            if (pieces < row->Fragment()) break;
            pieces -= row->Fragment();
            ++count;
        }
        return count;
    };
    int bgPieces = 0, avatarPieces = 0;
    for (const auto& row : levels) {
        bgPieces += row->DropFragment() == 1;
        avatarPieces += row->DropFragment() == 2;
    }
    EXPECT_GE(finished(bgPieces, tables.GetBackgrounds().entries()), 3);
    EXPECT_GE(finished(avatarPieces, tables.GetPlayerAvatar().entries()), 2);
    EXPECT_GE(bgCount, 3);
}

}  // namespace
