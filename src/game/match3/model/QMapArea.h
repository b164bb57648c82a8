#pragma once

#include "game/match3/model/QCoordinate.h"

#include <algorithm>

// A rectangle of cells, such as one sub-area of a big board: leftBottom is inside, rightTop is the
// first column and row past it.
struct QMapArea {
    QCoordinate leftBottom;
    QCoordinate rightTop;

    constexpr QMapArea() = default;
    constexpr QMapArea(int x, int y, int w, int h) : leftBottom(x, y), rightTop(x + w, y + h) {}

    static const QMapArea zero;

    constexpr int width() const { return rightTop.x - leftBottom.x; }
    constexpr int height() const { return rightTop.y - leftBottom.y; }
    constexpr bool Contains(QCoordinate co) const {
        return leftBottom.x <= co.x && co.x < rightTop.x && leftBottom.y <= co.y && co.y < rightTop.y;
    }
    // The smallest area that covers both.
    static constexpr QMapArea Combine(const QMapArea& a1, const QMapArea& a2) {
        QMapArea area;
        area.leftBottom = {std::min(a1.leftBottom.x, a2.leftBottom.x), std::min(a1.leftBottom.y, a2.leftBottom.y)};
        area.rightTop = {std::max(a1.rightTop.x, a2.rightTop.x), std::max(a1.rightTop.y, a2.rightTop.y)};
        return area;
    }
    friend constexpr bool operator==(const QMapArea&, const QMapArea&) = default;
};

inline constexpr QMapArea QMapArea::zero{};
