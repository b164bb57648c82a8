/*
 * Defines one event type per observable figure of the player record, each carrying its new value
 * in a single field. Create with a value obtains an event from the struct's own QGameEventBase
 * instantiation, fills the field and returns the EventPtr. Coin and Gem have identical contents
 * and are told apart by type alone, so a listener picks its figure by the struct it names.
 */
#pragma once

// The observable values of the player record that the player-data logic provides: a listener of
// one of them gets the current value when it starts listening and every change after that.

#include "game/core/events/QGameEventBase.h"

#include <cstdint>
#include <string>

namespace UserDataProps {

// Declaring Create(value) hides the base's Create() by name; the using-declaration brings the
// argumentless form back beside it. The structs below follow the same pattern.
struct Id : QGameEventBase<Id> {
    std::string id;
    // Taken by value and moved into the event, so a temporary string is not copied.
    static EventPtr<Id> Create(std::string value) {
        auto event = QGameEventBase::Create();
        event->id = std::move(value);
        return event;
    }
    using QGameEventBase::Create;
};

struct Name : QGameEventBase<Name> {
    std::string name;
    static EventPtr<Name> Create(std::string value) {
        auto event = QGameEventBase::Create();
        event->name = std::move(value);
        return event;
    }
    using QGameEventBase::Create;
};

struct AvatarUrl : QGameEventBase<AvatarUrl> {
    std::string url;
    static EventPtr<AvatarUrl> Create(std::string value) {
        auto event = QGameEventBase::Create();
        event->url = std::move(value);
        return event;
    }
    using QGameEventBase::Create;
};

struct AvatarId : QGameEventBase<AvatarId> {
    int avatarId{};
    static EventPtr<AvatarId> Create(int value) {
        auto event = QGameEventBase::Create();
        event->avatarId = value;
        return event;
    }
    using QGameEventBase::Create;
};

struct AvatarFrameId : QGameEventBase<AvatarFrameId> {
    int frameId{};
    static EventPtr<AvatarFrameId> Create(int value) {
        auto event = QGameEventBase::Create();
        event->frameId = value;
        return event;
    }
    using QGameEventBase::Create;
};

// The count is 64 bits wide, as are those of Gem and Energy, so storing it in an int could cut off
// a large balance.
struct Coin : QGameEventBase<Coin> {
    std::int64_t count{};
    static EventPtr<Coin> Create(std::int64_t value) {
        auto event = QGameEventBase::Create();
        event->count = value;
        return event;
    }
    using QGameEventBase::Create;
};

struct Gem : QGameEventBase<Gem> {
    std::int64_t count{};
    static EventPtr<Gem> Create(std::int64_t value) {
        auto event = QGameEventBase::Create();
        event->count = value;
        return event;
    }
    using QGameEventBase::Create;
};

struct Level : QGameEventBase<Level> {
    int level{};
    static EventPtr<Level> Create(int value) {
        auto event = QGameEventBase::Create();
        event->level = value;
        return event;
    }
    using QGameEventBase::Create;
};

struct Energy : QGameEventBase<Energy> {
    std::int64_t currentCount{};
    static EventPtr<Energy> Create(std::int64_t value) {
        auto event = QGameEventBase::Create();
        event->currentCount = value;
        return event;
    }
    using QGameEventBase::Create;
};

// The limit travels apart from the current amount, so a display of both has to listen to Energy as
// well.
struct EnergyMaxValue : QGameEventBase<EnergyMaxValue> {
    int max{};
    static EventPtr<EnergyMaxValue> Create(int value) {
        auto event = QGameEventBase::Create();
        event->max = value;
        return event;
    }
    using QGameEventBase::Create;
};

}  // namespace UserDataProps
