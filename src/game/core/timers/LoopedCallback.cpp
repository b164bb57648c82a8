#include "game/core/timers/LoopedCallback.h"

#include "engine/scene/ComponentClass.h"
#include "engine/scene/World.h"

POMVALE_COMPONENT(LoopedCallback, "LoopedCallback", engine::Component)

void LoopedCallback::ScheduleTimedCallback(float interval, std::function<bool()> action) {
    mTimeInterval = interval;
    mAction = std::move(action);
    mStop = false;
}

void LoopedCallback::Start() { StartRoutine(Loop()); }

engine::Routine LoopedCallback::Loop() {
    while (!mStop) {
        co_await engine::WaitRealSeconds(mTimeInterval);
        if (mStop) break;
        // A throwing action ends this routine (the engine logs it); the component then stays, idle.
        if (mAction && mAction()) break;
    }
    engine::Destroy(*this);
}
