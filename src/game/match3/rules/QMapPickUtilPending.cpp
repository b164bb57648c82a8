// TODO(feature): the area picks come with their own work. Until then: the boosters' jam tests, the
// straight walks, bomb reach, square areas and the pieces of one colour that the message factory
// builds on, and the pass-through to the rocket pick; the other picks answer that they reach
// nothing.

#include <algorithm>

#include "game/match3/model/QEraseCell.h"
#include "game/match3/model/QEraseDefine.h"
#include "game/match3/model/QEraseEnergyBombElement.h"
#include "game/match3/model/QEraseMap.h"
#include "game/match3/rules/QEraseFlow.h"
#include "game/match3/rules/QMapPickUtil.h"
#include "game/match3/rules/QPatternUtil.h"
#include "game/match3/rules/QTargetPickUtil.h"

namespace {

// The blast of a bomb: the 5 x 5 square without its corners, nearest rings first.
constexpr QCoordinate kBombOffsets[] = {{0, 0},  {0, 1},   {0, -1},  {1, 0},  {-1, 0}, {1, 1},  {1, -1},
                                        {-1, 1}, {-1, -1}, {0, 2},   {0, -2}, {2, 0},  {-2, 0}, {1, 2},
                                        {1, -2}, {-1, 2},  {-1, -2}, {2, 1},  {2, -1}, {-2, 1}, {-2, -1}};

}  // namespace

QMapPickUtil::Coordinates QMapPickUtil::GetRocketTarget(
    QCoordinate center, const QEraseRuntimeData& runtime, QEraseMap& eraseMap, bool hasJam, int cellNum,
    const QEraseMsgResponse::RocketCoordinateTimes* rocketCoordinateTimes) {
    return QTargetPickUtil::GetRocketTarget(center, runtime, eraseMap, hasJam, cellNum,
                                            rocketCoordinateTimes);
}

// The result keeps the table's order, so a caller gets the centre first and the far cells last.
// With co at (4, 4) the last offset {-2, -1} gives (2, 3), while a corner such as (6, 6) is not in
// the table at all. Offsets that leave the area are dropped without a placeholder, so an index in
// the result says nothing about the offset it came from.
QMapPickUtil::Coordinates QMapPickUtil::Bomb(QEraseFlow& bundle, QCoordinate co, bool ignoreCenter) {
    const QEraseMap& map = bundle.eraseMap();
    Coordinates cells;
    for (QCoordinate offset : kBombOffsets) {
        QCoordinate cell = co + offset;
        // Only the offset {0, 0} gives co, so the flag takes out exactly one entry.
        if (ignoreCenter && cell == co) continue;
        if (map.IsInArea(cell) && !QPatternUtil::isExploreBlocked(co, cell, map)) cells.push_back(cell);
    }
    return cells;
}

QMapPickUtil::Coordinates QMapPickUtil::SameLineWithDirection(const QEraseMap& map, QCoordinate c,
                                                              QDirection dir) {
    Coordinates cells;
    // The walk starts one step beyond c, so c is not in the result. The loop has no bound of its
    // own: dir must really move the coordinate, or it would not end.
    for (QCoordinate co = c + dir;; co = co + dir) {
        if (!map.IsInArea(co)) {
            cells.push_back(QCoordinate::invalid);
            return cells;
        }
        const QEraseCell* cell = map.GetCell(co);
        if (cell == nullptr) {
            // A gap is recorded and the walk goes on behind it, so entry i stays i + 1 steps away
            // from c. From (3, 4) towards rising x, with no cell at (5, 4) and a blocking one at
            // (6, 4), the result is (4, 4), invalid, (6, 4).
            cells.push_back(QCoordinate::invalid);
            continue;
        }
        cells.push_back(co);
        // The blocking cell is pushed before this test and so is itself reached. A valid last
        // entry therefore means that a blocker ended the walk, an invalid one that the area did.
        if (cell->exploreBlock()) return cells;
    }
}

