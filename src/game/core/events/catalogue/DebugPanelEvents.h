#pragma once

// Events of the debug panel, screenshots and the level editor.

#include "game/core/events/QGameEventBase.h"

#include <string>

namespace GameEvents {

// Sets one key/value line of the debug panel's table; many features publish read-outs with it.
struct DebugSetValue : QGameEventBase<DebugSetValue> {
    std::string key;
    std::string value;

    static EventPtr<DebugSetValue> Create(std::string key, std::string value) {
        auto event = QGameEventBase::Create();
        event->key = std::move(key);
        event->value = std::move(value);
        return event;
    }
    using QGameEventBase::Create;
};

}  // namespace GameEvents
