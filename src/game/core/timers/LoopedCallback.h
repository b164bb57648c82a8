#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"

#include <functional>

// Runs an action again and again at a fixed interval of real time (the game's time scale does not
// slow it) until the action answers true or the loop is stopped; then the component removes
// itself. The first call comes one full interval after the start, never at once.
class LoopedCallback final : public engine::Component {
public:
    // Called right after the component is added, before its start.
    void ScheduleTimedCallback(float interval, std::function<bool()> action);
    // Ends the loop at its next wake-up without another call.
    void Stop() { mStop = true; }
    bool IsRunning() const { return !mStop; }

protected:
    void Start() override;

private:
    engine::Routine Loop();

    float mTimeInterval = 0.0f;
    std::function<bool()> mAction;
    bool mStop = false;
};
