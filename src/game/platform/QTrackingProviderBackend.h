#pragma once

#include <optional>

#include "game/platform/QTrackingProvider.h"
#include "sdk/analytics/Analytics.h"

// The provider over the hosted backend's analytics. Every event but a resource event carries the
// common parameters (level, time state, game version, gems, A/B group) and refreshes the user
// properties; nothing is sent before the backend client is safe to use, and nothing is kept for
// later.
class QTrackingProviderBackend final : public QTrackingProvider {
public:
    void Init() override;
    std::string Name() const override { return "Backend"; }
    void LogEvent(const std::string& name, float value) override;
    void LogEvent(const std::string& name) override;
    void LogEvent(const std::string& eventName, const TrackingParams& param) override;
    void LogResourceEvent(bool add, const std::string& currency, float amount, ResourceSlot slot) override;
    void LogErrorEvent(const std::string& slot, const std::string& error) override;

    // A name with colons as it is sent: "a:b:c" -> "a_b", "a" -> "a"; none when the first piece is
    // empty.
    static std::optional<std::string> ColonName(const std::string& name);
    // Typed parameters: empty names and absent values dropped, bools as "True"/"False".
    static std::vector<sdk::AnalyticsParameter> MakeParams(const TrackingParams& param);

private:
    bool CanSend() const;
    // The common parameters, made afresh; setting the user properties on the way.
    TrackingParams BaseInfo() const;
    void Send(const std::string& name, const TrackingParams& param);
};
