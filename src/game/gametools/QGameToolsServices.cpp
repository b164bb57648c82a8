#include "game/gametools/QGameToolsServices.h"

#include <utility>

namespace {

struct Services {
    QGameToolsServices::RemoteConfigReader reader;
    // TODO(feature): QQualityHelper::needBackendRemoteConfig once the device tiers land.
    bool needBackendRemoteConfig = true;
    std::function<bool()> superSaleOpen;
};

Services& Current() {
    static Services services;
    return services;
}

}  // namespace

std::optional<RemoteConfigValue> QGameToolsServices::GetRemoteConfigByKey(std::string_view key) {
    const Services& services = Current();
    if (!services.needBackendRemoteConfig) return std::nullopt;
    // The backend client hands its reader in at start-up; without it the game has no remote values.
    if (!services.reader) return std::nullopt;
    return services.reader(key);
}

bool QGameToolsServices::IsSuperSaleOpen() {
    const Services& services = Current();
    // The shop fills it with QSuperSaleHelper::IsOpen at start-up; without it none is open.
    return services.superSaleOpen ? services.superSaleOpen() : false;
}

void QGameToolsServices::SetRemoteConfigReader(RemoteConfigReader reader) {
    Current().reader = std::move(reader);
}
void QGameToolsServices::SetNeedBackendRemoteConfig(bool need) { Current().needBackendRemoteConfig = need; }
void QGameToolsServices::SetSuperSaleOpen(std::function<bool()> isOpen) {
    Current().superSaleOpen = std::move(isOpen);
}
void QGameToolsServices::Reset() { Current() = Services{}; }
