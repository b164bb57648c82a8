/*
 * Builds the world in which the saving tests run and takes it down again. The constructor fills
 * the tables, points the record environment at the fixture's own members and installs a local
 * backend; StartLogic then adds the record and its logic. MarkLog stores a position in the log,
 * and the two Logged methods look from that position on. The destructor resets the shared
 * singletons so that the next test starts without this fixture's state.
 */
#include "PersistFixture.h"

#include <nlohmann/json.hpp>

#include "base/Files.h"
#include "base/Random.h"
#include "game/config/QTableManager.h"
#include "game/core/runtime/QGameRuntime.h"
#include "game/online/QBackendManager.h"
#include "game/playerdata/GameToolsCalls.h"
#include "game/playerdata/QUserData.h"
#include "game/playerdata/QUserDataLogic.h"
#include "game/playerdata/RecordEnvironment.h"
#include "game/playerdata/SaveDataText.h"
#include "game/playerdata/SaveTextCodec.h"
#include "game/ui/overlays/QMainThreadRunner.h"
#include "sdk/backend/local/LocalBackend.h"

namespace persisttest {

namespace fs = std::filesystem;

void PersistFixture::LoadTable(const std::string& key, const fs::path& file) {
    auto text = base::ReadFile(file);
    // A file that can't be read fails the test but returns from this function alone, so the caller
    // carries on with its next table.
    ASSERT_TRUE(text) << file;
    QTableManager::Instance().FindTable(key)->LoadTable(*text);
}

PersistFixture::PersistFixture() {
    const fs::path source = POMVALE_SOURCE_DIR;
    for (const char* key :
         {"game_config", "player_avatar", "player_name", "endless_treasure", "iap_store", "event", "level"})
        LoadTable(key, source / "tests/game/playerdata/fixtures" / (std::string(key) + ".json"));
    for (const char* key : {"item", "m3_booster"})
        LoadTable(key, source / "assets/tables" / (std::string(key) + ".json"));
    auto& environment = playerdata::Environment();
    // The functions read the members at every call, so a test can switch device or move the clock
    // by assigning to the member.
    environment.clientId = [this] { return clientId; };
    environment.localStableTime = [this] { return stableTime; };
    environment.randomPlayerName = [] { return std::string("Pear"); };
    base::Random::Shared().Seed(7);
    sdk::LocalBackend::Options options;
    options.storeFolder = dataFolder_ / "backend-store";
    auto backend = std::make_unique<sdk::LocalBackend>(options);
    // Taken before the move, which leaves the unique_ptr empty; backend_ doesn't own the backend.
    backend_ = backend.get();
    sdk::BackendService::Install(std::move(backend));
    // The backend client took the service at start-up.
    QMainThreadRunner::Init();
    QBackendManager::ResetForTests();
    QBackendManager::isBackendSafeUse = true;
    QBackendManager::backendAuth = backend_;
}

PersistFixture::~PersistFixture() {
    QBackendManager::ResetForTests();
    QMainThreadRunner::ResetForTests();
    sdk::BackendService::Install(nullptr);
    playerdata::ResetEnvironment();
    playerdata::ResetGameTools();
    for (const char* key : {"level", "item", "m3_booster"})
        QTableManager::Instance().FindTable(key)->LoadTable("[]");
}

void PersistFixture::StartLogic() {
    QGameRuntime* runtime = QGameRuntime::Instance();
    // A second call keeps the record and adds the logic again.
    if (!record_) {
        record_ = std::make_shared<QUserData>();
        runtime->SetUserData(record_);
    }
    logic_ = &runtime->AddLogicActive<QUserDataLogic>();
}

QUserData& PersistFixture::Record() { return *record_; }

fs::path PersistFixture::DeviceFile() const { return QUserDataLogic::LocalFileFor(clientId); }

void PersistFixture::MarkLog() { logMark_ = log_->Entries().size(); }

bool PersistFixture::Logged(const std::string& text) const { return LoggedCount(text) > 0; }

int PersistFixture::LoggedCount(const std::string& text) const {
    int count = 0;
    const auto& entries = log_->Entries();
    // Counts entries, not occurrences: with the mark at 4 and six entries, entries 4 and 5 are
    // searched.
    for (std::size_t i = logMark_; i < entries.size(); ++i)
        count += entries[i].message.find(text) != std::string::npos;
    return count;
}

std::string PersistFixture::FileBytes(const base::Json& document) {
    return playerdata::SaveFileBytes(playerdata::DumpDocument(document, true)).value();
}

}  // namespace persisttest
