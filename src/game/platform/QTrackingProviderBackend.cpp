/*
 * Turns the game's tracking calls into events of the analytics service. An event first has to pass
 * CanSend, then gets its name and, except for resource events, the common parameters from
 * BaseInfo, and leaves through Send, which converts the values to the service's types. Init has to
 * run first, because the provider starts disabled. An event that is turned away is dropped.
 */
#include "game/platform/QTrackingProviderBackend.h"

#include <fmt/format.h>

#include "base/EnumNames.h"
#include "game/config/QGameConfig.h"
#include "game/core/time/QNewTimeUtils.h"
#include "game/platform/PlatformHooks.h"

namespace {

std::string TrueFalse(bool value) { return value ? "True" : "False"; }

}  // namespace

void QTrackingProviderBackend::Init() {
    if (const auto& start = QPlatformHooks::Current().startBackend) start();
    // CanSend answers false until this flag is cleared.
    _disable = false;
    sdk::AnalyticsService::Get().SetCollectionEnabled(true);
}

bool QTrackingProviderBackend::CanSend() const {
    if (_disable) return false;
    // Asked again for every event, since the answer can change while the game runs; a hook that is
    // not set counts as no.
    const auto& safe = QPlatformHooks::Current().backendSafeUse;
    return safe && safe();
}

// Although const, this writes to the service, so callers build the parameters before Send and the
// user properties are up to date when the event leaves.
TrackingParams QTrackingProviderBackend::BaseInfo() const {
    const QPlatformHooks& hooks = QPlatformHooks::Current();
    const int level = AskHook(hooks.playerLevel);
    const int group = AskHook(hooks.abTestGroup);
    sdk::Analytics& analytics = sdk::AnalyticsService::Get();
    analytics.SetUserProperty("user_level", std::to_string(level));
    analytics.SetUserProperty("user_group", std::to_string(group));
    // An empty id is skipped, which leaves the property as it was set before.
    if (std::string facebook = AskHook(hooks.facebookId); !facebook.empty())
        analytics.SetUserProperty("fb_id", facebook);
    if (std::string user = AskHook(hooks.userId); !user.empty()) analytics.SetUserId(user);
    // Numbers go out as text here: level 12 is sent as "12", not as an integer.
    return {
        {"level", std::to_string(level)},          {"time_state", TrueFalse(QNewTimeUtils::isTimeValid())},
        {"game_version", QGameConfig::AppVersion}, {"gem", std::to_string(AskHook(hooks.playerGems))},
        {"abTestGroup", std::to_string(group)},
    };
}

std::optional<std::string> QTrackingProviderBackend::ColonName(const std::string& name) {
    const std::size_t colon = name.find(':');
    if (colon == std::string::npos) {
        if (name.empty()) return std::nullopt;
        return name;
    }
    if (colon == 0) return std::nullopt;
    const std::size_t next = name.find(':', colon + 1);
    // For "a:b:c" the colons are at 1 and 3, so one character from 2 is taken, giving "a_b".
    // Without a second colon the count is npos and the rest is taken: "a:bc" gives "a_bc", and
    // "a:" gives "a_".
    return name.substr(0, colon) + "_" +
           name.substr(colon + 1, next == std::string::npos ? next : next - colon - 1);
}

std::vector<sdk::AnalyticsParameter> QTrackingProviderBackend::MakeParams(const TrackingParams& param) {
    std::vector<sdk::AnalyticsParameter> out;
    for (const auto& [name, value] : param) {
        if (name.empty() || std::holds_alternative<std::monostate>(value)) continue;
        // The branches compare exact types, so a bool does not slip into the integer branch.
        // Integers widen to 64 bits and floats to double.
        std::visit(
            [&](const auto& v) {
                using V = std::decay_t<decltype(v)>;
                if constexpr (std::is_same_v<V, int> || std::is_same_v<V, std::int64_t>) {
                    out.push_back({name, static_cast<std::int64_t>(v)});
                } else if constexpr (std::is_same_v<V, float> || std::is_same_v<V, double>) {
                    out.push_back({name, static_cast<double>(v)});
                } else if constexpr (std::is_same_v<V, bool>) {
                    out.push_back({name, TrueFalse(v)});
                } else if constexpr (std::is_same_v<V, std::string>) {
                    out.push_back({name, v});
                }
            },
            value);
    }
    return out;
}

void QTrackingProviderBackend::Send(const std::string& name, const TrackingParams& param) {
    sdk::AnalyticsService::Get().LogEvent(name, MakeParams(param));
}

void QTrackingProviderBackend::LogEvent(const std::string& eventName, const TrackingParams& param) {
    if (!CanSend()) return;
    TrackingParams all = BaseInfo();
    // The caller's parameters follow the common ones; a repeated name is not merged. The event
    // name is sent as given, without ColonName.
    all.insert(all.end(), param.begin(), param.end());
    Send(eventName, all);
}

void QTrackingProviderBackend::LogEvent(const std::string& name) {
    if (!CanSend()) return;
    std::optional<std::string> sent = ColonName(name);
    // A name without a usable first piece ends here, before BaseInfo touches the user properties.
    if (!sent) return;
    Send(*sent, BaseInfo());
}

void QTrackingProviderBackend::LogEvent(const std::string& name, float value) {
    if (!CanSend()) return;
    std::optional<std::string> sent = ColonName(name);
    if (!sent) return;
    TrackingParams all = BaseInfo();
    all.emplace_back("value", value);
    Send(*sent, all);
}

void QTrackingProviderBackend::LogResourceEvent(bool add, const std::string& currency, float amount,
                                                ResourceSlot slot) {
    if (!CanSend()) return;
    // The direction is in "change"; the amount is passed on with the sign the caller gave it.
    Send("resource", {{"change", std::string(add ? "increase" : "decrease")},
                      {"currencyName", currency},
                      {"amount", amount},
                      {"slot", std::string(base::EnumName(slot))}});
}

void QTrackingProviderBackend::LogErrorEvent(const std::string& slot, const std::string& error) {
    // Going through LogEvent gives errors the same CanSend check and common parameters as other
    // events.
    LogEvent("Error", TrackingParams{{"slot", slot}, {"msg", error}});
}
