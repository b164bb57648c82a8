/*
 * Converts cells to board positions, text, distances and directions, working only from the integer
 * x and y.
 */
#include "game/match3/model/QCoordinate.h"

#include <fmt/format.h>

#include <cmath>

namespace {
constexpr float kCellSize = 128.0f;  // board units per cell, as QEraseDefine::CELL_SIZE
}

// The half cell added gives the centre: cell <2,0> maps to (320, 64).
glm::vec2 QCoordinate::ToMapPosition() const {
    return {(static_cast<float>(x) + 0.5f) * kCellSize, (static_cast<float>(y) + 0.5f) * kCellSize};
}

std::string QCoordinate::ToString() const { return fmt::format("<{},{}>", x, y); }

float QCoordinate::Distance(QCoordinate a, QCoordinate b) {
    int dx = a.x - b.x;
    int dy = a.y - b.y;
    return std::sqrt(static_cast<float>(dx * dx + dy * dy));
}

// Direction from a to b, with y growing towards TOP: <0,0> to <1,-1> gives BOTTOM | RIGHT.
QDirection QCoordinate::MakeDirection(QCoordinate a, QCoordinate b) {
    QDirection vertical = b.y > a.y ? QDirection::TOP : (b.y < a.y ? QDirection::BOTTOM : QDirection::NONE);
    QDirection horizontal = b.x < a.x ? QDirection::LEFT : (b.x > a.x ? QDirection::RIGHT : QDirection::NONE);
    return vertical | horizontal;
}
