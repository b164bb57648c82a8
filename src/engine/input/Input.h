#pragma once

#include "engine/input/KeyCode.h"
#include "engine/input/Touch.h"

#include <glm/vec2.hpp>

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace engine {

class World;

// What the player does this frame: the pointer as one touch, keys, and typed text. Platform
// back ends (the SDL window) and scripted input push raw events at any time; the input phase of
// the next frame turns them into this frame's state, so every callback of a frame sees the same
// input. Multi-touch is off: only finger 0 exists.
class Input {
public:
    // --- What callbacks read ---
    static int TouchCount();
    static Touch GetTouch(int index);
    // The pointer as a mouse: position of finger 0, or where it was last seen.
    static glm::vec2 MousePosition();
    static bool GetMouseButton(int button = 0);      // held this frame
    static bool GetMouseButtonDown(int button = 0);  // went down this frame
    static bool GetMouseButtonUp(int button = 0);    // came up this frame
    static bool GetKey(KeyCode key);
    static bool GetKeyDown(KeyCode key);
    static bool GetKeyUp(KeyCode key);
    // UTF-8 text typed this frame.
    static const std::string& InputString();

    static bool MultiTouchEnabled() { return false; }

    // --- What back ends push (any thread is not allowed: the main thread, between frames) ---
    static void PushPointerDown(glm::vec2 screenPoint);
    static void PushPointerMove(glm::vec2 screenPoint);
    static void PushPointerUp(glm::vec2 screenPoint);
    // The pointer was taken away (focus lost while pressed): the touch ends as Canceled.
    static void PushPointerCancel();
    static void PushKey(KeyCode key, bool down);
    static void PushText(const std::string& utf8);

    // Hooks the input phase of a world; the app does this once for its world.
    static void Attach(World& world);
    // Applies the pushed events as one frame's input (the input phase calls it).
    static void BeginFrame(double realTime);
    // Forgets everything (tests).
    static void Reset();
};

}  // namespace engine
