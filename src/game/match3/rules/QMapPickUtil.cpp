/*
 * Answers board questions for the match rules, mostly as lists of coordinates, without changing
 * the board itself. Most picks walk the current area, filter its cells by what they hold and
 * return the hits in scan or walk order. Picks that must choose among equals sort stably and then
 * draw at random, so both the scan order and the number of draws affect the result. The three-line
 * picks work in stages: a 3x3 block around the centre first, then lanes running outward from it. A
 * single-cell pick with no candidate returns QCoordinate::invalid.
 */
#include "game/match3/rules/QMapPickUtil.h"

#include <algorithm>
#include <cstdlib>
#include <set>

#include "game/core/utils/CommonUtilsRandom.h"
#include "game/match3/model/QEraseCell.h"
#include "game/match3/model/QEraseDefine.h"
#include "game/match3/model/QEraseEnergyBombElement.h"
#include "game/match3/model/QEraseMap.h"
#include "game/match3/model/QEraseRandom.h"
#include "game/match3/rules/QEraseFlow.h"
#include "game/match3/rules/QPatternUtil.h"
#include "game/match3/rules/QSegmentConfig.h"
#include "game/match3/rules/QTargetPickUtil.h"

// Board area picks: which cells an effect reaches and where generated things land.
//   Blasts: Bomb, SuperBomb, the line walks and the jam tests of a row or column.
//   Colours: SameColor, MaxColor.
//   Three lines: ThreeLine, its jam and its edges.
//   Areas: FullScreen, SquareArea, SquareSquareArea.
//   Generated pieces: CollectionGen, GiftBoxDrop, GenFoam, GenBubble.
//   Lookups: jewelry boxes, foam cells, the energy bomb an erased piece charges, the match bomb.

using Key = QEraseElement::CommonIntKey;
using Coordinates = QMapPickUtil::Coordinates;

// A 5x5 square without its four corners, 25 - 4 = 21 cells. Blast results keep this order, so the
// centre comes first when it is included.
const std::array<QCoordinate, 21> QMapPickUtil::BOMB_OFFSETS{{
    {0, 0}, {0, 1},  {0, -1}, {1, 0},  {-1, 0}, {1, 1},   {1, -1}, {-1, 1}, {-1, -1}, {0, 2},   {0, -2},
    {2, 0}, {-2, 0}, {1, 2},  {1, -2}, {-1, 2}, {-1, -2}, {2, 1},  {2, -1}, {-2, 1},  {-2, -1},
}};

// The 21 bomb cells, the four corners they leave out, and a strip of three cells on each side at
// distance 3: 21 + 4 + 12 = 37.
const std::array<QCoordinate, 37> QMapPickUtil::SUPER_BOMB_OFFSETS{{
    {0, 0},   {0, 1},  {0, -1}, {1, 0}, {-1, 0},  {1, 1},  {1, -1},  {-1, 1}, {-1, -1}, {0, 2},
    {0, -2},  {2, 0},  {-2, 0}, {1, 2}, {1, -2},  {-1, 2}, {-1, -2}, {2, 1},  {2, -1},  {-2, 1},
    {-2, -1}, {3, -1}, {3, 0},  {3, 1}, {-3, -1}, {-3, 0}, {-3, 1},  {-1, 3}, {0, 3},   {1, 3},
    {-1, -3}, {0, -3}, {1, -3}, {2, 2}, {2, -2},  {-2, 2}, {-2, -2},
}};

