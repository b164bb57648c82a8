/*
 * Adds a LoopedCallback to the given object, or to the manager's own, and returns it so that the
 * caller can stop it.
 */
#include "game/core/timers/QTimerManager.h"

#include "engine/scene/ComponentClass.h"
#include "engine/scene/GameObject.h"
#include "game/core/timers/LoopedCallback.h"

POMVALE_COMPONENT(QTimerManager, "QTimerManager", QComponentBase)

LoopedCallback& QTimerManager::ScheduleTimedCallback(engine::GameObject& sceneObject, float interval,
                                                     std::function<bool()> action) {
    auto& looped = sceneObject.AddComponent<LoopedCallback>();
    // Set before the component starts, since its loop first waits for mTimeInterval, which is 0
    // until then.
    looped.ScheduleTimedCallback(interval, std::move(action));
    return looped;
}

LoopedCallback& QTimerManager::ScheduleTimedCallback(float interval, std::function<bool()> action) {
    return ScheduleTimedCallback(Instance()->SceneObject(), interval, std::move(action));
}
