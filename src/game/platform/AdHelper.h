#pragma once

// What the ad rules remember for the features that keep their distance from ads.
struct AdHelper {
    // Device-clock Unix seconds of the last interstitial or app-open ad shown; 0 before any.
    // Set by the ad rules when they show one.
    inline static long long lastTimeShowInterAd = 0;
};
