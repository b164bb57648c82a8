#pragma once

#include "game/core/base/QLogicBase.h"

// Runs the candy shop event: a new period resets the shop, won levels bring candies, and the
// shop's screen spends them on the rewards of the track one after the other. It also offers the
// shop's opening pop-up and keeps the home button's red dot.
class QEventDaviShopLogic : public QLogicBase {
public:
    void registerEvents() override;

    // Lights the home button's dot while the candies reach the next reward's price.
    void NotifyDaviShopReward();

private:
    void ClaimReward(int rewardId, const std::function<void(bool)>& callback);
    int EventId() const;
};
