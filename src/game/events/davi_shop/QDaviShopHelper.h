#pragma once

class QDaviShopData;

// Questions about the candy shop event for its screens, the scheduler and the level flow.
class QDaviShopHelper {
public:
    static constexpr const char* EVENT_TYPE = "DaviShop";
    // Candies of the last won level that the home button has yet to count up; 0 for none.
    static inline int candyAddCount = 0;

    // The shop's part of the current player record, or null without a player.
    static QDaviShopData* DaviShopData();
    // The shop's record exists and is open.
    static bool IsEventRunning();
    // Running and its opening pop-up shown in this period; with network, not long offline either.
    static bool IsEventOpen(bool network);
    // The first track row not claimed in this lap; the last row when all are (0 for no track).
    static int GetNoClaimedReward();
    // The last track row; 0 for no track.
    static int GetMaxReward();
};
