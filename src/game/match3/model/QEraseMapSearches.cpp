// The board's searches over its current sub-area: the swap test and the swap, whether the player
// has any move, the reshuffle that guarantees one, and the hint moves with their scores. The
// searches try swaps on the live board and undo them, so they leave it as they found it.

#include <algorithm>
#include <array>

#include "base/Log.h"
#include "base/Random.h"
#include "game/match3/model/QEraseCell.h"
#include "game/match3/model/QEraseDefine.h"
#include "game/match3/model/QEraseElementView.h"
#include "game/match3/model/QEraseMap.h"
#include "game/match3/model/QEraseMouseHoleElement.h"
#include "game/match3/model/QEraseRandom.h"
#include "game/match3/model/QEraseRuntimeData.h"
#include "game/match3/model/QEraseSearchCache.h"
#include "game/match3/rules/QPatternUtil.h"
#include "game/match3/rules/QSwapOverUtil.h"
#include "game/match3/rules/QTargetHelper.h"

namespace {

using Key = QEraseElement::CommonIntKey;

constexpr int kFirstMovedLayer = static_cast<int>(QElementLayer::LOCK_CHAIN);
constexpr int kLastMovedLayer = static_cast<int>(QElementLayer::OBJECT);
// How often one position may trade its stack for a later one before the round is given up.
constexpr int kShuffleRetries = 30;
// Rounds after which the shuffle gives up and restores the board.
constexpr int kShuffleRounds = 50;

bool IsEmptyObject(const QEraseElement& e) { return e.name() == QElementName::EMPTY; }

// The four side neighbours in the order of QEraseDefine::ALL_DIRS, as steps: the searches try each
// of them from every square, and a step is plain addition where a direction is a branch.
constexpr std::array<QCoordinate, 4> kSideSteps = [] {
    std::array<QCoordinate, 4> steps{};
    for (std::size_t i = 0; i < steps.size(); ++i) steps[i] = QCoordinate(0, 0) + QEraseDefine::ALL_DIRS[i];
    return steps;
}();

bool Contains(const std::vector<QCoordinate>& list, QCoordinate co) {
    return std::find(list.begin(), list.end(), co) != list.end();
}

void Erase(std::vector<QCoordinate>& list, QCoordinate co) {
    auto found = std::find(list.begin(), list.end(), co);
    if (found != list.end()) list.erase(found);
}

std::shared_ptr<HintMove> CombinationHint(QCoordinate from, QCoordinate to) {
    auto hint = std::make_shared<HintMove>();
    hint->from = from;
    hint->to = to;
    hint->cos = {from, to};
    return hint;
}

// Whether the swap would leave a ready match through either square. A swap of the pieces alone is
// probed without being made; one that moves covers too is made and undone.
bool SwapMakesEasyPattern(QEraseMap& map, QEraseSearchCache& cache, QCoordinate a, QCoordinate b) {
    if (cache.IsPlainSwap(a, b)) return cache.HasEasyPatternAfterSwap(a, b);
    map.SwapElement(a, b);
    const bool match = QPatternUtil::FindEasyPattern(map, a, true).has_value() ||
                       QPatternUtil::FindEasyPattern(map, b, true).has_value();
    map.SwapElement(a, b);
    cache.Refresh(a);
    cache.Refresh(b);
    return match;
}

// The elements of layers 1 to 7 of one square, lifted off the board by the shuffle.
using Stack = std::array<QEraseElementPtr, kLastMovedLayer + 1>;

}  // namespace

bool QEraseMap::CanSwap(QCoordinate a, QCoordinate b) const {
    // Every test but one looks at a single square; the searches keep those answers per square.
    if (!IsInArea(a) || !IsInArea(b)) return false;
    if (!QEraseSearchCache::CanSwapSquare(*this, a) || !QEraseSearchCache::CanSwapSquare(*this, b))
        return false;
    return !(IsEmptyObject(*GetCell(a)->GetOrEmpty(QElementLayer::OBJECT)) &&
             IsEmptyObject(*GetCell(b)->GetOrEmpty(QElementLayer::OBJECT)));
}