namespace {

// A null list means that nothing is excluded.
bool Contains(const Coordinates* list, QCoordinate co) {
    return list != nullptr && std::find(list->begin(), list->end(), co) != list->end();
}

bool Contains(const Coordinates& list, QCoordinate co) { return Contains(&list, co); }

const QEraseElementPtr& ObjectAt(const QEraseMap& map, QCoordinate co) {
    return map.GetElement(co, QElementLayer::OBJECT);
}

// Every cell of the current area, columns outer, skipping squares without a cell.
template <typename F>
void ScanArea(const QEraseMap& map, F&& visit) {
    // Both bounds are inclusive. Lists filled from here run column by column with y rising, and
    // the stable sorts further down keep that order among equals.
    for (int x = map.areaXBegin(); x <= map.areaXEnd(); ++x) {
        for (int y = map.areaYBegin(); y <= map.areaYEnd(); ++y) {
            QEraseCell* cell = map.GetCell(x, y);
            if (cell != nullptr) visit(QCoordinate(x, y), *cell);
        }
    }
}

// What a colour erase may take, colour aside.
bool IsColorCandidate(const QEraseCell& cell, const QEraseElementPtr& object, QCoordinate co,
                      const Coordinates* ignore) {
    if (!object || Contains(ignore, co)) return false;
    // A non-zero mark means the piece is already claimed by another erase, so taking it here would
    // count it twice.
    if (object->GetCommonValue(Key::MATCHING) != 0) return false;
    const QElementGroup group = object->group();
    if (group != QElementGroup::NORMAL && group != QElementGroup::NORMAL_SPECIAL) return false;
    return !cell.hideObject();
}

Coordinates BlastCells(QEraseFlow& bundle, QCoordinate co, std::span<const QCoordinate> offsets,
                       bool ignoreCenter) {
    const QEraseMap& map = bundle.eraseMap();
    Coordinates cells;
    for (QCoordinate offset : offsets) {
        const QCoordinate cell = co + offset;
        if (ignoreCenter && cell == co) continue;
        // Blocking is judged from the centre to each cell separately, so one blocked cell does not
        // remove the others from the blast.
        if (map.IsInArea(cell) && !QPatternUtil::isExploreBlocked(co, cell, map)) cells.push_back(cell);
    }
    return cells;
}

// The candidates of a generated piece: plain pieces that are not busy, on unfrozen cells.
Coordinates GenCandidates(const QEraseMap& map, QCoordinate center, const Coordinates& except, int yBegin,
                          bool avoidCollectPoints) {
    // yBegin lets the caller leave out the lowest rows; the other three bounds are those of the
    // area.
    Coordinates candidates;
    for (int x = map.areaXBegin(); x <= map.areaXEnd(); ++x) {
        for (int y = yBegin; y <= map.areaYEnd(); ++y) {
            const QCoordinate co(x, y);
            QEraseCell* cell = map.GetCell(co);
            if (cell == nullptr || co == center || Contains(except, co)) continue;
            if (avoidCollectPoints && Contains(map.collectPoints(), co)) continue;
            if (cell->isFrozen()) continue;
            QEraseElement* top = cell->GetTopElement(QElementLayer::BEAR);
            if (top == nullptr || top->group() != QElementGroup::NORMAL) continue;
            if (top->GetCommonValue(Key::MATCHING) != 0) continue;
            candidates.push_back(co);
        }
    }
    return candidates;
}

// The heaviest candidates by the weight grid, one of them drawn from the board's sequence.
template <typename Weight>
QCoordinate PickHeaviest(Coordinates candidates, Weight&& weight) {
    // Returns before the draw, so an empty list uses up no random number, while a single candidate
    // still does.
    if (candidates.empty()) return QCoordinate::invalid;
    std::stable_sort(candidates.begin(), candidates.end(),
                     [&](QCoordinate a, QCoordinate b) { return weight(a) > weight(b); });
    const int top = weight(candidates.front());
    // Counts the leading run of equal weights. Weights 5, 9, 9, 2 sort to 9, 9, 5, 2, which gives
    // a count of 2 and a draw over indexes 0 to 1.
    int count = 0;
    while (count < static_cast<int>(candidates.size()) &&
           weight(candidates[static_cast<std::size_t>(count)]) == top)
        ++count;
    return candidates[static_cast<std::size_t>(QEraseRandom::Range(0, count - 1))];
}

bool IsPlainPieceName(QElementName name) {
    switch (name) {
        case QElementName::NORMAL_A:
        case QElementName::NORMAL_B:
        case QElementName::NORMAL_C:
        case QElementName::NORMAL_D:
        case QElementName::NORMAL_E:
        case QElementName::NORMAL_F:
            return true;
        default:
            return false;
    }
}

// GenFoam asks this only after it has tested for the NORMAL_SPECIAL group, so a piece of that
// group lands in the earlier list whatever its name.
bool IsSpecialPieceName(QElementName name) {
    switch (name) {
        case QElementName::LINE_H:
        case QElementName::LINE_V:
        case QElementName::BOMB:
        case QElementName::COLOR_ERASE:
        case QElementName::SQUARE_ERASE:
            return true;
        default:
            return false;
    }
}

}  // namespace

