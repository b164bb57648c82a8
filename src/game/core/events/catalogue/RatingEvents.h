#pragma once

// Events of the rate-the-app prompt.

#include "game/core/events/QGameEventBase.h"

#include <functional>

namespace GameEvents {

// Asks whether the rate dialog may show now.
struct AskRateApp : QGameEventBase<AskRateApp> {
    std::function<void(bool)> callback;

    static EventPtr<AskRateApp> Create(std::function<void(bool)> callback) {
        auto event = QGameEventBase::Create();
        event->callback = std::move(callback);
        return event;
    }
    using QGameEventBase::Create;
};

// The player agreed to rate.
struct UserConfirmRateApp : QGameEventBase<UserConfirmRateApp> {};

// The player declined to rate; the cool-down starts.
struct RateFailed : QGameEventBase<RateFailed> {};

// Debug: show the rating state in the debug panel.
struct OutputRatingLog : QGameEventBase<OutputRatingLog> {};

}  // namespace GameEvents
