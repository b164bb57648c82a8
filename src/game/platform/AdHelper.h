#pragma once

// What the ad rules remember for the features that keep their distance from ads.
struct AdHelper {
    // Device-clock Unix seconds of the last interstitial or app-open ad shown; 0 before any.
    // TODO(feature): set by the ad rules when they show an interstitial or app-open ad; until the
    // advertising service lands no ad is ever shown.
    inline static long long lastTimeShowInterAd = 0;
};
