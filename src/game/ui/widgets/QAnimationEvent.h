#pragma once

#include <functional>
#include <vector>

#include "engine/scene/ComponentClass.h"
#include "game/core/base/QComponentBase.h"

// Callbacks that code hangs on an object for its clips to call by position at key frames
// (`LinkEvent(2)` when the chest lid opens).
class QAnimationEvent : public QComponentBase {
public:
    static void Describe(engine::ClassBuilder<QAnimationEvent>& c) {
        c.Method("LinkEvent", &QAnimationEvent::LinkEvent);
    }

    void AddEvent(std::function<void()> callback) { callbackList.push_back(std::move(callback)); }
    void ClearEvent() { callbackList.clear(); }
    // Nothing for a position the list does not reach or an empty entry.
    void LinkEvent(int index) {
        if (index < 0 || index >= static_cast<int>(callbackList.size())) return;
        if (auto& callback = callbackList[static_cast<std::size_t>(index)]) callback();
    }

    std::vector<std::function<void()>> callbackList;
};
