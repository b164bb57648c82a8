#include "app/RunLevel.h"

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <system_error>
#include <vector>

#include "app/CommandLine.h"
#include "app/Commands.h"
#include "base/Log.h"
#include "base/Preferences.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/World.h"
#include "game/config/QTableManager.h"
#include "game/core/events/QGameEventComponent.h"
#include "game/core/events/catalogue/LevelEndEvents.h"
#include "game/core/events/catalogue/LevelStartEvents.h"
#include "game/core/runtime/QGameRuntime.h"
#include "game/gametools/QGameTools.h"
#include "game/levelflow/QEraseLogic.h"
#include "game/match3/headless/HeadlessLevels.h"
#include "game/match3/model/QEraseMapData.h"
#include "game/match3/model/QEraseMapExtraData.h"
#include "game/playerdata/QUserData.h"
#include "game/playerdata/records/QIntroData.h"
#include "game/playerdata/records/QStoryData.h"

namespace app {
namespace {

int gLevel = 0;
std::string gLevelFile;
std::optional<double> gStartedAt;

// The save folder of a run that was given none: a fresh record, removed when the process ends.
struct ThrowawayRecord {
    std::filesystem::path folder;
    ~ThrowawayRecord() {
        std::error_code ignored;
        if (!folder.empty()) std::filesystem::remove_all(folder, ignored);
    }
};
ThrowawayRecord gThrowaway;

bool UseThrowawayRecord() {
    std::string pattern = (std::filesystem::temp_directory_path() / "pomvale-level-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) return false;
    gThrowaway.folder = pattern;
    base::Preferences::SetDataFolder(gThrowaway.folder);
    return true;
}

void AddLevelOption(CLI::App& root) {
    CLI::App* run = root.get_subcommand("run");
    run->add_option("--level", gLevel,
                    "Play this level once start-up has finished (without --data-dir, on a "
                    "throwaway record whose tutorials and stories are all finished)")
        ->check(CLI::PositiveNumber);
}

}  // namespace

bool UseLevelRunRecord() {
    if (gLevel <= 0 && gLevelFile.empty()) return true;
    return UseThrowawayRecord();
}

void SetLevelRun(int levelId) { gLevel = levelId; }

void SetLevelRunFile(const std::string& file) { gLevelFile = file; }

std::optional<double> LevelRunStartedAt() { return gStartedAt; }

namespace {

// Sends the level's pages on their way as its start button does; false when it has none.
// The pages of the level run: the level's own, or those of the level file (the main page last).
std::vector<std::shared_ptr<const QEraseMapData>> LevelRunPages(int levelId) {
    std::vector<std::shared_ptr<const QEraseMapData>> pages;
    if (gLevelFile.empty()) {
        for (auto& page : QGameTools::LoadLevelMapDatas(levelId)) pages.push_back(std::move(page));
        if (pages.empty()) base::Log::Errorf("run: level {} has no level record", levelId);
        return pages;
    }
    std::string error;
    try {
        std::optional<HeadlessLevels::Level> level = HeadlessLevels::Load(gLevelFile, error);
        if (!level) {
            base::Log::Errorf("run: {}", error);
            return pages;
        }
        for (QEraseMapData& page : level->pages)
            pages.push_back(std::make_shared<const QEraseMapData>(std::move(page)));
    } catch (const QEraseMapDataError& bad) {
        base::Log::Errorf("run: {} is not a level: {}", gLevelFile, bad.what());
    }
    if (pages.empty() && error.empty()) base::Log::Errorf("run: {} holds no page", gLevelFile);
    return pages;
}

bool SendLevelStart(QGameRuntime& runtime, int levelId) {
    std::vector<std::shared_ptr<const QEraseMapData>> pages = LevelRunPages(levelId);
    if (pages.empty()) return false;
    auto extra = std::make_shared<QEraseMapExtraData>(pages.back(), levelId, true);
    extra->SetGreedyCaveCfg(QGameTools::GetGreedyCaveCfg(levelId));
    extra->SetSaveLilyCfg(QGameTools::GetSaveLilyCfg(levelId));
    // The play starts the model's random sources from the run's seed, as `play --headless` does.
    QMatch3::QEraseLogic::SetPlaySeed(static_cast<std::uint32_t>(RunSeed()));
    gStartedAt = engine::World::Current().GetTime().TimeSinceStart();
    base::Log::Infof("run: level {} starts ({} page(s))", levelId, pages.size());
    // The level rules take the play's end from here: the win banner and complete dialog, or the
    // continue offer and the start dialog again.
    runtime.GetEventComp().Send(GameEvents::EraseStartGame::Create(
        levelId, std::move(pages), std::move(extra), {}, QGameMode::NORMAL, false));
    return true;
}

}  // namespace

void StartLevelRun() {
    if (gLevel <= 0 && gLevelFile.empty()) return;
    QGameRuntime* runtime = QGameRuntime::Existing();
    if (!runtime) return;
    // A designer's run on a record of its own plays the level as it stands: no tutorial steps in
    // and no story told over it.
    if (!gThrowaway.folder.empty())
        if (QUserData* record = runtime->UserData().get()) {
            record->introData().DebugFinishAllIntro();
            for (const auto& row : QTableManager::Instance().GetStory().entries())
                record->storyData().FinishStory(row->Id());
        }
    if (!SendLevelStart(*runtime, gLevel)) engine::Application::Quit(2);
}

bool LevelRunAsked() { return gLevel > 0 || !gLevelFile.empty(); }

// Extends the run command, which registers before it ("run" sorts before "run level").
POMVALE_COMMAND("run level", AddLevelOption)

}  // namespace app
