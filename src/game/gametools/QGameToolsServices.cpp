#include "game/gametools/QGameToolsServices.h"

#include <utility>

#include "game/platform/QQualityHelper.h"

namespace {

struct Services {
    QGameToolsServices::RemoteConfigReader reader;
    std::function<bool()> superSaleOpen;
};

Services& Current() {
    static Services services;
    return services;
}

}  // namespace

std::optional<RemoteConfigValue> QGameToolsServices::GetRemoteConfigByKey(std::string_view key) {
    const Services& services = Current();
    if (!QQualityHelper::needBackendRemoteConfig) return std::nullopt;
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
void QGameToolsServices::SetNeedBackendRemoteConfig(bool need) {
    QQualityHelper::needBackendRemoteConfig = need;
}
void QGameToolsServices::SetSuperSaleOpen(std::function<bool()> isOpen) {
    Current().superSaleOpen = std::move(isOpen);
}
void QGameToolsServices::Reset() {
    Current() = Services{};
    // The switches of a device of the full tier, as a test's services start from.
    QQualityHelper::ApplyMemory(QQualityHelper::kFullTierMb);
}
