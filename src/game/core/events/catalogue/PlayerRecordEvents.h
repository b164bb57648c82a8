#pragma once

// Events of the player record.

#include "game/core/events/QGameEventBase.h"

namespace GameEvents {

// Reload the player record from the device file.
struct LoadLocalUserData : QGameEventBase<LoadLocalUserData> {};

// Save the player record to the device file now.
struct SaveLocalUserData : QGameEventBase<SaveLocalUserData> {};

// The player record was loaded or replaced; every feature reads its state from it again.
struct UserDataLoaded : QGameEventBase<UserDataLoaded> {};

// A resource changed since the last frame.
struct ItemChanged : QGameEventBase<ItemChanged> {};

// Debug: move the player level by delta.
struct ChangeUserLevel : QGameEventBase<ChangeUserLevel> {
    int delta{};

    static EventPtr<ChangeUserLevel> Create(int delta) {
        auto event = QGameEventBase::Create();
        event->delta = delta;
        return event;
    }
    using QGameEventBase::Create;
};

}  // namespace GameEvents
