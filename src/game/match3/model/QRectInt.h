#pragma once

#include "game/match3/model/QCoordinate.h"

// An integer rectangle by corner and size, as the board's bounding boxes give it; the maxima are
// exclusive.
struct QRectInt {
    QCoordinate _position;
    QCoordinate _size;

    constexpr QRectInt() = default;
    constexpr QRectInt(int xMin, int yMin, int width, int height) : _position(xMin, yMin), _size(width, height) {}

    constexpr int xMin() const { return _position.x; }
    constexpr int yMin() const { return _position.y; }
    constexpr int xMax() const { return _position.x + _size.x; }
    constexpr int yMax() const { return _position.y + _size.y; }
    constexpr int width() const { return _size.x; }
    constexpr int height() const { return _size.y; }
    friend constexpr bool operator==(const QRectInt&, const QRectInt&) = default;
};
