#pragma once

#include <functional>
#include <string>

class QGameRuntime;

// What the runtime's start-up calls of the features around it. The app fills it in, so that the
// core names no feature: the steps of the first frame that belong to other subsystems, the whole
// start-up task list in its order, and the loading dialog's two hooks. An empty hook is skipped.
struct QStartupWiring {
    // Resource and raw-picture managers, the main-thread runner (first frame, before the dialog).
    std::function<void(QGameRuntime&)> baseInit;
    // Clears the device's pending notifications and stores the privacy notice's three answers
    // (agree, cancel, open link) with the platform's receiver. Without it the runtime asks the
    // native service itself.
    std::function<void(std::function<void()> agree, std::function<void()> cancel,
                       std::function<void()> openLink)>
        connectPlatform;
    // Quality switches, localization, device settings, the "string" table and the loading dialog.
    std::function<void(QGameRuntime&)> createLoginDialog;
    // Appends every start-up task, in order (the runtime's own tasks come from its Task builders).
    std::function<void(QGameRuntime&)> addStartupTasks;
    // The loading dialog's progress bar, when the dialog exists.
    std::function<void(float progress)> loadingProgress;
    // The loading dialog's start of the login flow.
    std::function<void()> startAuth;
};
