#pragma once

#include <atomic>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

#include "game/core/base/Singleton.h"

// Hands work from other threads to the main thread: completions of the backend, the social
// sign-in, the store and the platform bridge post here and run in the next frame, in posting order.
class QMainThreadRunner : public Singleton<QMainThreadRunner> {
public:
    using Action = std::function<void()>;

    // Records the calling thread as the main thread.
    static void Init();
    // Runs `action` at once on the main thread; from any other thread, queues it for the next frame.
    static void CallInMainThread(Action action);
    // Forgets the main thread and anything pending (tests).
    static void ResetForTests();

    // The per-frame step: runs what was posted since the last one. Public for tests and tools.
    void RunPending();

protected:
    void Update() override { RunPending(); }

private:
    inline static std::mutex _pendingLock;
    inline static std::vector<Action> _pendingActionList;
    inline static std::vector<Action> _copyActionList;
    inline static std::thread::id _mainThread;
    inline static std::atomic<bool> _isNoActionsPending{true};
};