// Blasts

Coordinates QMapPickUtil::Bomb(QEraseFlow& bundle, QCoordinate co, bool ignoreCenter) {
    return BlastCells(bundle, co, BOMB_OFFSETS, ignoreCenter);
}

Coordinates QMapPickUtil::SuperBomb(QEraseFlow& bundle, QCoordinate co) {
    return BlastCells(bundle, co, SUPER_BOMB_OFFSETS, false);
}

// Walks away from c, which is not part of the result. Each step adds one entry, so index i lies i
// + 1 steps from c, and a square without a cell keeps its place as an invalid entry. With a hole
// at the second step and the area ending after the third, the list is cell, invalid, cell,
// invalid. dir must move the position, since only the edge or a wall ends the loop.
Coordinates QMapPickUtil::SameLineWithDirection(const QEraseMap& map, QCoordinate c, QDirection dir) {
    Coordinates cells;
    for (QCoordinate co = c + dir;; co = co + dir) {
        if (!map.IsInArea(co)) {
            cells.push_back(QCoordinate::invalid);
            break;
        }
        QEraseCell* cell = map.GetCell(co);
        if (cell == nullptr) {
            cells.push_back(QCoordinate::invalid);
            continue;
        }
        cells.push_back(co);
        // The wall cell is already in the list, so a walk stopped by a wall ends in a valid
        // coordinate and one that leaves the area ends in an invalid one.
        if (cell->exploreBlock()) break;
    }
    return cells;
}

// Looks along the full width of the area; walls between c and the jam do not matter here. Jam
// counts only on a cell that can also spread it.
bool QMapPickUtil::SameLineHHasJam(const QEraseMap& map, QCoordinate c) {
    for (int x = map.areaXBegin(); x <= map.areaXEnd(); ++x) {
        const QEraseCell* cell = map.GetCell({x, c.y});
        if (cell != nullptr && cell->hasJam() && cell->canSpreadJam()) return true;
    }
    return false;
}

bool QMapPickUtil::SameLineVHasJam(const QEraseMap& map, QCoordinate c) {
    for (int y = map.areaYBegin(); y <= map.areaYEnd(); ++y) {
        const QEraseCell* cell = map.GetCell({c.x, y});
        if (cell != nullptr && cell->hasJam() && cell->canSpreadJam()) return true;
    }
    return false;
}

// Colours

Coordinates QMapPickUtil::SameColor(const QEraseMap& map, int color, const Coordinates* ignore) {
    Coordinates cells;
    ScanArea(map, [&](QCoordinate co, const QEraseCell& cell) {
        const QEraseElementPtr& object = ObjectAt(map, co);
        if (IsColorCandidate(cell, object, co, ignore) && object->color() == color) cells.push_back(co);
    });
    return cells;
}

// Besides the cells, color receives the colour they belong to. When no piece qualifies the list is
// empty but color is still set, to 6, because the stable sort leaves the last bucket in place.
Coordinates QMapPickUtil::MaxColor(const QEraseMap& map, int& color, const Coordinates* ignore) {
    struct Bucket {
        int color = 0;
        Coordinates cells;
    };
    std::array<Bucket, 6> buckets;
    for (int i = 0; i < 6; ++i) buckets[static_cast<std::size_t>(i)].color = i + 1;
    ScanArea(map, [&](QCoordinate co, const QEraseCell& cell) {
        const QEraseElementPtr& object = ObjectAt(map, co);
        if (!IsColorCandidate(cell, object, co, ignore)) return;
        const int c = object->color();
        // The range test protects the bucket index, and a colour that is already selected keeps an
        // empty bucket so that it sinks in the sort.
        if (c < 1 || c > 6 || map.IsMagicColorSelected(c)) return;
        buckets[static_cast<std::size_t>(c - 1)].cells.push_back(co);
    });
    // Ascending by size, so index 5 holds the commonest colour and index 4 the runner-up. Counts
    // of 3, 7, 5, 0, 2, 4 for colours 1 to 6 put colour 2 last and colour 3 before it; colour 3
    // has 5 cells, at least 4, and is chosen. Had it only 3, colour 2 would be. Among equal counts
    // the higher colour number ends up later.
    std::stable_sort(buckets.begin(), buckets.end(),
                     [](const Bucket& a, const Bucket& b) { return a.cells.size() < b.cells.size(); });
    // When two colours are both plentiful the second most frequent one is cleared, so that the
    // board keeps its commonest colour for the matches that follow.
    const Bucket& chosen = buckets[4].cells.size() >= 4 ? buckets[4] : buckets[5];
    color = chosen.color;
    return chosen.cells;
}

