#pragma once

#include "game/core/types/QDirection.h"

#include <glm/vec2.hpp>

#include <cstddef>
#include <string>

// A cell of the board: x to the right from the left column, y upward from the bottom row. Every
// part of the match-3 game speaks about places in it; invalid (-1, -1) stands for "no cell".
struct QCoordinate {
    int x = 0;
    int y = 0;

    constexpr QCoordinate() = default;
    constexpr QCoordinate(int x_, int y_) : x(x_), y(y_) {}

    static const QCoordinate zero;
    static const QCoordinate invalid;

    // Only the nine directions of the table move; NONE and any other value leave it as it is.
    friend constexpr QCoordinate operator+(QCoordinate co, QDirection dir) {
        switch (dir) {
            case QDirection::LEFT: return {co.x - 1, co.y};
            case QDirection::RIGHT: return {co.x + 1, co.y};
            case QDirection::TOP: return {co.x, co.y + 1};
            case QDirection::BOTTOM: return {co.x, co.y - 1};
            case QDirection::LEFT_TOP: return {co.x - 1, co.y + 1};
            case QDirection::RIGHT_TOP: return {co.x + 1, co.y + 1};
            case QDirection::LEFT_BOTTOM: return {co.x - 1, co.y - 1};
            case QDirection::RIGHT_BOTTOM: return {co.x + 1, co.y - 1};
            default: return co;
        }
    }
    friend constexpr QCoordinate operator+(QCoordinate a, QCoordinate b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr QCoordinate operator-(QCoordinate a, QCoordinate b) { return {a.x - b.x, a.y - b.y}; }
    friend constexpr QCoordinate operator*(QCoordinate a, int k) { return {a.x * k, a.y * k}; }
    friend constexpr bool operator==(QCoordinate a, QCoordinate b) = default;

    constexpr bool IsInBox(int w, int h) const { return x >= 0 && x < w && y >= 0 && y < h; }
    // One of the four side neighbours; neither the cell itself nor a diagonal.
    constexpr bool IsConnect(QCoordinate other) const {
        int dx = other.x - x;
        int dy = other.y - y;
        return (dx == 0 && (dy == 1 || dy == -1)) || (dy == 0 && (dx == 1 || dx == -1));
    }
    // The centre of the cell in board units.
    glm::vec2 ToMapPosition() const;
    std::string ToString() const;  // "<x,y>"

    // y OR (x << 10): distinct cells may share it, so equality still decides.
    constexpr int GetHashCode() const { return y | (x << 10); }

    // Straight-line distance; the squares are summed as integers first.
    static float Distance(QCoordinate a, QCoordinate b);
    // The direction from a towards b by the signs of the differences alone.
    static QDirection MakeDirection(QCoordinate a, QCoordinate b);
};

inline constexpr QCoordinate QCoordinate::zero{0, 0};
inline constexpr QCoordinate QCoordinate::invalid{-1, -1};

// For containers that need a hash. Nothing iterates such a container: walk order never depends on it.
struct QCoordinateHash {
    std::size_t operator()(QCoordinate co) const { return static_cast<std::size_t>(co.GetHashCode()); }
};
