#pragma once

#include "base/Signal.h"
#include "game/playerdata/IJsonUserData.h"

#include <string>

class QUserData;

// The match-3 part of the player record: owned and temporary boosters, unlimited-booster periods,
// win streaks and the eased-difficulty counters.
// TODO(feature): its saved fields and the bodies of its operations land with the level flow.
class QM3UserData final : public IJsonUserData {
public:
    explicit QM3UserData(QUserData* owner) : _owner(owner) {}

    // Adds to the owned count of a booster, saves, and raises BoosterChangeEvent(booster, count).
    void AddBoosterCount(const std::string& booster, int count);
    // Spends temporary boosters first, then owned ones; false and nothing spent when short.
    bool CostBooster(const std::string& booster, int count);
    // Extends the booster's unlimited period, from now when it has run out.
    void IncreaseBoosterUnlimitedTimeStamp(const std::string& booster, int seconds);
    // A booster id and the change of its count.
    base::Signal<std::string, int> BoosterChangeEvent;

    base::Json ToJson() override;
    void FromJson(const base::Json& json) override;

private:
    [[maybe_unused]] QUserData* _owner;
};