// Three lines

Coordinates QMapPickUtil::ThreeLine(const QEraseMap& map, QCoordinate center) {
    Coordinates cells;
    for (int i = 0; i < 3; ++i) {
        const int y = center.y - 1 + i;
        for (QDirection dir : {QDirection::LEFT, QDirection::RIGHT}) {
            // A hole is skipped and the walk goes on behind it, while a wall ends the lane. A lane
            // outside the area ends before its first step.
            for (QCoordinate co = QCoordinate(center.x, y) + dir; map.IsInArea(co); co = co + dir) {
                QEraseCell* cell = map.GetCell(co);
                if (cell == nullptr) continue;
                // The three columns walked below already cover distances 0 and 1, so the rows add
                // cells from distance 2 on and no cell is listed twice. The nearer cells are still
                // visited, because a wall there must stop the row.
                if (std::abs(co.x - center.x) >= 2) cells.push_back(co);
                if (cell->exploreBlock()) break;
            }
        }
        const int x = center.x - 1 + i;
        // The upward walk takes the centre row and the downward one starts a row below it, so that
        // row is added once for each column.
        for (auto [start, dir] : {std::pair{QCoordinate(x, center.y), QDirection::TOP},
                                  std::pair{QCoordinate(x, center.y - 1), QDirection::BOTTOM}}) {
            for (QCoordinate co = start; map.IsInArea(co); co = co + dir) {
                QEraseCell* cell = map.GetCell(co);
                if (cell == nullptr) continue;
                cells.push_back(co);
                // The centre row belongs to the blast itself, so a wall there does not stop it.
                if (cell->exploreBlock() && co.y != center.y) break;
            }
        }
    }
    return cells;
}

// Works out which cells of the 3x3 block around co carry jam once the blast has spread it. The
// first index is the column from left to right, the second the row from bottom to top.
QMapPickUtil::JamGrid QMapPickUtil::JamThreeLineBase(const QEraseMap& map, QCoordinate co, bool originJam) {
    JamGrid grid{};
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) {
            const QEraseCell* cell = map.GetCell(co.x - 1 + i, co.y - 1 + j);
            grid[i][j] = cell != nullptr && (cell->hasJam() || originJam);
        }
    }
    // Jam in the middle column spreads along its row, then jam in the middle row spreads along its
    // column. The second pass sees what the first one set, so jam on the centre alone fills the
    // whole block. Jam on just the lower middle cell fills only the bottom row, and jam on a
    // corner stays where it is.
    for (int j = 0; j < 3; ++j) {
        if (grid[1][j]) grid[0][j] = grid[2][j] = true;
    }
    for (int i = 0; i < 3; ++i) {
        if (grid[i][1]) grid[i][0] = grid[i][2] = true;
    }
    // Walls are cleared last, after the spreading, so a wall neither receives jam nor seeds the
    // lane behind it, yet it does not stop the spread within the block.
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) {
            const QEraseCell* cell = map.GetCell(co.x - 1 + i, co.y - 1 + j);
            if (cell != nullptr && cell->exploreBlock()) grid[i][j] = false;
        }
    }
    return grid;
}

namespace {

// One lane step of jam carried outward: a carrying lane takes every cell jam may enter until a
// wall, a lane without jam picks it up from the first cell that already has some.
void CarryJam(Coordinates& cos, const QEraseMap& map, QCoordinate at, bool& carry) {
    const QEraseCell* cell = map.GetCell(at);
    // A hole leaves carry as it is, so jam crosses the gap.
    if (cell == nullptr) return;
    if (carry) {
        if (cell->canSpreadJam()) cos.push_back(at);
        // Checked after the cell is added, so a wall that admits jam still gets it. Only the flag
        // is cleared: a jammed cell farther out can start the lane again.
        if (cell->exploreBlock()) carry = false;
    } else if (cell->canSpreadJam() && cell->hasJam()) {
        // The cell that starts the lane already has jam and is not added; the next one out is the
        // first that can be.
        carry = true;
    }
}

}  // namespace

