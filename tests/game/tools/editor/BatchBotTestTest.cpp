/*
 * Runs the batch test of levels against a fake bot and against real folders. The RunLevel tests
 * hand over two functions, one that finds a level's text by name and one that plays the parsed
 * record, so neither files nor a real match are needed. They check which levels of the range are
 * played, skipped or listed as lost, and when the report may say that all passed. The remaining
 * tests use temporary folders for resolving the level folder, reading levels and writing the
 * report, and remove them at the end.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "base/Files.h"
#include "base/Preferences.h"
#include "game/match3/model/QEraseMapData.h"
#include "game/tools/editor/QEditorBatchTest.h"

namespace {

// Level texts by file name; what the fake bot makes of a level depends on its limit alone.
std::string LevelText(const char* mode, int limit) {
    // The mode is written as a number, 1 for "TIME" and 0 for any other text. The string_view
    // makes this a comparison of the characters, not of two pointers.
    const char* number = std::string_view(mode) == "TIME" ? "1" : "0";
    return std::string(R"({"width": 3, "height": 3, "mode": )") + number + R"(, "limit": )" +
           std::to_string(limit) + "}";
}

// The returned function holds its own copy of the map, so it stays valid after a temporary
// argument is gone. A name without an entry gives nullopt, which stands for a level file that does
// not exist.
QEditorBatchTest::FindLevel From(const std::map<std::string, std::string>& files) {
    return [files](const std::string& name) -> std::optional<std::string> {
        auto it = files.find(name);
        if (it == files.end()) return std::nullopt;
        return it->second;
    };
}

TEST(BatchBotTest, PlaysMoveLevelsWithExtraMovesAndListsTheLost) {
    // With the range 1 to 3, the levels 1, 1_1 and 2 are played, 1_2 is skipped as timed, 3 has no
    // file and 4 lies beyond the end.
    std::map<std::string, std::string> files{{"1", LevelText("MOVE", 20)},
                                             {"1_1", LevelText("MOVE", 5)},
                                             {"1_2", LevelText("TIME", 60)},
                                             {"2", LevelText("MOVE", 3)},
                                             {"4", LevelText("MOVE", 20)}};
    std::vector<std::pair<int, int>> limits;  // limit seen per play
    QEditorBatchTest batch;
    batch.currentLevel = 1;
    batch.endLevel = 3;
    // The extra moves are added before the bot sees the record: limits of 20 and 5 arrive as 120
    // and 105.
    batch.addMoveCount = 100;
    auto result = batch.RunLevel(From(files), [&](const QEraseMapData& record) {
        limits.emplace_back(static_cast<int>(limits.size()), record.limit);
        // Lost when the file's own limit was below 10: 1_1 and 2.
        return QEditorBatchTest::LevelRun{record.limit >= 110, record.limit - 100, false};
    });
    EXPECT_EQ(result.played, 3);
    ASSERT_EQ(limits.size(), 3u);
    EXPECT_EQ(limits[0].second, 120);
    EXPECT_EQ(limits[1].second, 105);
    EXPECT_EQ(result.skippedTime, std::vector<std::string>{"1_2"});
    EXPECT_EQ(result.report, "fileName: 1_1 shuffCount5\nfileName: 2 shuffCount3\n");
    EXPECT_FALSE(result.allPass);
    EXPECT_EQ(batch.currentLevel, 3) << "left on the last level of the range; level 4 is outside it";
}

TEST(BatchBotTest, AllPassNeedsAPlayedLevel) {
    // A pass needs at least one level played and none lost; a run that plays nothing leaves the
    // report empty.
    struct Case {
        std::map<std::string, std::string> files;
        bool allPass;
        std::string report;
    };
    const Case cases[] = {
        {{{"1", LevelText("MOVE", 20)}, {"2", LevelText("MOVE", 20)}}, true, "all pass"},
        {{}, false, ""},                                                              // no level file at all
        {{{"1", LevelText("TIME", 60)}}, false, ""},                                  // only a timed level
        {{{"1", "{\"limit\": \"many\"}"}, {"2", LevelText("MOVE", 20)}}, false, ""},  // unreadable: stops
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.files.size());
        QEditorBatchTest batch;
        // Level 2 would be won in the last case, so its missing pass shows that the run ended at
        // the unreadable level 1.
        batch.endLevel = 2;
        auto result = batch.RunLevel(From(c.files), [](const QEraseMapData&) {
            return QEditorBatchTest::LevelRun{true, 0, false};
        });
        EXPECT_EQ(result.allPass, c.allPass);
        EXPECT_EQ(result.report, c.report);
    }
}

TEST(BatchBotTest, AStoredLevelFilePathStandsForItsFolder) {
    // A path that names a .json file is cut back to its parent, while a path without that ending
    // is kept.
    EXPECT_EQ(QEditorBatchTest::LevelFolder("/data/Levels/12.json"), std::filesystem::path("/data/Levels"));
    EXPECT_EQ(QEditorBatchTest::LevelFolder("/data/Levels"), std::filesystem::path("/data/Levels"));

    auto folder = std::filesystem::temp_directory_path() / "pomvale_batch_folder_test";
    // Leftovers of an earlier run that broke off are removed before the folders are made.
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder / "Levels.v2");
    EXPECT_EQ(QEditorBatchTest::LevelFolder(folder / "Levels.v2"), folder / "Levels.v2")
        << "a folder with a dot";

    base::Preferences::SetDataFolder(folder);
    // With no path stored yet, the level folder is a fixed place below the data folder.
    EXPECT_EQ(QEditorBatchTest::StoredLevelFolder(), folder / "Arts" / "GameBundle" / "Levels");
    // The stored file 7.json is never created; its path alone is enough to find the folder.
    base::Preferences::Shared().SetString("LEVEL_PATHS", (folder / "Levels.v2" / "7.json").string());
    EXPECT_EQ(QEditorBatchTest::StoredLevelFolder(), folder / "Levels.v2");
    std::filesystem::remove_all(folder);
}

TEST(BatchBotTest, FolderLevelsAndTheReportFile) {
    auto folder = std::filesystem::temp_directory_path() / "pomvale_batch_test";
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder / "Levels");
    base::WriteAtomically(folder / "Levels" / "3.json", LevelText("MOVE", 9));
    auto find = QEditorBatchTest::FolderLevels(folder / "Levels");
    // Levels are looked up by name without the extension, so "3" finds 3.json.
    EXPECT_TRUE(find("3").has_value());
    EXPECT_FALSE(find("4").has_value());
    QEditorBatchTest::Result result;
    result.report = "all pass";
    QEditorBatchTest::WriteReport(folder, result);
    EXPECT_EQ(base::ReadFile(folder / "temp.json").value_or(""), "all pass");
    // The report belongs in the folder passed in, not among the levels, where a later run could
    // come across it.
    EXPECT_FALSE(std::filesystem::exists(folder / "Levels" / "temp.json"));
    std::filesystem::remove_all(folder);
}

}  // namespace
