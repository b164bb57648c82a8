#pragma once

#include <cstdint>
#include <functional>
#include <glm/vec2.hpp>
#include <string_view>

#include "engine/input/KeyCode.h"

namespace engine::sdl {

// The platform's events, read from SDL's queue and turned into the game's: one touch in screen
// points (mouse and fingers alike; a second finger is ignored while one is down), keys, text,
// quit, pause. A window reads them against its own size. A headless run starts SDL's event
// subsystem alone and reads them against the size it stands for, so that events a journey pushes
// take the same way as a player's.
class SdlEvents {
public:
    enum class TouchPhase { Began, Moved, Ended };
    struct Listeners {
        std::function<void(TouchPhase, glm::vec2 screenPoint)> touch;
        std::function<void(KeyCode, bool down)> key;  // the Android back key arrives as Escape
        std::function<void(std::string_view utf8)> text;
        std::function<void()> quit;
        std::function<void(bool paused)> pause;  // focus lost / minimised and back
    };
    // Window coordinates (where SDL reports the pointer) and output pixels may differ on a
    // high-density display; both are read when an event needs them.
    struct Geometry {
        std::function<glm::ivec2()> windowSize;
        std::function<glm::ivec2()> outputSize;
    };

    // Starts SDL's event subsystem without video; false (with the reason logged) when it cannot.
    static bool StartAlone();
    static void StopAlone();

    void SetListeners(Listeners listeners) { listeners_ = std::move(listeners); }
    void SetGeometry(Geometry geometry) { geometry_ = std::move(geometry); }
    // Handles every pending event.
    void Poll();

    // A window point to a screen point and back, through the screen's fit to the output.
    glm::vec2 WindowToScreen(glm::vec2 windowPoint) const;
    glm::vec2 ScreenToWindow(glm::vec2 screenPoint) const;

    // What a player's hand and keyboard would put into SDL's queue (journeys and tests).
    static void PushMouseButton(glm::vec2 windowPoint, bool down, bool right = false);
    static void PushMouseMotion(glm::vec2 windowPoint, bool held);
    // A finger's point is a fraction (0..1) of the window, as touch screens report it.
    static void PushFinger(std::int64_t finger, TouchPhase phase, glm::vec2 windowFraction);
    static void PushKey(KeyCode key, bool down);
    // Typed text, as the keyboard's input method delivers it (at most 31 bytes an event).
    static void PushText(std::string_view utf8);
    static void PushQuit();
    // The window losing or regaining the focus, as the system reports the app leaving and returning.
    static void PushFocus(bool gained);

private:
    enum class Holder { None, Mouse, Finger };
    void Touch(TouchPhase phase, glm::vec2 windowPoint);
    void RightButton(bool down, glm::vec2 windowPoint);
    glm::vec2 FingerToWindow(float x, float y) const;

    Listeners listeners_;
    Geometry geometry_;
    Holder holder_ = Holder::None;
    bool rightHeld_ = false;
    std::int64_t finger_ = 0;
};

}  // namespace engine::sdl