// Advances the three row lanes by one column. hasJam is both input and output, so the caller must
// step x outward from the block one column at a time with the same array.
void QMapPickUtil::JamThreeLineH(Coordinates& cos, const QEraseMap& map, QCoordinate co,
                                 std::array<bool, 3>& hasJam, int x) {
    for (int k = 0; k < 3; ++k) CarryJam(cos, map, {x, co.y - 1 + k}, hasJam[static_cast<std::size_t>(k)]);
}

void QMapPickUtil::JamThreeLineV(Coordinates& cos, const QEraseMap& map, QCoordinate co,
                                 std::array<bool, 3>& hasJam, int y) {
    for (int k = 0; k < 3; ++k) CarryJam(cos, map, {co.x - 1 + k, y}, hasJam[static_cast<std::size_t>(k)]);
}

// Lists the cells that receive jam: the block first, then the lanes to the left, right, bottom and
// top. Row lanes begin two columns out and column lanes two rows out, so these parts do not
// overlap.
Coordinates QMapPickUtil::JamThreeLine(const QEraseMap& map, QCoordinate co, bool originJam) {
    const JamGrid grid = JamThreeLineBase(map, co, originJam);
    Coordinates cos;
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) {
            const QCoordinate at(co.x - 1 + i, co.y - 1 + j);
            const QEraseCell* cell = map.GetCell(at);
            // The grid may be true where the board has no cell, because spreading ignores holes,
            // so the cell is looked up again here.
            if (cell != nullptr && !cell->hasJam() && grid[i][j]) cos.push_back(at);
        }
    }
    // Each sweep is seeded from the side of the block that faces it. The array is filled anew
    // before every direction because the previous sweep has changed it.
    std::array<bool, 3> lanes{grid[0][0], grid[0][1], grid[0][2]};
    for (int x = co.x - 2; x >= map.areaXBegin(); --x) JamThreeLineH(cos, map, co, lanes, x);
    lanes = {grid[2][0], grid[2][1], grid[2][2]};
    for (int x = co.x + 2; x <= map.areaXEnd(); ++x) JamThreeLineH(cos, map, co, lanes, x);
    lanes = {grid[0][0], grid[1][0], grid[2][0]};
    for (int y = co.y - 2; y >= map.areaYBegin(); --y) JamThreeLineV(cos, map, co, lanes, y);
    lanes = {grid[0][2], grid[1][2], grid[2][2]};
    for (int y = co.y + 2; y <= map.areaYEnd(); ++y) JamThreeLineV(cos, map, co, lanes, y);
    return cos;
}

// Finds how far each of the nine-cell block's lanes reaches. Entries 0 and 1 hold the left and
// right x of the three rows, entries 2 and 3 the bottom and top y of the three columns.
QMapPickUtil::ThreeLineEdges QMapPickUtil::GetThreeLineEdges(const QEraseMap& map,
                                                             const Coordinates& coodinates, QCoordinate co) {
    ThreeLineEdges edges;
    // Every lane starts at the centre, so one without cells has length zero.
    for (int k = 0; k < 3; ++k) {
        edges[0][k] = edges[1][k] = co.x;
        edges[2][k] = edges[3][k] = co.y;
    }
    for (QCoordinate c : coodinates) {
        // With co at (4, 4), a cell at (1, 5) gives row 5 - 3 = 2 and pulls edges[0][2] down to 1;
        // its column, 1 - 3 = -2, is outside the block, so the vertical lanes ignore it.
        const int row = c.y - (co.y - 1);
        if (row >= 0 && row < 3) {
            if (c.x < co.x) edges[0][row] = std::min(edges[0][row], c.x);
            if (c.x > co.x) edges[1][row] = std::max(edges[1][row], c.x);
        }
        const int column = c.x - (co.x - 1);
        if (column >= 0 && column < 3) {
            if (c.y < co.y) edges[2][column] = std::min(edges[2][column], c.y);
            if (c.y > co.y) edges[3][column] = std::max(edges[3][column], c.y);
        }
    }
    // A sweep that nothing stops flies on past the board's edge before it fades.
    const int f = QSegmentConfig::Current().LINE_ERASE_EFFECT_OUT;
    // An end is open when no cell follows it in that direction and it is not itself a wall.
    auto open = [&](QCoordinate end, QDirection dir) {
        const QEraseCell* cell = map.GetCell(end);
        return IsEdgeByDirection(map, end, dir) && (cell == nullptr || !cell->exploreBlock());
    };
    // For an area from 0 to 8 and f = 3, an open left end moves to -3 and an open right end to 10.
    // Other ends keep the last cell reached.
    for (int k = 0; k < 3; ++k) {
        const int y = co.y - 1 + k;
        const int x = co.x - 1 + k;
        if (open({edges[0][k], y}, QDirection::LEFT)) edges[0][k] = map.areaXBegin() - f;
        if (open({edges[1][k], y}, QDirection::RIGHT)) edges[1][k] = map.areaXEnd() + f - 1;
        if (open({x, edges[2][k]}, QDirection::BOTTOM)) edges[2][k] = map.areaYBegin() - f;
        if (open({x, edges[3][k]}, QDirection::TOP)) edges[3][k] = map.areaYEnd() + f - 1;
    }
    return edges;
}

