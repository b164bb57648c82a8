#pragma once

#include "../core/CoreFixture.h"

#include "base/Json.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

class QUserData;
class QUserDataLogic;
namespace sdk {
class LocalBackend;
}

namespace persisttest {

// A world with the runtime, its player record and the player-data logic, the record's small
// tables, the shipped item and booster tables, a level table of ten levels, fixed record
// clocks and device id, and a local backend whose store lies in the test's data folder.
class PersistFixture : public coretest::CoreFixture {
public:
    PersistFixture();
    ~PersistFixture() override;

    // Puts a new record on the runtime and adds the logic (its listeners exist on return).
    void StartLogic();
    QUserData& Record();
    QUserDataLogic& Logic() { return *logic_; }
    // The device file of the fixture's device id.
    std::filesystem::path DeviceFile() const;
    std::filesystem::path PreviousGeneration() const { return DeviceFile().string() + ".bak"; }
    // Log lines from the last mark on.
    void MarkLog();
    bool Logged(const std::string& text) const;
    int LoggedCount(const std::string& text) const;
    // A record's document as the device file holds it.
    static std::string FileBytes(const base::Json& document);

    static void LoadTable(const std::string& key, const std::filesystem::path& file);

    std::size_t logMark_ = 0;
    std::string clientId = "device-A";
    std::int64_t stableTime = 5000;
    sdk::LocalBackend* backend_ = nullptr;
    QUserDataLogic* logic_ = nullptr;
    std::shared_ptr<QUserData> record_;
};

}  // namespace persisttest
