/*
 * Plain scans over integer lists that answer an empty list without reading it.
 */
#include "game/core/utils/CommonUtilsCollections.h"

namespace CommonUtils {

int GetListMaxIndex(std::span<const int> list) {
    // {3, 7, 7} gives 1: an equal value never moves the index.
    int best = 0;
    for (std::size_t i = 1; i < list.size(); ++i)
        if (list[i] > list[static_cast<std::size_t>(best)]) best = static_cast<int>(i);
    return best;
}

bool IsAllTheSame(std::span<const int> list) {
    if (list.empty()) return false;
    for (int value : list)
        if (value != list.front()) return false;
    return true;
}

}  // namespace CommonUtils
