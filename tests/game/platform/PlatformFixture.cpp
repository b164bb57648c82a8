/*
 * Surrounds each platform test with local notification and analytics services and fresh
 * singletons, then undoes it all afterwards. Hooks are saved before a test can change them. Events
 * pass through the installed analytics service into a log file, which the helpers read back as
 * JSON.
 */
#include "game/platform/PlatformFixture.h"

#include <fstream>

#include "game/config/QTableManager.h"
#include "game/platform/QPlatformUtils.h"
#include "game/platform/QQualityHelper.h"
#include "game/platform/QSDKManager.h"
#include "game/ui/overlays/QMainThreadRunner.h"
#include "sdk/analytics/local/LocalAnalytics.h"

namespace platformtest {

PlatformFixture::PlatformFixture() : savedHooks_(QPlatformHooks::Current()) {
    auto notifications = std::make_unique<sdk::LocalNotifications>();
    // The pointer is taken before the move, because the service owns the object afterwards. It is
    // good only while that service stays installed.
    notifications_ = notifications.get();
    sdk::NotificationService::Install(std::move(notifications));
    sdk::AnalyticsService::Install(std::make_unique<sdk::LocalAnalytics>());
    QPlatformUtils::ResetForTests();
    QSDKManager::ResetForTests();
    QMainThreadRunner::ResetForTests();
    QMainThreadRunner::Init();
    QQualityHelper::ApplyMemory(4096);
}

PlatformFixture::~PlatformFixture() {
    QPlatformHooks::Current() = savedHooks_;
    QQualityHelper::ResetForTests();
    QPlatformUtils::ResetForTests();
    QSDKManager::ResetForTests();
    QMainThreadRunner::ResetForTests();
    sdk::NotificationService::Install(nullptr);
    sdk::AnalyticsService::Install(nullptr);
}

std::vector<nlohmann::json> PlatformFixture::AnalyticsLines() const {
    std::vector<nlohmann::json> lines;
    std::ifstream in(sdk::LocalAnalytics::LogFile());
    // Each log line must be one complete JSON document. The parser throws on anything else, which
    // fails the test.
    for (std::string line; std::getline(in, line);) lines.push_back(nlohmann::json::parse(line));
    return lines;
}

std::vector<std::string> PlatformFixture::AnalyticsNames() const {
    std::vector<std::string> names;
    for (const auto& line : AnalyticsLines()) names.push_back(line["event"]);
    return names;
}

void PlatformFixture::LoadTable(const std::string& key, const std::string& rows) {
    QTableManager::Instance().FindTable(key)->LoadTable(rows);
}

}  // namespace platformtest
