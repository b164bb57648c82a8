#pragma once

#include "game/core/base/Singleton.h"

#include <functional>

class LoopedCallback;

namespace engine {
class GameObject;
}

// Hosts repeated callbacks: on a given object (they end with it) or on the manager's own object
// for work that belongs to no object.
class QTimerManager : public Singleton<QTimerManager> {
public:
    static LoopedCallback& ScheduleTimedCallback(engine::GameObject& sceneObject, float interval,
                                                 std::function<bool()> action);
    static LoopedCallback& ScheduleTimedCallback(float interval, std::function<bool()> action);
};
