#pragma once

#include "engine/scene/Routine.h"

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

// The start-up task queue behind the loading bar, and the type of one task. Work that does not fit
// into a frame (tables, services, the player record, the logic components) is queued here; the
// runner starts at most one task per frame, waits until the task says it is done (at once or from
// a later callback), reports weighted progress as tasks leave, and calls the finish handlers once
// the queue is empty. There is one queue per process and no time limit: a task that never calls
// Done holds start-up for good, so every task calls it on each of its paths.
class InitTask : public std::enable_shared_from_this<InitTask> {
public:
    enum class State { Start = 0, Doing = 1, Done = 2 };

    using InitFunc = std::function<void(InitTask&)>;

    InitTask(InitFunc func, int taskWeight, std::string taskName)
        : initFunc(std::move(func)), weight(taskWeight), name(std::move(taskName)) {}

    InitFunc initFunc;
    State state = State::Start;
    int weight = 1;
    std::string name;  // for the start-up trace and logs

    // Appends a task; allowed before and while the runner runs.
    static std::shared_ptr<InitTask> AddTask(InitFunc initFunc, int weight, std::string name = {});
    // The task's own work reports that it is finished (main thread).
    void Done() { state = State::Done; }
    void Doing() { state = State::Doing; }

    // min(1, (weight * fractionalPart + done) / total); an empty queue counts as complete.
    static float GetProgress(float fractionalPart, int weight);

    // The runner, to be started on a component: its first step runs inside the start call, then
    // one step at the end of every frame.
    static engine::Routine Execute();

    // Handlers run in the order they were added; the ids remove them.
    static int AddProgressHandler(std::function<void(float)> handler);
    static void RemoveProgressHandler(int id);
    static int AddFinishHandler(std::function<void()> handler);
    static void RemoveFinishHandler(int id);
    // Told of each task as the runner takes it off the queue (the start-up trace listens here).
    static int AddRemovedHandler(std::function<void(const InitTask&)> handler);
    static void RemoveRemovedHandler(int id);

    static std::size_t QueuedCount() { return initTasks.size(); }
    static int TotalCount() { return totalCount; }
    static int DoneCount() { return doneCount; }

    // Empties the queue, the counts and the handlers; for tests only.
    static void ResetForTests();

private:
    template <typename F>
    struct Handlers {
        std::vector<std::pair<int, F>> entries;
        int Add(F handler);
        void Remove(int id);
        template <typename... Args>
        void Call(const Args&... args);
    };

    inline static std::deque<std::shared_ptr<InitTask>> initTasks;
    inline static int totalCount = 0;
    inline static int doneCount = 0;
    inline static int nextHandlerId = 1;
    inline static Handlers<std::function<void(float)>> onProgresEvent;
    inline static Handlers<std::function<void()>> onFinishEvent;
    inline static Handlers<std::function<void(const InitTask&)>> onRemovedEvent;
};
