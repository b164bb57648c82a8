// The game rules of level files, special levels, their start dialogs, level chests and the
// match-3 table names.

#include <stdexcept>

#include "base/Log.h"
#include "engine/assets/TextAsset.h"
#include "game/config/QM3TableNames.h"
#include "game/config/QTableManager.h"
#include "game/core/runtime/QGameRuntime.h"
#include "game/gametools/GameRulesContext.h"
#include "game/gametools/QGameTools.h"
#include "game/match3/model/QEraseMapData.h"
#include "game/playerdata/QLevelChestData.h"
#include "game/playerdata/QUserData.h"
#include "game/ui/dialogs/QUIManager.h"
#include "game/ui/resources/QNewResourceManager.h"

namespace {

using gamerules::Player;

constexpr const char* kOtherUi = "otherui";

// A missing player reads as level 0, the same number the special-level lookups below take to mean
// "the player's own level".
int PlayerLevel() {
    QUserData* player = Player();
    return player ? player->GetLevel() : 0;
}

int FinishedLevel() {
    QUserData* player = Player();
    return player ? player->GetFinishedLevel() : 0;
}

QGameDialogBase* Push(const char* dialog) { return QUIManager::Instance()->PushDialog(kOtherUi, dialog); }

}  // namespace

// Goes from the level's table row to its file name, then to the text in the bundle, then to the
// parsed pages. A missing row, a missing file and a malformed file each log an error and give an
// empty list, so a caller must take empty as "no board to start".
std::vector<std::shared_ptr<QEraseMapData>> QGameTools::LoadLevelMapDatas(int levelId) {
    auto row = QTableManager::Instance().GetLevelByID(levelId);
    if (!row) {
        base::Log::Error("can't find m3 level: " + std::to_string(levelId));
        return {};
    }
    // The table keeps the name without its extension, which is why IsBonusLevel can test the bare
    // ending of the same field.
    const std::string fileName = row->LevelFile() + ".json";
    QNewResourceManager* resources = QNewResourceManager::Instance();
    // Without a resource manager the text stays null and takes the same path as a file that isn't
    // in the bundle.
    auto text = resources ? resources->LoadFromAssetBundle<engine::TextAsset>("levels", fileName) : nullptr;
    if (!text) {
        base::Log::Error("level " + std::to_string(levelId) + ": no level file " + fileName +
                         " in bundle levels");
        return {};
    }
    // Reading the file runs each page's version fix once; a second run would drop a further monster
    // target. A file holds one page or an array of pages in play order.
    try {
        // The list is local to the try block, so a parse error drops it whole and no caller sees
        // some of the pages.
        std::vector<std::shared_ptr<QEraseMapData>> pages;
        for (auto& page : QEraseMapData::PagesFromJsonText(text->Text(), fileName))
            pages.push_back(std::make_shared<QEraseMapData>(std::move(page)));
        return pages;
    } catch (const QEraseMapDataError& fault) {
        // A broken file must not start a half-read board.
        base::Log::Error(fault.what());
        return {};
    }
}

// Reads the id of the last row, not the largest id, so the level table has to stay in ascending
// order. An empty table gives 0.
int QGameTools::GetMaxLevel() {
    const auto& rows = QTableManager::Instance().GetLevel().entries();
    return rows.empty() ? 0 : rows.back()->Id();
}

// The test for tens comes first because those levels are multiples of five too: 110 gives 2, 105
// gives 1, and 95 gives 0 as it lies below 100.
int QGameTools::GetLevelHard(int levelId) {
    if (levelId % 10 == 0) return 2;
    if (levelId >= 100 && levelId % 5 == 0) return 1;
    return 0;
}

bool QGameTools::IsBonusLevel(int levelId) {
    auto row = QTableManager::Instance().GetLevelByID(levelId);
    return row && row->LevelFile().ends_with("bonus");
}