namespace {

// Whether every element that a swap moves out of the square covers that square alone and lies on
// its own layer, so the two squares' stacks can be exchanged as they are.
bool MovesInPlace(const QEraseCell& cell) {
    for (int l = kFirstMovedLayer; l <= kLastMovedLayer; ++l) {
        const auto layer = static_cast<QElementLayer>(l);
        const QEraseElement* e = cell.Get(layer).get();
        if (e == nullptr) continue;
        const auto& covered = e->GetCoordinates();
        if (e->layer() != layer || covered.size() != 1 || covered.front() != cell.coordinate()) return false;
    }
    return true;
}

}  // namespace

bool QEraseMap::SwapElement(QCoordinate a, QCoordinate b) {
    QEraseCell* cellA = GetCell(a);
    QEraseCell* cellB = GetCell(b);
    if (cellA != nullptr && cellB != nullptr && cellA != cellB && MovesInPlace(*cellA) && MovesInPlace(*cellB)) {
        QEraseCell::ExchangeLayers(*cellA, *cellB, static_cast<QElementLayer>(kFirstMovedLayer),
                                   static_cast<QElementLayer>(kLastMovedLayer));
        return true;
    }
    for (int l = kFirstMovedLayer; l <= kLastMovedLayer; ++l) {
        auto layer = static_cast<QElementLayer>(l);
        QEraseElementPtr ea = RemoveElement(a, layer);
        QEraseElementPtr eb = RemoveElement(b, layer);
        if (eb != nullptr) SetElement(a, eb, true);
        if (ea != nullptr) SetElement(b, ea, true);
    }
    return true;
}

bool QEraseMap::HasPossibleMove() {
    // Most boards have a move in their first columns: the squares are read only as far as the
    // swaps tried so far can see, two squares past the swapped one.
    QEraseSearchCache cache(*this, QEraseSearchCache::Reading::ByColumn);
    for (int x = areaXBegin(); x <= areaXEnd(); ++x) {
        cache.ReadColumnsUpTo(x + 3);
        for (int y = areaYBegin(); y <= areaYEnd(); ++y) {
            const QCoordinate co(x, y);
            const QEraseCell* cell = GetCell(co);
            if (cell == nullptr) continue;
            if (cache.HasDoubleTap(co)) return true;
            for (QCoordinate step : kSideSteps) {
                const QCoordinate t = co + step;
                if (!cache.CanSwap(co, t)) continue;
                if (cache.IsSpecialCombination(co, t)) return true;
                if (SwapMakesEasyPattern(*this, cache, co, t)) return true;
            }
        }
    }
    return false;
}

bool QEraseMap::CheckAndShuffle(bool force) {
    if (!force && HasPossibleMove()) return false;

    std::vector<Stack> lifted;
    std::vector<QCoordinate> positions;
    for (int x = areaXBegin(); x <= areaXEnd(); ++x) {
        for (int y = areaYBegin(); y <= areaYEnd(); ++y) {
            QEraseCell* cell = GetCell({x, y});
            if (cell == nullptr || !cell->canShuffle()) continue;
            Stack stack;
            bool any = false;
            for (int l = kFirstMovedLayer; l <= kLastMovedLayer; ++l) {
                stack[static_cast<std::size_t>(l)] = cell->Remove(static_cast<QElementLayer>(l));
                any = any || stack[static_cast<std::size_t>(l)] != nullptr;
            }
            if (!any) continue;
            lifted.push_back(std::move(stack));
            positions.emplace_back(x, y);
        }
    }

    auto place = [&](QCoordinate co, const Stack& stack) {
        for (const auto& element : stack)
            if (element != nullptr) SetElement(co, element, true);
    };
    auto clear = [&](QCoordinate co) {
        for (int l = kFirstMovedLayer; l <= kLastMovedLayer; ++l)
            RemoveElement(co, static_cast<QElementLayer>(l));
    };
    auto clearAll = [&] {
        for (QCoordinate co : positions) clear(co);
    };

    std::vector<Stack> working = lifted;
    const int count = static_cast<int>(positions.size());
    const int last = count - 1;
    for (int round = 1;; ++round) {
        QEraseRandom::ArrayShuffle(working);
        bool failed = false;
        for (int i = 0; !failed; ++i) {
            if (i == count) {
                if (HasPossibleMove()) return true;
                failed = true;
                break;
            }
            const QCoordinate co = positions[static_cast<std::size_t>(i)];
            place(co, working[static_cast<std::size_t>(i)]);
            // Trade a stack that completes a match for a later one, so no match is ready at start.
            for (int tries = 0;
                 tries < kShuffleRetries && i != last && QPatternUtil::FindEasyPattern(*this, co, true);
                 ++tries) {
                const int k = QEraseRandom::Range(i + 1, last);
                std::swap(working[static_cast<std::size_t>(i)], working[static_cast<std::size_t>(k)]);
                clear(co);
                place(co, working[static_cast<std::size_t>(i)]);
            }
            if (QPatternUtil::FindEasyPattern(*this, co, true)) failed = true;
        }
        if (round > kShuffleRounds) {
            base::Log::Errorf("shuffleRound = {}", round);
            clearAll();
            for (int i = 0; i < count; ++i)
                place(positions[static_cast<std::size_t>(i)], lifted[static_cast<std::size_t>(i)]);
            return false;
        }
        clearAll();
    }
}

