#pragma once

// Feature switches of the device tier, set once at start-up from the device's memory, so that
// phones with little memory get a lighter game.
// TODO(feature): the other switches and QQualityManager::Init, which sets them, land with the
// quality tiers; until then every switch keeps its value from before Init.
struct QQualityHelper {
    // Whether the vibration setting starts on for a player who never chose (devices from 950 MB).
    inline static bool defaultEnableVibration = false;
    // How many reward videos are kept loaded at once.
    inline static int rvCacheCount = 1;
    // Whether game time stands still while an ad covers the screen.
    inline static bool pauseGameWhenAd = true;
    // Whether the remote configuration is fetched and read at all.
    inline static bool needBackendRemoteConfig = true;
    // Whether the social network's login is offered.
    inline static bool enableFacebook = true;
};
