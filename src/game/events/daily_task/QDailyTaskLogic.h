#pragma once

#include "game/core/base/QLogicBase.h"
#include "game/core/types/DailyTaskType.h"

// The daily tasks: counts the progress other features report, grants a finished task's reward once,
// restarts the list at each game day, offers the dialog on home while a task waits to be claimed and
// keeps the home button and its red dot in step.
class QDailyTaskLogic : public QLogicBase {
public:
    static bool IsAvailable();

    void registerEvents() override;

    void NotifyButtonVisible();
    void NotifyRedPoint();
    // Progress of a kind goes to the first task of that kind; dropped below the tasks' level and
    // while the device has long been offline.
    void AddProcess(DailyTaskType kind, int delta);
    // Grants a claimable task's rolled reward; anything else is ignored.
    void Complete(int taskId);
    // The developer's shortcut: the first unclaimed task reaches its target.
    void DebugCompleteATask();
};
