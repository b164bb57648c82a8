#pragma once

#include <algorithm>
#include <cstddef>
#include <glm/common.hpp>

#include "engine/gui/RectTransform.h"

namespace engine {

// Holes beyond this many are ignored by ForEachCutOutRect.
inline constexpr int kMaxCutOutHoles = 16;

// Calls emit(min, max) for rectangles that tile the part of `area` outside every hole, without
// overlapping; holes that are empty or lie outside the area cut nothing. Rows of the holes' edges
// are walked bottom to top, and each row's free cells are joined left to right, so a dark layer
// with a few holes is a few dozen quads. Allocates nothing.
template <typename Emit>
void ForEachCutOutRect(const UiRect& area, const UiRect* holes, std::size_t holeCount, Emit&& emit) {
    if (area.size.x <= 0.0f || area.size.y <= 0.0f) return;
    const glm::vec2 lo = area.min, hi = area.Max();
    glm::vec2 clipped[kMaxCutOutHoles][2];
    int used = 0;
    for (std::size_t i = 0; i < holeCount && used < kMaxCutOutHoles; ++i) {
        const glm::vec2 min = glm::max(holes[i].min, lo);
        const glm::vec2 max = glm::min(holes[i].Max(), hi);
        if (holes[i].size.x <= 0.0f || holes[i].size.y <= 0.0f || min.x >= max.x || min.y >= max.y) continue;
        clipped[used][0] = min;
        clipped[used][1] = max;
        ++used;
    }
    if (used == 0) {
        emit(lo, hi);
        return;
    }
    float xs[2 * kMaxCutOutHoles + 2], ys[2 * kMaxCutOutHoles + 2];
    int nx = 0, ny = 0;
    xs[nx++] = lo.x;
    xs[nx++] = hi.x;
    ys[ny++] = lo.y;
    ys[ny++] = hi.y;
    for (int i = 0; i < used; ++i) {
        xs[nx++] = clipped[i][0].x;
        xs[nx++] = clipped[i][1].x;
        ys[ny++] = clipped[i][0].y;
        ys[ny++] = clipped[i][1].y;
    }
    std::sort(xs, xs + nx);
    std::sort(ys, ys + ny);
    nx = static_cast<int>(std::unique(xs, xs + nx) - xs);
    ny = static_cast<int>(std::unique(ys, ys + ny) - ys);
    auto covered = [&](float x, float y) {
        for (int i = 0; i < used; ++i)
            if (x > clipped[i][0].x && x < clipped[i][1].x && y > clipped[i][0].y && y < clipped[i][1].y)
                return true;
        return false;
    };
    for (int row = 0; row + 1 < ny; ++row) {
        const float y0 = ys[row], y1 = ys[row + 1];
        const float cy = (y0 + y1) * 0.5f;
        int start = -1;
        for (int col = 0; col + 1 < nx; ++col) {
            const bool hole = covered((xs[col] + xs[col + 1]) * 0.5f, cy);
            if (!hole && start < 0) start = col;
            if (hole && start >= 0) {
                emit(glm::vec2(xs[start], y0), glm::vec2(xs[col], y1));
                start = -1;
            }
        }
        if (start >= 0) emit(glm::vec2(xs[start], y0), glm::vec2(xs[nx - 1], y1));
    }
}

}  // namespace engine
