/*
 * Builds the world in which each game-tools test runs and takes down the shared state it touched.
 * The constructor fills the tables, installs a bundle opener, resets static caches, services and
 * counters, and last puts a new player record into the runtime. The opener serves "levels" from a
 * bundle packed out of the fixture files and passes other names on to the built bundles.
 */
#include "GameToolsFixture.h"

#include "engine/assets/AssetBundle.h"
#include "engine/assets/AssetLibrary.h"
#include "game/config/QTableManager.h"
#include "game/core/runtime/QGameRuntime.h"
#include "game/gametools/QGameTools.h"
#include "game/gametools/QGameToolsServices.h"
#include "game/playerdata/QUserData.h"
#include "game/ui/localization/QLocalizationManager.h"
#include "game/ui/overlays/QMainWaitingDialog.h"
#include "game/ui/pictures/CommonUtilsPictures.h"
#include "game/ui/resources/QNewResourceManager.h"
#include "packer/Packer.h"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <system_error>
#include <unistd.h>

namespace fs = std::filesystem;

namespace gametoolstest {
namespace {

const fs::path kFixtures = fs::path(POMVALE_SOURCE_DIR) / "tests/game/gametools/fixtures";

// A scratch folder of this process, removed when the process ends (each test runs in its own).
struct ScratchFolder {
    // The process id in the name keeps test processes that run at the same time out of each
    // other's folder.
    fs::path path = fs::temp_directory_path() / ("pomvale-gametools-" + std::to_string(::getpid()));
    ~ScratchFolder() {
        // Passing an error code selects the overload that reports failure without throwing, as an
        // exception must not leave a destructor.
        std::error_code ignored;
        fs::remove_all(path, ignored);
    }
};

// The fixture level files packed once per run into a bundle "levels" of their own.
const fs::path& PackedLevels() {
    // Declared before the bundle path, so it exists when the packing below uses it. Both are
    // static: the first call packs, and later calls in the process return the same path.
    static const ScratchFolder scratch;
    static const fs::path bundle = [] {
        const fs::path& root = scratch.path;
        // Process ids are reused, so a folder left by an earlier run may still be here.
        fs::remove_all(root);
        fs::create_directories(root / "assets");
        fs::copy(kFixtures / "levels", root / "assets/levels", fs::copy_options::recursive);
        packer::Packer packer(packer::PackerOptions{root / "assets", root / "out", {}, {}});
        // An ASSERT cannot stand in a function that returns a value. A failed packing is recorded,
        // but the path is returned all the same.
        EXPECT_EQ(packer.Run(), 0) << "the fixture levels must pack";
        return root / "out/AssetBundles_android/levels.ab";
    }();
    return bundle;
}

}  // namespace

// A file that cannot be opened gives an empty string and no error here.
std::string GameToolsFixture::ReadFile(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

void GameToolsFixture::LoadTable(const std::string& key, const std::string& json) {
    // The key must be one that FindTable() knows, because the result is dereferenced directly.
    QTableManager::Instance().FindTable(key)->LoadTable(json);
}

void GameToolsFixture::LoadFixtureTable(const std::string& key) {
    LoadTable(key, ReadFile((kFixtures / (key + ".json")).string()));
}

GameToolsFixture::GameToolsFixture() {
    for (const char* key : {"game_config", "level", "greedy_cave", "save_lily", "candy_gift", "ads_video",
                            "event_davi_shop", "player_avatar", "backgrounds", "player_name"})
        LoadFixtureTable(key);
    LoadTable("item", ReadFile(std::string(POMVALE_SOURCE_DIR) + "/assets/tables/item.json"));

    engine::AssetLibrary::SetDataFolder(POMVALE_BINARY_DIR);
    const fs::path levels = PackedLevels();
    QNewResourceManager::SetOpenerForTests(
        [levels](std::string_view name) -> std::shared_ptr<engine::AssetBundle> {
            if (name == "levels") return engine::AssetBundle::Open(levels, "levels");
            return engine::AssetLibrary::OpenBundle(name);
        });
    QNewResourceManager::Instance()->Init();
    QLocalizationManager::ResetForTests();
    CommonUtils::ResetPictureCacheForTests();
    QMainWaitingDialog::ResetForTests();
    QGameToolsServices::Reset();
    QGameTools::lastSuperSaleTriggerTime = 0;
    QGameTools::disableCount = 0;

    player_ = std::make_shared<QUserData>();
    QGameRuntime::Instance()->SetUserData(player_);
    SetGroupAndLevel(3, 1);
}

GameToolsFixture::~GameToolsFixture() {
    QGameToolsServices::Reset();
    QMainWaitingDialog::ResetForTests();
    QNewResourceManager::SetOpenerForTests({});
    CommonUtils::ResetPictureCacheForTests();
}

void GameToolsFixture::UseShippedLevels() {
    QNewResourceManager::SetOpenerForTests(
        [](std::string_view name) { return engine::AssetLibrary::OpenBundle(name); });
    QNewResourceManager::Instance()->Init();
}

void GameToolsFixture::SetGroupAndLevel(int group, int level) {
    player_->SetAbTestGroup(group);
    player_->SetLevel(level);
}

}  // namespace gametoolstest