// Level 0 is replaced by the player's level. A row with Level 20 covers 20 to 24, so 24 finds it
// and 25 does not; if runs overlap, the first row in table order wins. Null means no cave.
std::shared_ptr<const QTableGreedyCave::Entry> QGameTools::GetGreedyCaveCfg(int level) {
    if (level == 0) level = PlayerLevel();
    for (const auto& row : QTableManager::Instance().GetGreedyCave().entries()) {
        // A cave is a run of five levels from its Level on.
        if (row->Level() <= level && level <= row->Level() + 4) return row;
    }
    return nullptr;
}

// Passing 0 asks about the player's current level, through the lookup's own rule; IsSaveLilyLevel
// does the same.
bool QGameTools::IsGreedyCaveLevel(int levelId) { return GetGreedyCaveCfg(levelId) != nullptr; }

// Unlike a cave, a row here stands for its one level only, so the match is exact.
std::shared_ptr<const QTableSaveLily::Entry> QGameTools::GetSaveLilyCfg(int level) {
    if (level == 0) level = PlayerLevel();
    for (const auto& row : QTableManager::Instance().GetSaveLily().entries()) {
        if (row->Level() == level) return row;
    }
    return nullptr;
}

bool QGameTools::IsSaveLilyLevel(int levelId) { return GetSaveLilyCfg(levelId) != nullptr; }

std::vector<int> QGameTools::GetSaveLilyLevels() {
    std::vector<int> levels;
    for (const auto& row : QTableManager::Instance().GetSaveLily().entries()) levels.push_back(row->Level());
    return levels;
}

// The level argument is ignored: the same dialog is pushed whatever level is passed.
QGameDialogBase* QGameTools::PushLevelStartGameDialog(int) { return Push("Game_Level_Start_Dialog"); }
QGameDialogBase* QGameTools::PushBonusLevelStartGameDialog() { return Push("Game_Bonus_Level_Start_Dialog"); }
QGameDialogBase* QGameTools::PushGreedyCaveStartGameDialog() { return Push("Main_Greedy_Cave_Start_Dialog"); }
QGameDialogBase* QGameTools::PushSaveLilyGameDialog() { return Push("Main_Save_Lily_Open_Dialog"); }

// Finds the first chest in table order that the player has reached and not used up; 0 means none.
// With chests at 10 and 20 and level 25 finished, it gives 10 until that chest has been claimed
// twice, then 20, then 0.
int QGameTools::GetCurrentChestLevel() {
    QUserData* player = Player();
    if (!player) return 0;
    const QLevelChestData& chests = player->levelChestData();
    const int finished = player->GetFinishedLevel();
    for (const auto& row : QTableManager::Instance().GetLevel().entries()) {
        // A chest on the level just finished counts as reached. Rows beyond it are skipped without
        // ending the loop, so this test doesn't depend on row order.
        if (row->BoxReward() <= 0 || row->Id() > finished) continue;
        // Each chest is claimed twice: the free opening, then the video reward or the skip.
        if (!chests.IsChestClaimed(row->Id()) || chests.GetChestClaimedCount(row->Id()) <= 1)
            return row->Id();
    }
    return 0;
}

// The first chest row past the finished level wins, so it is the nearest one only while the rows
// ascend. Without a player the finished level is 0 and the search starts from the first chest; a
// result of 0 means no chest lies ahead.
int QGameTools::GetNextChestLevel() {
    const int finished = FinishedLevel();
    for (const auto& row : QTableManager::Instance().GetLevel().entries()) {
        if (row->BoxReward() > 0 && row->Id() > finished) return row->Id();
    }
    return 0;
}

bool QGameTools::HasLevelChestToOpen() { return GetCurrentChestLevel() > 0; }

int QGameTools::GetMsgEnumByString(const std::string& key) { return QM3TableNames::GetMsgEnumByString(key); }
int QGameTools::GetSwapEnumByString(const std::string& key) {
    return QM3TableNames::GetSwapEnumByString(key);
}
