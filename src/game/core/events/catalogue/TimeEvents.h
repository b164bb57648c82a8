#pragma once

// Events of time and the game day.

#include "game/core/events/QGameEventBase.h"

#include <string>

namespace GameEvents {

// Server time became valid for the first time (from network time or from the backend's probe).
struct NetworkTimeAvailable : QGameEventBase<NetworkTimeAvailable> {};

// The local calendar date changed.
struct LocalDayRefresh : QGameEventBase<LocalDayRefresh> {};

// A new game day began: daily bonus, daily tasks and ad counters reset.
struct NormalDayRefresh : QGameEventBase<NormalDayRefresh> {};

// Server time became valid and it is still the game day of the last refresh.
struct NormalDayNotRefresh : QGameEventBase<NormalDayNotRefresh> {};

}  // namespace GameEvents

namespace TimeProps {

// Observable value of the player-data logic: whether server time is valid, and which source made it
// valid ("ntp" for network time).
struct TimeState : QGameEventBase<TimeState> {
    std::string slot;
    bool isTimeValid{};

    static EventPtr<TimeState> Create(bool isTimeValid, std::string slot) {
        auto event = QGameEventBase::Create();
        event->isTimeValid = isTimeValid;
        event->slot = std::move(slot);
        return event;
    }
    using QGameEventBase::Create;
};

}  // namespace TimeProps
