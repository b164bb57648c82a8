#pragma once

#include "engine/input/KeyCode.h"

#include <glm/vec2.hpp>

#include <string>
#include <vector>

namespace engine {

class World;

// Timed taps, drags, keys and text for journeys and tests: steps are given in real seconds from
// the moment the script is attached and pushed into Input as a player's hand would, one frame
// at a time, so dialogs and the board see exactly what a touch screen would send.
class ScriptedInput {
public:
    // A press and release at one point; the release comes `hold` seconds later (at least a frame).
    ScriptedInput& Tap(double at, glm::vec2 screenPoint, double hold = 0.05);
    // Press at `from`, move in `steps` even steps to `to` over `duration`, release there.
    ScriptedInput& Drag(double at, glm::vec2 from, glm::vec2 to, double duration, int steps = 10);
    ScriptedInput& Key(double at, KeyCode key);
    ScriptedInput& Text(double at, std::string utf8);

    ScriptedInput() = default;
    ScriptedInput(const ScriptedInput&) = delete;
    ScriptedInput& operator=(const ScriptedInput&) = delete;
    ~ScriptedInput();

    // Runs the script in the world's input phase, before the frame's input is applied. The
    // script must stay alive while attached; destroying it detaches it.
    void Attach(World& world);
    void Detach();
    bool Finished() const;
    // Real seconds at which the last step is pushed.
    double EndTime() const;

private:
    enum class Kind { Down, Move, Up, KeyDown, KeyUp, Text };
    struct Step {
        double at;
        Kind kind;
        glm::vec2 point{0.0f};
        KeyCode key = KeyCode::None;
        std::string text;
    };
    void Add(Step step);
    void Pump(double now);

    std::vector<Step> steps_;  // kept sorted by time, stable for equal times
    std::size_t next_ = 0;
    double origin_ = -1.0;
    World* world_ = nullptr;
    int systemId_ = 0;
};

}  // namespace engine