// True when nothing but holes lies between co and the border, so an irregular board edge counts as
// well as the area's own.
bool QMapPickUtil::IsEdgeByDirection(const QEraseMap& map, QCoordinate co, QDirection dir) {
    for (QCoordinate at = co + dir;; at = at + dir) {
        if (!map.IsInArea(at)) return true;
        if (map.GetCell(at) != nullptr) return false;
    }
}

// Areas

Coordinates QMapPickUtil::FullScreen(const QEraseMap& map) {
    // Squares without a cell are included, unlike in the scans above, so the caller must expect
    // coordinates that hold nothing.
    Coordinates cells;
    for (int x = map.areaXBegin(); x <= map.areaXEnd(); ++x)
        for (int y = map.areaYBegin(); y <= map.areaYEnd(); ++y) cells.emplace_back(x, y);
    return cells;
}

Coordinates QMapPickUtil::SquareArea(const QEraseMap& map, QCoordinate co, bool checkJam) {
    Coordinates cells;
    for (QDirection dir :
         {QDirection::NONE, QDirection::LEFT, QDirection::RIGHT, QDirection::TOP, QDirection::BOTTOM}) {
        const QCoordinate at = co + dir;
        QEraseCell* cell = nullptr;
        if (!map.IsAreaInside(at, cell)) continue;
        // With checkJam set, the centre is tested like its four neighbours and can drop out too.
        if (checkJam && !cell->canSpreadJam()) continue;
        cells.push_back(at);
    }
    return cells;
}

Coordinates QMapPickUtil::SquareSquareArea(const QEraseMap& map, QCoordinate center) {
    Coordinates cells;
    for (QDirection dir : QEraseDefine::ALL_DIRS_BOX) {
        const QCoordinate at = center + dir;
        if (map.IsAreaInside(at)) cells.push_back(at);
    }
    return cells;
}

// Generated pieces

QCoordinate QMapPickUtil::CollectionGen(const QEraseMap& map, QCoordinate center, const Coordinates& except) {
    // A piece on the bottom row or on an exit would be collected the moment it lands.
    return PickHeaviest(GenCandidates(map, center, except, map.areaYBegin() + 1, true),
                        [&](QCoordinate co) { return map.GetCollectionGenWeight(co.x, co.y); });
}

// Unlike the collection pick, this one accepts the bottom row and the collect points.
QCoordinate QMapPickUtil::GiftBoxDrop(const QEraseMap& map, QCoordinate center, const Coordinates& except) {
    return PickHeaviest(GenCandidates(map, center, except, map.areaYBegin(), false),
                        [&](QCoordinate co) { return map.GetGiftBoxGenWeight(co.x, co.y); });
}

QMapPickUtil::JewelryBoxes QMapPickUtil::GetJewelryBoxs(const QEraseMap& map) {
    JewelryBoxes boxes;
    ScanArea(map, [&](QCoordinate co, const QEraseCell& cell) {
        const QEraseElement* top = cell.GetTopElement(QElementLayer::BEAR);
        if (top != nullptr && top->group() == QElementGroup::JEWELRY_BOX) boxes.emplace(co, top->name());
    });
    return boxes;
}

