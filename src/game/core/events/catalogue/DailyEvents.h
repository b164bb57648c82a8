#pragma once

// Events of the daily bonus and the daily tasks.

#include <functional>

#include "game/core/events/QGameEventBase.h"
#include "game/core/types/DailyTaskType.h"

namespace GameEvents {

// A day of the daily bonus was tapped.
struct ClickDailyBonus : QGameEventBase<ClickDailyBonus> {};

// Claim today's daily bonus.
struct GetDailyBonus : QGameEventBase<GetDailyBonus> {};

// Open the daily-bonus dialog.
struct OpenDailyBonusDialog : QGameEventBase<OpenDailyBonusDialog> {};

// The daily-bonus state changed.
struct RefreshDailyBonus : QGameEventBase<RefreshDailyBonus> {};

// Play the daily-bonus button animation, then callback.
struct DailyBonusBtnPlayAnimation : QGameEventBase<DailyBonusBtnPlayAnimation> {
    std::function<void()> callback;

    static EventPtr<DailyBonusBtnPlayAnimation> Create(std::function<void()> cb) {
        auto event = QGameEventBase::Create();
        event->callback = std::move(cb);
        return event;
    }
    using QGameEventBase::Create;
};

// Daily-task progress: add delta to the tasks of a kind.
struct AddTaskProcess : QGameEventBase<AddTaskProcess> {
    ::DailyTaskType taskType{};
    int delta{};

    static EventPtr<AddTaskProcess> Create(::DailyTaskType taskType, int delta) {
        auto event = QGameEventBase::Create();
        event->taskType = taskType;
        event->delta = delta;
        return event;
    }
    using QGameEventBase::Create;
};

// Claim the reward of a finished daily task.
struct CompleteTask : QGameEventBase<CompleteTask> {
    int taskId{};

    static EventPtr<CompleteTask> Create(int taskId) {
        auto event = QGameEventBase::Create();
        event->taskId = taskId;
        return event;
    }
    using QGameEventBase::Create;
};

// The daily tasks changed.
struct UpdateTaskUI : QGameEventBase<UpdateTaskUI> {};

// Refresh the daily tasks.
struct RefreshDailyTask : QGameEventBase<RefreshDailyTask> {};

}  // namespace GameEvents

namespace GameEvents::ui::LevelChest {

// Chest claims changed from outside the chest page (the developer panel); the page draws again.
struct LevelChestClaimed : QGameEventBase<LevelChestClaimed> {};

}  // namespace GameEvents::ui::LevelChest
