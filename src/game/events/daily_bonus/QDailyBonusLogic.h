#pragma once

#include <functional>

#include "engine/scene/Ref.h"
#include "game/core/base/QLogicBase.h"

class QGameDialogBase;

// The daily bonus: opens the ladder once the player reaches its level, offers the next day at each
// game-day change after a claim, grants a claim, pops the dialog up once per bonus day on home and
// keeps the home button and its red dot in step.
class QDailyBonusLogic : public QLogicBase {
public:
    static bool IsUnlocked();
    static bool IsAllClaimed();
    static bool IsButtonVisible();

    void registerEvents() override;

    // Offers day 1 the first time the feature is open.
    void TryUnlockFeature();
    void NotifyButtonVisible();
    void NotifyRedPoint();
    // Grants the day now offered and counts it as claimed, with or without a table row.
    void Claim();
    using PopTrigger = std::function<void(engine::Ref<QGameDialogBase>)>;
    // The pop-up queue's offer: at most once per bonus day, with server time, outside a level and
    // while a day waits; true when it answered through trigger.
    bool TryPop(const PopTrigger& trigger);
};