std::vector<std::shared_ptr<HintMove>> QEraseMap::GetAllHintMoves() {
    std::vector<std::shared_ptr<HintMove>> moves;
    moves.reserve(64);
    QEraseSearchCache cache(*this);
    bool readyMatch = false;
    for (int x = areaXBegin(); x <= areaXEnd() && !readyMatch; ++x)
        for (int y = areaYBegin(); y <= areaYEnd() && !readyMatch; ++y)
            readyMatch = cache.HasEasyPattern({x, y});
    for (int x = areaXBegin(); x <= areaXEnd(); ++x) {
        for (int y = areaYBegin(); y <= areaYEnd(); ++y) {
            const QCoordinate co(x, y);
            const QEraseCell* cell = GetCell(co);
            if (cell != nullptr && cache.HasDoubleTap(co)) {
                auto hint = std::make_shared<HintMove>();
                hint->from = hint->to = co;
                hint->cos = {co};
                moves.push_back(std::move(hint));
            }
            for (QCoordinate step : kSideSteps) {
                const QCoordinate t = co + step;
                const QEraseSearchCache::PairInfo& pair = cache.Pair(co, t);
                if (!pair.canSwap) continue;
                const bool easyAfterSwap = pair.easyAfterSwap;
                const bool combination = pair.IsSpecialCombination(co, t);

                // The squares of the match as they lie again once the swap is undone: the moving
                // piece is listed at the cell it starts from.
                PatternName name = PatternName::NONE;
                std::vector<QCoordinate> matched;
                if (pair.readable) {
                    // Without a ready match anywhere, a swap can only make one through its own
                    // squares; only a swap that does is searched, on the cached squares.
                    if (readyMatch || easyAfterSwap) {
                        name = cache.FindOneErasePatternAfterSwap(co, t, matched);
                        for (QCoordinate& at : matched) at = at == co ? t : at == t ? co : at;
                    }
                    if (!pair.plain) {
                        // Swapping covers there and back would leave both squares' flags worked
                        // out afresh; so does the search that only reads them.
                        GetCell(co)->UpdateState();
                        GetCell(t)->UpdateState();
                        cache.Refresh(co);
                        cache.Refresh(t);
                    }
                } else {
                    std::array<QEraseElement*, 2> swapped{
                        GetCell(co)->GetOrEmpty(QElementLayer::OBJECT).get(),
                        GetCell(t)->GetOrEmpty(QElementLayer::OBJECT).get()};
                    SwapElement(co, t);
                    auto pattern =
                        QPatternUtil::FindOneErasePattern(*this, std::span<QEraseElement* const>(swapped));
                    if (pattern) name = pattern->name;
                    std::vector<QEraseElement*> pieces;
                    if (pattern) {
                        for (QCoordinate at : pattern->elements)
                            if (const QEraseCell* c = GetCell(at))
                                if (QEraseElement* e = c->Get(QElementLayer::OBJECT).get())
                                    pieces.push_back(e);
                    }
                    SwapElement(co, t);
                    cache.Refresh(co);
                    cache.Refresh(t);
                    for (const QEraseElement* e : pieces) matched.push_back(e->coordinate());
                }

                if (name != PatternName::NONE) {
                    auto hint = std::make_shared<HintMove>();
                    hint->patternName = name;
                    hint->cos = std::move(matched);
                    if (Contains(hint->cos, co)) {
                        hint->from = co;
                    } else {
                        hint->cos.push_back(co);
                        hint->to = co;
                    }
                    if (Contains(hint->cos, t)) {
                        hint->from = t;
                        Erase(hint->cos, t);
                    } else {
                        hint->cos.push_back(t);
                        hint->to = t;
                        Erase(hint->cos, hint->from);
                    }
                    moves.push_back(std::move(hint));
                }
                if (combination) moves.push_back(CombinationHint(co, t));
            }
        }
    }
    return moves;
}

