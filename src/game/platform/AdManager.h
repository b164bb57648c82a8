#pragma once

// The game's side of the advertising service.
// TODO(feature): banners, interstitials and rewarded videos come with the advertising service; until
// then no banner is shown, its height is 0 and no rewarded video is ready.
class AdManager {
public:
    // The height of the banner now shown, in screen units; 0 while none is.
    static float GetBannerHeight() { return 0.0f; }
    // A rewarded video can be played now.
    static bool IsRewardVideoReady() { return false; }
};