Coordinates QMapPickUtil::GetFoamList(const QEraseMap& map) {
    Coordinates cells;
    ScanArea(map, [&](QCoordinate co, const QEraseCell& cell) {
        const QEraseElementPtr& foam = cell.Get(QElementLayer::FOAM);
        // Only the FOAM group counts as a source to grow from, whereas GenFoam refuses a target
        // with anything at all in this layer.
        if (foam && foam->group() == QElementGroup::FOAM) cells.push_back(co);
    });
    return cells;
}

QCoordinate QMapPickUtil::GenFoam(const QEraseMap& map, const Coordinates& foamList) {
    // Foam takes plain pieces first, then the normal specials, and only then a special piece.
    std::array<Coordinates, 3> lists;
    // A cell next to two foam cells is listed twice, which also doubles its share in the shuffle
    // that follows.
    for (QCoordinate foam : foamList) {
        for (QDirection dir : QEraseDefine::ALL_DIRS) {
            const QCoordinate at = foam + dir;
            if (!map.IsInArea(at)) continue;
            const QEraseCell* cell = map.GetCell(at);
            if (cell == nullptr || cell->HasSpreadBlockElement() || cell->Get(QElementLayer::FOAM)) continue;
            const QEraseElementPtr& object = cell->Get(QElementLayer::OBJECT);
            if (!object) continue;
            if (IsPlainPieceName(object->name()))
                lists[0].push_back(at);
            else if (object->group() == QElementGroup::NORMAL_SPECIAL)
                lists[1].push_back(at);
            else if (IsSpecialPieceName(object->name()))
                lists[2].push_back(at);
        }
    }
    // The first list with an entry decides; later ones are not looked at. The choice is the last
    // entry after sorting.
    for (Coordinates& list : lists) {
        if (list.empty()) continue;
        SortCoordinateForFoam(list);
        return list.back();
    }
    return QCoordinate::invalid;
}

void QMapPickUtil::SortCoordinateForFoam(Coordinates& list) {
    std::stable_sort(list.begin(), list.end(),
                     [](QCoordinate a, QCoordinate b) { return CompareCoordinateForFoam(a, b) < 0; });
    // Foam grows into the lower rows at random; only when it has none left there does it take the
    // lowest of the upper cells.
    auto low = std::find_if(list.begin(), list.end(), [](QCoordinate co) { return co.y < 7; });
    // If the sort yields rows 9, 8, 5, 2, the part from row 5 on is shuffled and the last entry is
    // either of those two. With rows 9 and 8 alone nothing is shuffled and 8 stays last. The test
    // also keeps the end iterator from being dereferenced.
    if (low != list.end())
        CommonUtils::ArrayShuffle(std::span<QCoordinate>(&*low, static_cast<std::size_t>(list.end() - low)));
}

// Picks up to four cells for new bubbles, preferring plain pieces with nothing on them.
Coordinates QMapPickUtil::GenBubble(const QEraseMap& map) {
    struct Candidate {
        QCoordinate co;
        int weight;
    };
    std::vector<Candidate> candidates;
    ScanArea(map, [&](QCoordinate co, const QEraseCell& cell) {
        if (cell.GetTopElement(QElementLayer::BEAR) == nullptr) return;
        const QEraseElementPtr& object = cell.Get(QElementLayer::OBJECT);
        if (!object || object->group() != QElementGroup::NORMAL || cell.Get(QElementLayer::WOOD)) return;
        // Free pieces weigh 10, those with jelly or a lock chain 5, and those with just a bubble
        // 1. Jelly is tested first, so jelly and bubble together still give 5.
        int weight = 10;
        if (cell.Get(QElementLayer::JELLY) || cell.Get(QElementLayer::LOCK_CHAIN))
            weight = 5;
        else if (cell.Get(QElementLayer::BUBBLE))
            weight = 1;
        candidates.push_back({co, weight});
    });
    std::stable_sort(candidates.begin(), candidates.end(),
                     [](const Candidate& a, const Candidate& b) { return a.weight > b.weight; });
    Coordinates cells;
    const int open = static_cast<int>(std::count_if(candidates.begin(), candidates.end(),
                                                    [](const Candidate& c) { return c.weight == 10; }));
    // With four candidates or fewer all are taken, whatever their weight, and an empty board gives
    // an empty list.
    if (candidates.size() < 5) {
        for (const Candidate& c : candidates) cells.push_back(c.co);
    } else if (open > 3) {
        for (int k = 0; k < 4; ++k) {
            // The sort put the open cells first. Each pick is erased, so the range shrinks with k
            // and no cell is drawn twice: six open cells give upper indexes 5, 4, 3 and 2.
            auto at = candidates.begin() + QEraseRandom::Range(0, open - 1 - k);
            cells.push_back(at->co);
            candidates.erase(at);
        }
    } else {
        // Too few open cells for a draw, so the four heaviest are taken in order: with two open
        // and three of weight 5, both open ones and the first two of the others. At least five
        // candidates exist here, so the index is valid.
        for (std::size_t k = 0; k < 4; ++k) cells.push_back(candidates[k].co);
    }
    return cells;
}

