#pragma once

// Events of the pop-up queue that runs after game start and after each level.

#include "engine/scene/Ref.h"
#include "game/core/events/QGameEventBase.h"
#include "game/core/types/PopCondition.h"
#include "game/core/types/PopEvent.h"

#include <functional>

class QGameDialogBase;

namespace GameEvents {

// Run the pop-up queue of a condition.
struct PopCondition : QGameEventBase<PopCondition> {
    ::PopCondition condition{};

    static EventPtr<PopCondition> Create(::PopCondition condition) {
        auto event = QGameEventBase::Create();
        event->condition = condition;
        return event;
    }
    using QGameEventBase::Create;
};

// The pop-up queue enters or leaves a condition.
struct PopEnterOrExitCondition : QGameEventBase<PopEnterOrExitCondition> {
    ::PopCondition condition{};
    bool isEnter{};

    static EventPtr<PopEnterOrExitCondition> Create(::PopCondition condition, bool isEnter) {
        auto event = QGameEventBase::Create();
        event->condition = condition;
        event->isEnter = isEnter;
        return event;
    }
    using QGameEventBase::Create;
};

// Sent before each row of the queue; a listener may call prevent to skip the row.
struct PopQueryPrevent : QGameEventBase<PopQueryPrevent> {
    std::function<void()> prevent;

    static EventPtr<PopQueryPrevent> Create(std::function<void()> prevent) {
        auto event = QGameEventBase::Create();
        event->prevent = std::move(prevent);
        return event;
    }
    using QGameEventBase::Create;
};

// Offers one pop-up row to the feature that owns its kind, which answers during the send with exactly
// one of: trigger(dialog) it shows, trigger(null) nothing to show, holdQuene the queue stops here.
struct TryPopDialog : QGameEventBase<TryPopDialog> {
    ::PopEvent eventType{};
    std::function<void(engine::Ref<QGameDialogBase>)> trigger;
    ::PopCondition condition{};
    std::function<void()> holdQuene;
    int index{};

    static EventPtr<TryPopDialog> Create(::PopCondition condition, ::PopEvent eventType, int index,
                                         std::function<void(engine::Ref<QGameDialogBase>)> trigger,
                                         std::function<void()> holdQuene) {
        auto event = QGameEventBase::Create();
        event->condition = condition;
        event->eventType = eventType;
        event->index = index;
        event->trigger = std::move(trigger);
        event->holdQuene = std::move(holdQuene);
        return event;
    }
    using QGameEventBase::Create;
};

// The pop-up queue of a condition ended.
struct PopDialogsFinish : QGameEventBase<PopDialogsFinish> {
    ::PopCondition condition{};

    static EventPtr<PopDialogsFinish> Create(::PopCondition condition) {
        auto event = QGameEventBase::Create();
        event->condition = condition;
        return event;
    }
    using QGameEventBase::Create;
};

}  // namespace GameEvents
