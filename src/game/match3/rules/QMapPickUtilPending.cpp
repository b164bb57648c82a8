// TODO(feature): the area picks come with their own work; only the boosters' jam tests are here.

#include "game/match3/model/QEraseCell.h"
#include "game/match3/model/QEraseMap.h"
#include "game/match3/rules/QMapPickUtil.h"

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

// The picks the piece reactions call: no rocket target, an empty bomb area, no match-bomb line.

QMapPickUtil::Coordinates QMapPickUtil::GetRocketTarget(
    QCoordinate /*center*/, const QEraseRuntimeData& /*runtime*/, QEraseMap& /*eraseMap*/, bool /*hasJam*/,
    int /*cellNum*/, const QEraseMsgResponse::RocketCoordinateTimes* /*rocketCoordinateTimes*/) {
    return {};
}

QMapPickUtil::Coordinates QMapPickUtil::Bomb(QEraseFlow& /*bundle*/, QCoordinate /*co*/,
                                             bool /*ignoreCenter*/) {
    return {};
}

bool QMapPickUtil::IsMatchBombCenter(const QEraseMsg& /*msg*/, const QEraseElement& /*element*/,
                                     bool /*horizontal*/) {
    return false;
}