// Only c.y matters: the whole row of the area is searched, on both sides of c and past blocking
// cells.
bool QMapPickUtil::SameLineHHasJam(const QEraseMap& map, QCoordinate c) {
    for (int x = map.areaXBegin(); x <= map.areaXEnd(); ++x) {
        const QEraseCell* cell = map.GetCell({x, c.y});
        // Jam on a cell that cannot spread it does not count.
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

// The pieces come column by column with y rising. The ignore list may be null; it is searched from
// the start for each cell with a visible object, so it should stay short.
QMapPickUtil::Coordinates QMapPickUtil::SameColor(const QEraseMap& map, int color,
                                                  const Coordinates* ignore) {
    Coordinates cells;
    for (int x = map.areaXBegin(); x <= map.areaXEnd(); ++x) {
        for (int y = map.areaYBegin(); y <= map.areaYEnd(); ++y) {
            QCoordinate co{x, y};
            const QEraseCell* cell = map.GetCell(co);
            if (cell == nullptr || cell->hideObject()) continue;
            if (ignore != nullptr && std::find(ignore->begin(), ignore->end(), co) != ignore->end()) continue;
            const auto& object = cell->Get(QElementLayer::OBJECT);
            // QMatchSegment sets MATCHING on the targets of a message under way; leaving them out
            // keeps a colour pick from claiming the same piece again.
            if (object == nullptr || object->GetCommonValue(QEraseElement::CommonIntKey::MATCHING) != 0)
                continue;
            if (QEraseDefine::IsNormalGroup(object->group()) && object->color() == color) cells.push_back(co);
        }
    }
    return cells;
}

QMapPickUtil::Coordinates QMapPickUtil::MaxColor(const QEraseMap& /*map*/, int& /*color*/,
                                                 const Coordinates* /*ignore*/) {
    return {};
}

QMapPickUtil::Coordinates QMapPickUtil::ThreeLine(const QEraseMap& /*map*/, QCoordinate /*center*/) {
    return {};
}

QMapPickUtil::Coordinates QMapPickUtil::JamThreeLine(const QEraseMap& /*map*/, QCoordinate /*co*/,
                                                     bool /*originJam*/) {
    return {};
}

// The area is a cross: co and its four direct neighbours, no diagonals. The centre passes the same
// tests as the others and may be missing from the result.
QMapPickUtil::Coordinates QMapPickUtil::SquareArea(const QEraseMap& map, QCoordinate co, bool checkJam) {
    Coordinates cells;
    const QCoordinate around[] = {co, co + QDirection::LEFT, co + QDirection::RIGHT, co + QDirection::TOP,
                                  co + QDirection::BOTTOM};
    for (QCoordinate c : around) {
        QEraseCell* cell = nullptr;
        // IsAreaInside has to run first, because it fills in the cell that the jam test reads.
        if (map.IsAreaInside(c, cell) && (!checkJam || cell->canSpreadJam())) cells.push_back(c);
    }
    return cells;
}

// The order follows ALL_DIRS_BOX, and jam plays no part.
QMapPickUtil::Coordinates QMapPickUtil::SquareSquareArea(const QEraseMap& map, QCoordinate center) {
    Coordinates cells;
    for (QDirection dir : QEraseDefine::ALL_DIRS_BOX)
        if (map.IsAreaInside(center + dir)) cells.push_back(center + dir);
    return cells;
}

// Null means that no bomb of the colour can take the piece. The pointer does not own the bomb,
// which stays with its cell.
QEraseEnergyBombElement* QMapPickUtil::EneryBobm(const QEraseMap& map, const QEraseElement& e) {
    QEraseEnergyBombElement* oldest = nullptr;
    for (int x = map.areaXBegin(); x <= map.areaXEnd(); ++x) {
        for (int y = map.areaYBegin(); y <= map.areaYEnd(); ++y) {
            const QEraseCell* cell = map.GetCell({x, y});
            if (cell == nullptr) continue;
            auto* bomb = dynamic_cast<QEraseEnergyBombElement*>(cell->Get(QElementLayer::OBJECT).get());
            if (bomb == nullptr || bomb->group() != QElementGroup::ENERGY_BOMB) continue;
            if (bomb->color() != e.color() || bomb->energy() <= 0) continue;
            // The bomb must be the element its cell would hand the energy message to; one whose
            // cell names another target is passed over.
            if (cell->MsgTarget(QEraseDefine::MSG_ENERGY_BOMB, 0) != bomb) continue;
            // A bomb already charging takes the piece before any full one.
            if (bomb->energy() < 9) return bomb;
            // Among bombs with 9 or more the lowest id wins: of ids 12 and 7, both at 9, it is 7,
            // unless the scan still meets one at 3, which is returned at once.
            if (oldest == nullptr || bomb->id() < oldest->id()) oldest = bomb;
        }
    }
    return oldest;
}

// TODO(feature): the match bomb's centre test comes with the area picks.
bool QMapPickUtil::IsMatchBombCenter(const QEraseMsg& /*msg*/, const QEraseElement& /*element*/,
                                     bool /*horizontal*/) {
    return false;
}
