#pragma once

#include <algorithm>
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "engine/scene/Transform.h"

namespace QMatch3 {

// Board geometry shared by the board, its grids, the floor and the drop driver.
inline constexpr float kCellSize = 128.0f;
inline constexpr float kMapWidthInPixel = 1152.0f;  // the standard 9 x 11 frame
inline constexpr float kMapHeightInPixel = 1408.0f;
inline constexpr float kPageStep = 1752.0f;  // one frame width and 600 units between pages

// The centre of cell (x, y) in the element space of a page.
inline glm::vec2 CellCenter(float x, float y) { return {(x + 0.5f) * kCellSize, (y + 0.5f) * kCellSize}; }

// Clip rectangles ("_MaskArea") are world rectangles; the board works out its masks in the space
// of one transform. This turns such a rectangle (xMin, yMin, xMax, yMax) into the world rectangle
// that covers it, whatever the transform's scale and offset.
inline glm::vec4 LocalRectToWorld(const engine::Transform& space, const glm::vec4& rect) {
    const glm::vec3 a = space.TransformPoint({rect.x, rect.y, 0.0f});
    const glm::vec3 b = space.TransformPoint({rect.z, rect.w, 0.0f});
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
}

}  // namespace QMatch3
