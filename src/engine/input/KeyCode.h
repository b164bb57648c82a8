#pragma once

namespace engine {

// The keys the game and its tools read. Escape is the back key.
enum class KeyCode {
    None,
    Escape,
    Return,
    Backspace,
    Delete,
    Tab,
    Left,
    Right,
    Up,
    Down,
    Home,
    End,
    Space,
    F1,
    F11,
    LeftShift,
    LeftControl,
    A, C, V, X, Z,
    MouseRight,  // the mouse's second button, which desktop tools read as mouse button 1
    Count,
};

}  // namespace engine
