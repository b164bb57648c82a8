#include "PersistFuzzChecks.h"

#include "base/Files.h"
#include "base/Log.h"
#include "base/Preferences.h"
#include "base/Random.h"
#include "engine/scene/World.h"
#include "game/playerdata/QAccountManager.h"
#include "game/playerdata/QUserData.h"
#include "game/playerdata/QUserDataLogic.h"
#include "game/playerdata/RecordEnvironment.h"
#include "game/playerdata/SaveDataText.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <memory>
#include <unistd.h>

namespace persistfuzz {

namespace {

namespace fs = std::filesystem;

// One data folder and one world for the whole process; the record's clocks and ids are fixed so
// that two saves of one record are the same bytes.
struct Setup {
    fs::path folder;
    std::unique_ptr<engine::World> world;

    Setup() {
        base::Log::SetEnabled(false);
        folder = fs::temp_directory_path() / ("pomvale-persist-fuzz-" + std::to_string(::getpid()));
        fs::create_directories(folder);
        base::Preferences::SetDataFolder(folder);
        auto& environment = playerdata::Environment();
        environment.clientId = [] { return std::string("fuzz-device"); };
        environment.localStableTime = [] { return std::int64_t{5000}; };
        environment.utcNowMilliseconds = [] { return std::int64_t{1709294400123}; };
        environment.randomPlayerName = [] { return std::string("Pear"); };
        world = std::make_unique<engine::World>();
        world->MakeCurrent();
    }
};

fs::path DeviceFile() { return QUserDataLogic::LocalFileFor(QUserData::GetClientId()); }

void ClearFiles() {
    std::error_code ignored;
    fs::remove(DeviceFile(), ignored);
    fs::remove(DeviceFile().string() + ".bak", ignored);
    fs::remove(DeviceFile().string() + ".sum", ignored);
}

// Save, load into a new record, save again: the two saves must agree.
std::string CheckFixedPoint(QUserData& record) {
    ClearFiles();
    auto first = QUserDataLogic::WriteToLocal(record);
    if (!first) return "the save wrote nothing";
    base::Random::Shared().Seed(1);
    QUserData again;
    QUserDataLogic::LoadFromLocal(again);
    ClearFiles();
    auto second = QUserDataLogic::WriteToLocal(again);
    if (!second) return "the second save wrote nothing";
    if (*first != *second) return "save, load, save is not a fixed point";
    return {};
}

}  // namespace

// Kept until the process ends: the world must not be torn down after the engine's own statics at
// exit, which a static of this file cannot order.
void PrepareFuzzProcess() { static Setup* setup = new Setup; (void)setup; }

std::string CheckSaveFile(std::string_view bytes) {
    ClearFiles();
    base::WriteAtomically(DeviceFile(), bytes);
    base::Random::Shared().Seed(1);
    QUserData record;
    record.SetUserId("fuzz-user");
    try {
        QUserDataLogic::LoadFromLocal(record);
    } catch (...) {
        return "an exception left LoadFromLocal";
    }
    return CheckFixedPoint(record);
}

std::string CheckServerFile(std::string_view text) {
    base::Json document;
    if (!playerdata::ParseDocument(text, document)) return {};
    base::Random::Shared().Seed(1);
    QUserData device;
    device.SetUserId("fuzz-user");
    const std::string before = playerdata::DumpDocument(device.ToJson(), false);
    QAccountManager* accounts = QAccountManager::Instance();
    bool accepted = accounts->ParseServerFile(&document, "fuzz-user");
    if (playerdata::DumpDocument(device.ToJson(), false) != before) return "the device record changed";
    if (!accepted) return {};
    if (!accounts->userDataServer()) return "an accepted copy left no cloud record";
    return CheckFixedPoint(*accounts->userDataServer());
}

}  // namespace persistfuzz
