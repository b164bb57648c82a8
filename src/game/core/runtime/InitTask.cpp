/*
 * Drives the start-up queue as a coroutine that looks at the front task once per step and acts on
 * its state. AddTask only appends; a task marks itself finished through Done, and the runner
 * notices that on a later step. The queue, both counters and the three handler lists are static,
 * so all callers share them.
 */
#include "game/core/runtime/InitTask.h"

#include <algorithm>

template <typename F>
int InitTask::Handlers<F>::Add(F handler) {
    // One counter serves all three lists, so an id is unique across them.
    int id = nextHandlerId++;
    entries.emplace_back(id, std::move(handler));
    return id;
}

template <typename F>
void InitTask::Handlers<F>::Remove(int id) {
    std::erase_if(entries, [id](const auto& entry) { return entry.first == id; });
}

template <typename F>
template <typename... Args>
void InitTask::Handlers<F>::Call(const Args&... args) {
    // Walks a copy: a handler may add or remove handlers while the list is being called.
    auto snapshot = entries;
    // A handler removed during the walk is still called this time, and one added waits for the
    // next call.
    for (auto& entry : snapshot) {
        if (entry.second) entry.second(args...);
    }
}

std::shared_ptr<InitTask> InitTask::AddTask(InitFunc initFunc, int weight, std::string name) {
    auto task = std::make_shared<InitTask>(std::move(initFunc), weight, std::move(name));
    initTasks.push_back(task);
    totalCount += weight;
    return task;
}

float InitTask::GetProgress(float fractionalPart, int weight) {
    // With nothing ever queued the fraction would be 0/0; the queue then counts as complete.
    if (totalCount == 0) return 1.0f;
    // With total 10, done 4 and a leaving task of weight 3: (3 * 1 + 4) / 10 = 0.7.
    float fraction = (static_cast<float>(weight) * fractionalPart + static_cast<float>(doneCount)) /
                     static_cast<float>(totalCount);
    return std::min(1.0f, fraction);
}

engine::Routine InitTask::Execute() {
    onProgresEvent.Call(GetProgress(0.0f, 1));
    doneCount = 0;
    for (;;) {
        if (initTasks.empty()) {
            onFinishEvent.Call();
            co_return;
        }
        std::shared_ptr<InitTask> head = initTasks.front();
        switch (head->state) {
        case State::Done:
            initTasks.pop_front();
            // Reported before doneCount grows, since GetProgress adds the weight itself and would
            // otherwise count it twice.
            onProgresEvent.Call(GetProgress(1.0f, head->weight));
            doneCount += head->weight;
            onRemovedEvent.Call(static_cast<const InitTask&>(*head));
            break;
        case State::Start:
            // Set before the call: a task that calls Done inside initFunc would have its state
            // overwritten if this came after.
            head->Doing();
            if (head->initFunc) head->initFunc(*head);
            break;
        case State::Doing:
            break;
        }
        co_await engine::WaitEndOfFrame();
    }
}

int InitTask::AddProgressHandler(std::function<void(float)> handler) { return onProgresEvent.Add(std::move(handler)); }
void InitTask::RemoveProgressHandler(int id) { onProgresEvent.Remove(id); }
int InitTask::AddFinishHandler(std::function<void()> handler) { return onFinishEvent.Add(std::move(handler)); }
void InitTask::RemoveFinishHandler(int id) { onFinishEvent.Remove(id); }
int InitTask::AddRemovedHandler(std::function<void(const InitTask&)> handler) {
    return onRemovedEvent.Add(std::move(handler));
}
void InitTask::RemoveRemovedHandler(int id) { onRemovedEvent.Remove(id); }

void InitTask::ResetForTests() {
    initTasks.clear();
    totalCount = 0;
    doneCount = 0;
    onProgresEvent.entries.clear();
    onFinishEvent.entries.clear();
    onRemovedEvent.entries.clear();
}
