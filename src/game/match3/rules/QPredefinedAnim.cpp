/*
 * Turns the straight-line distance between two cells into flight ticks, scaled by the current
 * segment config.
 */
#include "game/match3/rules/QPredefinedAnim.h"

#include <algorithm>
#include <cmath>

#include "game/match3/rules/QSegmentConfig.h"

namespace {

double CellDistance(QCoordinate from, QCoordinate to) {
    double dx = static_cast<double>(to.x - from.x);
    double dy = static_cast<double>(to.y - from.y);
    return std::sqrt(dx * dx + dy * dy);
}

}  // namespace

std::uint32_t QPredefinedAnim::PurpleFishFlightTicks(QCoordinate from, QCoordinate to) {
    float cells = static_cast<float>(CellDistance(from, to));
    // From (0, 0) to (3, 4) is 5 cells; a fly time of 40 would give 25.6, cut to 25.
    float ticks =
        cells * 128.0f / 1000.0f * static_cast<float>(QSegmentConfig::Current().PURPLE_FISH_FLY_TIME);
    return static_cast<std::uint32_t>(ticks);
}

int QPredefinedAnim::CollectionFlightTicks(QCoordinate from, QCoordinate to) {
    float cells = static_cast<float>(CellDistance(from, to));
    int ticks =
        static_cast<int>(std::ceil(cells * static_cast<float>(QSegmentConfig::Current().Collection_Fly_Seg)));
    // Equal coordinates give 0 ticks before the clamp and 35 after it.
    return std::clamp(ticks, 35, 50);
}