// Lookups

QEraseEnergyBombElement* QMapPickUtil::EneryBobm(const QEraseMap& map, const QEraseElement& e) {
    // A bomb with energy 1 to 8 wins over any with 9 or more, and among the latter the lowest id
    // wins. Full bombs with ids 4 and 2 yield id 2, but a third with energy 5 is returned instead.
    // The result is null when no bomb matches the colour.
    QEraseEnergyBombElement* oldest = nullptr;
    QEraseEnergyBombElement* charging = nullptr;
    ScanArea(map, [&](QCoordinate co, const QEraseCell& cell) {
        // The scan cannot be stopped from inside, so once a bomb is found the remaining squares
        // return at once.
        if (charging != nullptr) return;
        // Every cleared piece asks, and most boards hold no bomb: the group turns a square away
        // before the class is looked at.
        QEraseElement* object = cell.Get(QElementLayer::OBJECT).get();
        if (object == nullptr || object->group() != QElementGroup::ENERGY_BOMB) return;
        auto* bomb = dynamic_cast<QEraseEnergyBombElement*>(object);
        if (bomb == nullptr) return;
        if (bomb->color() != e.color() || bomb->energy() <= 0) return;
        // The bomb must be what the cell names as the target for this message; otherwise it is
        // passed over.
        if (cell.MsgTarget(QEraseDefine::MSG_ENERGY_BOMB, 0) != bomb) return;
        // A bomb already being charged keeps taking the charge.
        if (bomb->energy() < 9) {
            charging = bomb;
        } else if (oldest == nullptr || bomb->id() < oldest->id()) {
            oldest = bomb;
        }
    });
    return charging != nullptr ? charging : oldest;
}

// Tells whether element sits in the middle of its own line within a match that spans more than one
// line. horizontal chooses rows as the lines, otherwise columns.
bool QMapPickUtil::IsMatchBombCenter(const QEraseMsg& msg, const QEraseElement& element, bool horizontal) {
    std::set<int> across;
    for (QCoordinate co : msg.elements) across.insert(horizontal ? co.y : co.x);
    // A straight match along the chosen direction covers a single line and has no such centre.
    if (across.size() < 2) return false;
    const QCoordinate at = element.coordinate();
    std::set<int> along;
    for (QCoordinate co : msg.elements) {
        if (horizontal && co.y == at.y) along.insert(co.x);
        if (!horizontal && co.x == at.x) along.insert(co.y);
    }
    // Happens when the message has no cell on the element's line; the middle of an empty set must
    // not be read.
    if (along.empty()) return false;
    auto middle = along.begin();
    // The set is sorted and free of duplicates. Columns 2, 3, 4 give index 1, so 3; columns 2, 3,
    // 4, 5 give index 2, so 4, the upper of the two middles. A cell alone on its line is its own
    // middle.
    std::advance(middle, static_cast<long>(along.size() / 2));
    return (horizontal ? at.x : at.y) == *middle;
}

// The rocket picks score the whole area; these picks only pass the question on.
Coordinates QMapPickUtil::GetRocketTarget(
    QCoordinate center, const QEraseRuntimeData& runtime, QEraseMap& eraseMap, bool hasJam, int cellNum,
    const QEraseMsgResponse::RocketCoordinateTimes* rocketCoordinateTimes) {
    return QTargetPickUtil::GetRocketTarget(center, runtime, eraseMap, hasJam, cellNum,
                                            rocketCoordinateTimes);
}
