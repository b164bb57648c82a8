#pragma once

// Feature switches of the device tier, set once at start-up from the device's memory, so that
// phones with little memory get a lighter game. Three tiers: below 950 MB everything is off and the
// game pauses during ads; from 950 MB notifications and vibration come on; from 1300 MB the remote
// configuration and Facebook too, and ads no longer pause the game.
struct QQualityHelper {
    static constexpr int kFullTierMb = 1300;
    static constexpr int kMiddleTierMb = 950;

    // Remote configuration defaults, fetch and look-ups; off: no remote value at all. On until the
    // tier is read, so that code run before the start (tools, tests) reads the remote values.
    inline static bool needBackendRemoteConfig = true;
    // Facebook sign-in; off: log-in fails at once, log-out does nothing. On until the tier is read.
    inline static bool enableFacebook = true;
    inline static bool enableBackendAnalytics = false;
    // Local notifications are planned and cleared at pause and resume.
    inline static bool enableNotify = false;
    inline static bool enableMediation = true;
    // Reward-video units kept loaded.
    inline static int rvCacheCount = 1;
    // The game's time stands still while a full-screen ad shows.
    inline static bool pauseGameWhenAd = false;
    // Whether the vibration setting starts on for a player who never chose.
    inline static bool defaultEnableVibration = false;

    // Sets every switch for a device of this much memory.
    static void ApplyMemory(int memoryMb) {
        const bool low = memoryMb < kFullTierMb;
        const bool mid = memoryMb >= kMiddleTierMb;
        needBackendRemoteConfig = enableFacebook = !low;
        enableBackendAnalytics = enableNotify = enableMediation = defaultEnableVibration = mid;
        pauseGameWhenAd = low;
    }

    // The values before any device was read (tests).
    static void ResetForTests() {
        needBackendRemoteConfig = enableFacebook = true;
        enableBackendAnalytics = enableNotify = false;
        enableMediation = true;
        rvCacheCount = 1;
        pauseGameWhenAd = defaultEnableVibration = false;
    }
};
