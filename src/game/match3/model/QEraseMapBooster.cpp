// Where boosters bought before a level, or granted on a continue, turn into special pieces: plain
// coloured pieces of the current area that the level's item weights allow, the heaviest first,
// pieces that would combine kept apart, and the move of the hint spared when there are cells enough.

#include "game/core/utils/CommonUtilsCollections.h"
#include "game/core/utils/CommonUtilsRandom.h"
#include "game/match3/model/QEraseCell.h"
#include "game/match3/model/QEraseDefine.h"
#include "game/match3/model/QEraseMap.h"

#include <algorithm>

namespace {

bool Has(const std::vector<QCoordinate>& list, QCoordinate co) {
    return std::find(list.begin(), list.end(), co) != list.end();
}

bool Has(std::span<const QCoordinate> list, QCoordinate co) {
    return std::find(list.begin(), list.end(), co) != list.end();
}

// Spare cells only when more than this many candidates are left over after one per name.
constexpr std::size_t kSpareHintMargin = 3;

}  // namespace

// The result pairs with the names by position: a pick fails only once every candidate is used, and
// then all later names fail too. With 3 names and 2 candidates the first two names get a cell and
// the third gets none. No value comes back without names or candidates, but a returned list can
// still be shorter than the names, so callers must go by its size.
std::optional<std::vector<QCoordinate>> QEraseMap::FindItemReplace(std::span<const QElementName> names,
                                                                   std::span<const QCoordinate> except) {
    if (names.empty()) return std::nullopt;

    std::vector<QCoordinate> candidates;
    for (int y = areaYBegin(); y <= areaYEnd(); ++y) {
        for (int x = areaXBegin(); x <= areaXEnd(); ++x) {
            QCoordinate co(x, y);
            if (Has(_introlCells, co) || Has(except, co)) continue;
            QEraseCell* cell = GetCell(co);
            if (cell == nullptr || cell->isFrozen()) continue;
            QEraseElement* piece = cell->GetTopElement(QElementLayer::OBJECT);
            // The piece inside a bubble takes the booster.
            if (piece != nullptr && piece->group() == QElementGroup::BUBBLE) piece = cell->Get(QElementLayer::OBJECT).get();
            // Only weights above 0 get in, so PickReplaceCoordinate, which reads the same grid,
            // chooses among positive weights.
            if (piece != nullptr && _itemGenWeight.Get(x, y) > 0 && piece->group() == QElementGroup::NORMAL)
                candidates.push_back(co);
        }
    }
    if (candidates.empty()) return std::nullopt;

    // With 2 names the hint is looked up from 6 candidates on; at 5 its cells stay in play. Cells
    // spared here are gone for every name, as the fallback in PickReplaceCoordinate works from
    // this same list.
    if (candidates.size() > names.size() + kSpareHintMargin) {
        auto moves = GetAllHintMoves();
        if (auto hint = GetOneMoveInPosibleMove(moves, nullptr)) {
            auto spared = hint->GetCoordinatesIncludingCosListAndMoveCoses();
            std::erase_if(candidates, [&](QCoordinate co) { return Has(spared, co); });
        }
    }

    std::vector<QCoordinate> result;
    std::vector<QCoordinate> lineCells;
    std::vector<QCoordinate> bombCells;
    std::vector<QCoordinate> colorCells;
    for (QElementName name : names) {
        QCoordinate chosen;
        switch (name) {
            // Lines keep away from bombs and bombs from lines, but two of a kind may touch. The
            // lists grow as the names are handled, so a pick sees just those made before it.
            case QElementName::LINE_H:
            case QElementName::LINE_V:
                chosen = PickReplaceCoordinate(candidates, result, bombCells);
                if (chosen != QCoordinate::invalid) lineCells.push_back(chosen);
                break;
            case QElementName::BOMB:
                chosen = PickReplaceCoordinate(candidates, result, lineCells);
                if (chosen != QCoordinate::invalid) bombCells.push_back(chosen);
                break;
            case QElementName::COLOR_ERASE: {
                // A copy, because the pick appends to result. Joining all three lists makes the
                // later lines, bombs and other names keep away from this cell in turn.
                std::vector<QCoordinate> avoid = result;
                chosen = PickReplaceCoordinate(candidates, result, avoid);
                if (chosen != QCoordinate::invalid) {
                    lineCells.push_back(chosen);
                    bombCells.push_back(chosen);
                    colorCells.push_back(chosen);
                }
                break;
            }
            // Other names keep away from colour erasers alone. Their cells go into result only,
            // where a later COLOR_ERASE still avoids them.
            default: PickReplaceCoordinate(candidates, result, colorCells); break;
        }
    }
    return result;
}

QCoordinate QEraseMap::PickReplaceCoordinate(const std::vector<QCoordinate>& candidates,
                                             std::vector<QCoordinate>& result,
                                             const std::vector<QCoordinate>& avoid) const {
    auto touchesAvoided = [&](QCoordinate co) {
        for (QDirection dir : QEraseDefine::ALL_DIRS)
            if (Has(avoid, co + dir)) return true;
        return false;
    };
    std::vector<QCoordinate> pool;
    for (QCoordinate co : candidates)
        if (!Has(result, co) && !touchesAvoided(co)) pool.push_back(co);
    // Keeping apart is a preference: when each unused candidate touches an avoided cell, the
    // distance is given up rather than the booster. Only a list with no unused candidate gives
    // invalid.
    if (pool.empty())
        for (QCoordinate co : candidates)
            if (!Has(result, co)) pool.push_back(co);
    if (pool.empty()) return QCoordinate::invalid;

    // Kept in step with pool, so an index into one fits the other. Weights 5, 8, 5 give index 1;
    // 5, 5, 5 go to the random draw.
    std::vector<int> weights;
    weights.reserve(pool.size());
    for (QCoordinate co : pool) weights.push_back(_itemGenWeight.Get(co.x, co.y));
    // Equal weights draw from the engine's source; the board's sequence stays untouched.
    int index = CommonUtils::IsAllTheSame(weights) ? CommonUtils::RandomIndexByWeight(weights)
                                                   : CommonUtils::GetListMaxIndex(weights);
    QCoordinate chosen = pool[static_cast<std::size_t>(index)];
    result.push_back(chosen);
    return chosen;
}