std::shared_ptr<HintMove> QEraseMap::GetOneMoveInPosibleMove(std::vector<std::shared_ptr<HintMove>>& allMoves,
                                                             const QEraseRuntimeData* runtime) const {
    if (allMoves.empty()) return nullptr;

    // Moves that reach a target score above those that do not; a target among the moved pieces'
    // neighbours counts 10, one that the match clears itself 20.
    auto targetScore = [&](const HintMove& move) {
        if (runtime == nullptr || move.cos.empty()) return 0;
        std::vector<QCoordinate> cells{move.to};
        auto add = [&](QCoordinate co) {
            if (!Contains(cells, co)) cells.push_back(co);
        };
        for (QCoordinate co : move.cos) {
            if (co == move.from || !IsInArea(co)) continue;
            add(co);
            for (QDirection dir : QEraseDefine::ALL_DIRS) add(co + dir);
        }
        int score = 0;
        for (const QLevelTargetData& target : runtime->goal.targets()) {
            const QElementLayer layer = QTargetHelper::GetTargetLayer(target.target);
            if (layer == QElementLayer::NULL_) continue;
            for (QCoordinate co : cells) {
                const QEraseCell* cell = GetCell(co);
                if (cell == nullptr) continue;
                QEraseElement* e = cell->Get(layer).get();
                if (e == nullptr || cell->MsgTarget(QEraseDefine::MSG_NEIGHBOR_NOTIFY, e->color()) != e)
                    continue;
                bool counts = false;
                if (target.target == QLvTarget::MOUSE) {
                    const auto* hole = dynamic_cast<const QEraseMouseHoleElement*>(e);
                    counts = hole != nullptr && e->group() == QElementGroup::MOUSE_HOLE &&
                             hole->holeState() == QEraseMouseHoleElement::HoleState::MOUSE;
                } else {
                    counts = QTargetHelper::GetTarget(e->name()) == target.target;
                }
                if (!counts) continue;
                if (Contains(move.cos, co) && co != move.to) return 20;
                score = 10;
            }
        }
        return score;
    };

    auto patternBonus = [&](const HintMove& move, int score) {
        switch (move.patternName) {
            case PatternName::FIVE_ONE_LINE:
                return score + 6000;
            case PatternName::L_STYLE:
            case PatternName::T_STYLE:
            case PatternName::CROSS_STYLE:
                return score + 5500;
            case PatternName::FOUR_ONE_LINE_H:
            case PatternName::FOUR_ONE_LINE_V:
            case PatternName::SQUARE:
                return score + 5000;
            case PatternName::THREE:
                return score + 1000;
            default:
                break;
        }
        if (move.patternName != PatternName::NONE || move.cos.size() < 2) return score;
        const auto e1 = GetElement(move.cos[0], QElementLayer::OBJECT);
        const auto e2 = GetElement(move.cos[1], QElementLayer::OBJECT);
        if (e1 && e2 && QEraseDefine::IsSpecialElement(e1->name()) &&
            QEraseDefine::IsSpecialElement(e2->name()))
            return score + 10000;
        for (const auto& e : {e1, e2}) {
            if (!e) continue;
            if (QEraseDefine::IsSpecialElement(e->name()))
                score += 100;
            else if (QEraseDefine::IsNormalGroup(e->group()))
                score += 200;
        }
        return score;
    };

    for (auto& move : allMoves) move->weight = patternBonus(*move, targetScore(*move));
    std::stable_sort(allMoves.begin(), allMoves.end(),
                     [](const auto& a, const auto& b) { return a->weight > b->weight; });
    const auto best = allMoves.front()->weight;
    const auto ties =
        std::count_if(allMoves.begin(), allMoves.end(), [&](const auto& m) { return m->weight == best; });
    // Ties go to the engine's source, never the board's: a hint must not change a replay.
    const int index = base::Random::Shared().Range(0, static_cast<int>(ties));
    return allMoves[static_cast<std::size_t>(index)];
}

std::shared_ptr<HintMove> QEraseMap::GetHintMove(const QEraseRuntimeData* runtime) {
    auto moves = GetAllHintMoves();
    return GetOneMoveInPosibleMove(moves, runtime);
}
