#pragma once

#include "game/core/types/RemoteConfigValue.h"

#include <functional>
#include <optional>
#include <string_view>

// What the game rules ask of services that come with later features: the backend client's remote
// configuration, the device-tier switch that turns it on, and whether a super sale is open. Each
// answer goes through here so that tests can set it; the game's own answers stand in until their
// features land.
class QGameToolsServices {
public:
    using RemoteConfigReader = std::function<std::optional<RemoteConfigValue>(std::string_view key)>;

    // The backend's current value of a key, or none when remote configuration is off on this device.
    static std::optional<RemoteConfigValue> GetRemoteConfigByKey(std::string_view key);
    static bool IsSuperSaleOpen();

    // The backend client's values (none for every key when empty), the device-tier switch and the
    // super sale's state, as tests set them.
    static void SetRemoteConfigReader(RemoteConfigReader reader);
    static void SetNeedBackendRemoteConfig(bool need);
    static void SetSuperSaleOpen(std::function<bool()> isOpen);
    // The game's own answers again.
    static void Reset();
};
