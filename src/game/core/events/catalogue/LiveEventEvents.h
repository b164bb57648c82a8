#pragma once

// Events of the live-event scheduler: events open and close by their rows of the "event" table.

#include "game/core/events/QGameEventBase.h"
#include "game/core/types/EventName.h"

namespace GameEvents {

// A live event opened or continues (isNew: a new period began); its family logic answers with
// EventOpenDone.
struct EventOpen : QGameEventBase<EventOpen> {
    int eventId{};
    bool isNew{};
    int eventUniqueId{};

    static EventPtr<EventOpen> Create(int eventId, bool isNew, int eventUniqueId) {
        auto event = QGameEventBase::Create();
        event->eventId = eventId;
        event->isNew = isNew;
        event->eventUniqueId = eventUniqueId;
        return event;
    }
    using QGameEventBase::Create;
};

// A family logic handled EventOpen; event home buttons refresh.
struct EventOpenDone : QGameEventBase<EventOpenDone> {
    int eventId{};
    bool isNew{};
    int eventUniqueId{};

    // Copies the EventOpen being handled, while that object is still valid.
    static EventPtr<EventOpenDone> Create(const EventOpen& evt) {
        auto event = QGameEventBase::Create();
        event->eventId = evt.eventId;
        event->isNew = evt.isNew;
        event->eventUniqueId = evt.eventUniqueId;
        return event;
    }
    using QGameEventBase::Create;
};

// A live event closed; its home button hides.
struct EventClose : QGameEventBase<EventClose> {
    int eventId{};

    static EventPtr<EventClose> Create(int eventId) {
        auto event = QGameEventBase::Create();
        event->eventId = eventId;
        return event;
    }
    using QGameEventBase::Create;
};

// The opening dialog of an event family closed.
struct EventOpenDialogClose : QGameEventBase<EventOpenDialogClose> {
    ::EventName eventName{};

    static EventPtr<EventOpenDialogClose> Create(::EventName eventName) {
        auto event = QGameEventBase::Create();
        event->eventName = eventName;
        return event;
    }
    using QGameEventBase::Create;
};

// Open the main dialog of an event family.
struct OpenEventMainDialog : QGameEventBase<OpenEventMainDialog> {
    ::EventName eventName{};

    static EventPtr<OpenEventMainDialog> Create(::EventName eventName) {
        auto event = QGameEventBase::Create();
        event->eventName = eventName;
        return event;
    }
    using QGameEventBase::Create;
};

// Play the score animation on the home button of an event family.
struct EventAddScoreAnimation : QGameEventBase<EventAddScoreAnimation> {
    int score{};
    ::EventName eventName{};

    static EventPtr<EventAddScoreAnimation> Create(int count, ::EventName eventName) {
        auto event = QGameEventBase::Create();
        event->score = count;
        event->eventName = eventName;
        return event;
    }
    using QGameEventBase::Create;
};

// A live event was opened by force.
struct IosPrivilegeOpenEvent : QGameEventBase<IosPrivilegeOpenEvent> {
    int eventId{};

    static EventPtr<IosPrivilegeOpenEvent> Create(int eventId) {
        auto event = QGameEventBase::Create();
        event->eventId = eventId;
        return event;
    }
    using QGameEventBase::Create;
};

}  // namespace GameEvents
