/*
 * Checks the level tools against small fixture tables: page files, hardness and bonus marks,
 * caves, lily levels and chests. Page, hardness and bonus calls are given a level number; cave and
 * lily lookups also accept 0 for the player's own level. The chest calls take no level and work
 * from the player's finished level and claims.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "GameToolsFixture.h"
#include "base/Log.h"
#include "game/config/QTableManager.h"
#include "game/gametools/QGameTools.h"
#include "game/match3/model/QEraseMapData.h"
#include "game/playerdata/QLevelChestData.h"
#include "game/playerdata/QUserData.h"

namespace gametoolstest {
namespace {

using GameTools_Levels = GameToolsFixture;

TEST_F(GameTools_Levels, LoadLevelMapDatasReadsTheRowsLevelFileAsOnePage) {
    auto pages = QGameTools::LoadLevelMapDatas(30);
    ASSERT_EQ(pages.size(), 1u);
    ASSERT_NE(pages[0], nullptr);
    EXPECT_EQ(pages[0]->width, 4);
    EXPECT_EQ(pages[0]->height, 1);
    // Each call reads a fresh record: a page changed by one play is not the next play's.
    auto again = QGameTools::LoadLevelMapDatas(30);
    ASSERT_EQ(again.size(), 1u);
    // The first pages are still held here, so different addresses do prove different records; a
    // freed one could have had its address used again.
    EXPECT_NE(again[0].get(), pages[0].get());
}

// Both failures look alike to the caller, an empty list, so the pages must be checked before the
// first is used. The log tells them apart: a missing row is named by its level, a missing file by
// its file name.
TEST_F(GameTools_Levels, LevelWithoutRowOrFileGivesNothingAndSaysWhich) {
    EXPECT_TRUE(QGameTools::LoadLevelMapDatas(99999).empty());
    EXPECT_TRUE(log_->Contains("can't find m3 level: 99999"));
    EXPECT_TRUE(QGameTools::LoadLevelMapDatas(25).empty());  // its file is not in the bundle
    EXPECT_TRUE(log_->Contains("level_missing.json"));
}

TEST_F(GameTools_Levels, AnArrayFileGivesItsPagesInPlayOrder) {
    auto pages = QGameTools::LoadLevelMapDatas(50);
    ASSERT_EQ(pages.size(), 2u);
    EXPECT_EQ(pages[0]->width, 3);
    EXPECT_EQ(pages[0]->limit, 12);
    // Code that wants the main page must take the last entry, not the first; in a file with one
    // page the two are the same.
    EXPECT_EQ(pages[1]->width, 5);  // the main page comes last
    EXPECT_EQ(pages[1]->height, 2);
    EXPECT_EQ(pages[1]->limit, 18);
}

TEST_F(GameTools_Levels, EveryShippedLevelRowLoadsItsPages) {
    const std::filesystem::path shipped =
        std::filesystem::path(POMVALE_SOURCE_DIR) / "assets/tables/level.json";
    if (!std::filesystem::exists(shipped)) GTEST_SKIP() << "no level table is shipped yet";
    // Table and bundle are exchanged together, since the rows name the files that are then looked
    // up in "levels".
    LoadTable("level", ReadFile(shipped.string()));
    UseShippedLevels();
    const auto& rows = QTableManager::Instance().GetLevel().entries();
    // With an empty table the loop below would check nothing.
    ASSERT_FALSE(rows.empty());
    int multiPage = 0;
    for (const auto& row : rows) {
        auto pages = QGameTools::LoadLevelMapDatas(row->Id());
        // A failed EXPECT lets the loop go on, so one run names all the levels that do not load.
        EXPECT_FALSE(pages.empty()) << "level " << row->Id() << " (" << row->LevelFile() << ")";
        if (pages.size() > 1) ++multiPage;
    }
    EXPECT_GE(multiPage, 3) << "the level plan has three or more levels of several pages";
}

// Other tests here load rows with the higher ids 30 and 50, yet the answer is 25: the order of the
// rows decides, so sorting the table would change the last level.
TEST_F(GameTools_Levels, MaxLevelIsTheLastRowNotTheLargestId) { EXPECT_EQ(QGameTools::GetMaxLevel(), 25); }

TEST_F(GameTools_Levels, HardnessMarks) {
    struct Case {
        int level, hard;
    };
    // The tens tested (10, 100, 110) give 2. Of the fives, 105 gives 1 but 15 and 95 give 0, so
    // that mark is missing at the lower levels.
    for (const Case& c : {Case{10, 2}, Case{15, 0}, Case{99, 0}, Case{95, 0}, Case{100, 2}, Case{105, 1},
                          Case{110, 2}, Case{101, 0}, Case{1, 0}}) {
        EXPECT_EQ(QGameTools::GetLevelHard(c.level), c.hard) << "level " << c.level;
    }
}

TEST_F(GameTools_Levels, BonusLevelsAreThoseWhoseFileEndsInBonus) {
    EXPECT_TRUE(QGameTools::IsBonusLevel(7));
    EXPECT_FALSE(QGameTools::IsBonusLevel(1));
    EXPECT_FALSE(QGameTools::IsBonusLevel(99999));
}

TEST_F(GameTools_Levels, GreedyCaveCoversFiveLevelsAndTheFirstRowWins) {
    for (int level = 40; level <= 44; ++level) {
        auto cave = QGameTools::GetGreedyCaveCfg(level);
        ASSERT_NE(cave, nullptr) << "level " << level;
        EXPECT_EQ(cave->Id(), 1) << "level " << level;
    }
    // The first cave ends at 44, so 45 falls through to the second row, whose own levels end
    // before 47.
    EXPECT_EQ(QGameTools::GetGreedyCaveCfg(45)->Id(), 2);  // the overlapping second cave
    EXPECT_EQ(QGameTools::GetGreedyCaveCfg(47), nullptr);
    EXPECT_FALSE(QGameTools::IsGreedyCaveLevel(39));
    EXPECT_TRUE(QGameTools::IsGreedyCaveLevel(84));
    // Level 0 is the player's level.
    Player().SetLevel(82);
    ASSERT_NE(QGameTools::GetGreedyCaveCfg(0), nullptr);
    EXPECT_EQ(QGameTools::GetGreedyCaveCfg(0)->Id(), 3);
}

TEST_F(GameTools_Levels, SaveLilyLevelsInRowOrder) {
    // The list follows the table and is not sorted, which is why 55 comes before 33 and belongs to
    // the row with id 1.
    EXPECT_EQ(QGameTools::GetSaveLilyLevels(), (std::vector<int>{55, 33}));
    EXPECT_TRUE(QGameTools::IsSaveLilyLevel(33));
    EXPECT_FALSE(QGameTools::IsSaveLilyLevel(34));
    Player().SetLevel(55);
    ASSERT_NE(QGameTools::GetSaveLilyCfg(0), nullptr);
    EXPECT_EQ(QGameTools::GetSaveLilyCfg(0)->Id(), 1);
}

TEST_F(GameTools_Levels, ChestsOpenInRowOrderUntilClaimedTwice) {
    // Chests at 20, 40 and 60; the player finished 45.
    Player().SetFinishedLevel(45);
    QLevelChestData& chests = Player().levelChestData();
    chests.ClaimChest(20);
    EXPECT_EQ(QGameTools::GetCurrentChestLevel(), 20);  // opened, its video reward still due
    EXPECT_TRUE(QGameTools::HasLevelChestToOpen());
    chests.ClaimChest(20);
    EXPECT_EQ(QGameTools::GetCurrentChestLevel(), 40);
    chests.ClaimChest(40);
    chests.ClaimChest(40);
    // Two claims each have used up both chests in reach, and 0 stands for none to open.
    EXPECT_EQ(QGameTools::GetCurrentChestLevel(), 0);
    EXPECT_FALSE(QGameTools::HasLevelChestToOpen());
    EXPECT_EQ(QGameTools::GetNextChestLevel(), 60);
    // Finishing exactly the chest's level is enough to reach it. No row lies beyond 60, so the
    // next chest becomes 0.
    Player().SetFinishedLevel(60);
    EXPECT_EQ(QGameTools::GetCurrentChestLevel(), 60);
    EXPECT_EQ(QGameTools::GetNextChestLevel(), 0);
}

}  // namespace
}  // namespace gametoolstest
