/*
 * Holds the one analytics service in a function-local static, and makes a LocalAnalytics on the
 * first Get if none was installed.
 */
#include "sdk/analytics/Analytics.h"

#include "sdk/analytics/local/LocalAnalytics.h"

namespace sdk {

namespace {

std::unique_ptr<Analytics>& Installed() {
    static std::unique_ptr<Analytics> analytics;
    return analytics;
}

}  // namespace

Analytics& AnalyticsService::Get() {
    if (!Installed()) Installed() = std::make_unique<LocalAnalytics>();
    return *Installed();
}

bool AnalyticsService::IsInstalled() { return static_cast<bool>(Installed()); }

// Destroys the service installed before, so references from an earlier Get end here.
void AnalyticsService::Install(std::unique_ptr<Analytics> analytics) { Installed() = std::move(analytics); }

}  // namespace sdk
