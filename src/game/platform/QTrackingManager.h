#pragma once

#include <memory>
#include <vector>

#include "game/core/base/Singleton.h"
#include "game/platform/QTrackingProvider.h"

// Hands every analytics call to each registered provider, in the order they were added, and
// remembers which new-player funnel steps this installation has sent.
class QTrackingManager : public Singleton<QTrackingManager> {
public:
    static constexpr const char* kFreshKeyPrefix = "tracking.fresh.";

    // The start-up task: adds the backend provider.
    static void Init();

    void AddProvider(std::unique_ptr<QTrackingProvider> provider);
    const std::vector<std::unique_ptr<QTrackingProvider>>& Providers() const { return _providers; }

    void LogEvent(const std::string& eventName);
    void LogEvent(const std::string& eventName, const TrackingParams& param);
    void LogEvent(const std::string& eventName, float value);
    void LogResourceEvent(bool add, const std::string& currency, float amount, ResourceSlot slot);
    void LogErrorEvent(const std::string& slot, const std::string& error);
    // Sends a funnel step the first time this installation reaches it; false when it was sent before.
    bool LogFunnelEvent(const std::string& step);

private:
    std::vector<std::unique_ptr<QTrackingProvider>> _providers;
};
