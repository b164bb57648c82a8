#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "game/core/CoreFixture.h"
#include "game/platform/PlatformHooks.h"
#include "sdk/notifications/local/LocalNotifications.h"

namespace platformtest {

// The core fixture with the platform's stand-ins (notifications, analytics writing to the test's
// data folder), a fresh platform-utilities instance, the quality switches of a full-tier device and
// the platform hooks kept aside, so that a test may fill them as it likes.
class PlatformFixture : public coretest::CoreFixture {
protected:
    PlatformFixture();
    ~PlatformFixture() override;

    sdk::LocalNotifications& Notifications() { return *notifications_; }
    QPlatformHooks& Hooks() { return QPlatformHooks::Current(); }
    // The analytics log's lines, each parsed.
    std::vector<nlohmann::json> AnalyticsLines() const;
    // The events' names, in order.
    std::vector<std::string> AnalyticsNames() const;
    // Loads rows of a registered table from JSON text.
    static void LoadTable(const std::string& key, const std::string& rows);

private:
    sdk::LocalNotifications* notifications_ = nullptr;
    QPlatformHooks savedHooks_;
};

}  // namespace platformtest
