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
    Count,
};

}  // namespace engine
