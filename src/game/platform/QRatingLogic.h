#pragma once

#include <string_view>

#include "engine/scene/Routine.h"
#include "game/core/base/QLogicBase.h"

// Asks the player to rate the game after a won level, when the player is past the first levels,
// has not rated yet, did not refuse within the cool-down and no interstitial has just been shown.
// A yes opens the platform's in-app review, or the store page when the review cannot open.
class QRatingLogic : public QLogicBase {
public:
    static constexpr std::string_view kHaveRatedKey = "Rating_HaveRated";
    static constexpr std::string_view kLastFailedKey = "Rating_LastFailed";
    // The question waits this long after an interstitial or app-open ad.
    static constexpr long long kAdDistanceSeconds = 20;

    // What the rating reads from the player record and the rules above the platform; filled at
    // start-up. Without them the level is 1 and no version update is known.
    struct Lookups {
        int (*playerLevel)() = nullptr;
        bool (*versionUpdate)() = nullptr;
    };
    static Lookups& Current();

    void registerEvents() override;

    static bool IsHaveRated();
    static bool IsRatingTimeCdPass();
    // Whether the question may be asked now; false too while the player is not past the first level.
    static bool MayAsk();

private:
    void OutputRatingLog();
    engine::Routine OpenReview();
};
