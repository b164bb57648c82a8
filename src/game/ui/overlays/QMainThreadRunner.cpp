/*
 * Collects actions posted by other threads under a lock and runs them from the main thread's
 * Update. An atomic flag lets frames without work skip the lock.
 */
#include "game/ui/overlays/QMainThreadRunner.h"

#include <exception>

#include "base/Log.h"
#include "engine/scene/ComponentClass.h"
#include "engine/scene/SceneManager.h"

void QMainThreadRunner::Init() {
    _mainThread = std::this_thread::get_id();
    // The runner's object outlives scene loads.
    if (QMainThreadRunner* runner = Instance()) engine::SceneManager::KeepAcrossLoads(runner->Owner());
}

void QMainThreadRunner::CallInMainThread(Action action) {
    if (!action) return;
    // Before Init the stored id matches no running thread, so everything is queued. A direct call
    // does not wait for actions already queued.
    if (std::this_thread::get_id() == _mainThread) {
        action();
        return;
    }
    std::lock_guard<std::mutex> lock(_pendingLock);
    _pendingActionList.push_back(std::move(action));
    // Set under the lock, so it cannot interleave with the swap and reset in RunPending and leave
    // an action unnoticed.
    _isNoActionsPending.store(false, std::memory_order_seq_cst);
}

void QMainThreadRunner::ResetForTests() {
    std::lock_guard<std::mutex> lock(_pendingLock);
    _pendingActionList.clear();
    _copyActionList.clear();
    _mainThread = std::thread::id();
    _isNoActionsPending.store(true);
}

void QMainThreadRunner::RunPending() {
    if (_isNoActionsPending.load(std::memory_order_seq_cst)) return;
    _copyActionList.clear();
    {
        std::lock_guard<std::mutex> lock(_pendingLock);
        _copyActionList.swap(_pendingActionList);
        _isNoActionsPending.store(true, std::memory_order_seq_cst);
    }
    // Each action on its own: one that fails is logged and the rest of the batch still runs.
    std::vector<Action> batch;
    // Runs from a local list with the lock released: actions may post or call RunPending again
    // without deadlock or disturbing this loop.
    batch.swap(_copyActionList);
    for (Action& action : batch) {
        try {
            action();
        } catch (const std::exception& error) {
            base::Log::Exception("main-thread action", error);
        } catch (...) {
            base::Log::Exception("main-thread action");
        }
    }
}

POMVALE_COMPONENT(QMainThreadRunner, "QMainThreadRunner", QComponentBase)
