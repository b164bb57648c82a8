#pragma once

#include <tsl/ordered_map.h>

#include <array>
#include <vector>

#include "game/core/types/QElementName.h"
#include "game/match3/model/QCoordinate.h"
#include "game/match3/model/QDirection.h"
#include "game/match3/model/QEraseElement.h"
#include "game/match3/model/QEraseMsg.h"
#include "game/match3/rules/QEraseMsgResponse.h"

class QEraseEnergyBombElement;
class QEraseFlow;
class QEraseMap;
class QEraseRuntimeData;

// The rules' questions of which cells take part: a bomb's reach, the pieces of a colour, a
// three-line blast and where its jam goes, square areas, the whole area, where generated pieces,
// bubbles or new foam land, which energy bomb an erased piece charges. A pick never changes the
// board. Scans cover the current sub-area, columns outer, and skip squares without a cell.
class QMapPickUtil {
public:
    QMapPickUtil() = delete;
    using Coordinates = std::vector<QCoordinate>;
    // [i][j] for the cell (centre.x - 1 + i, centre.y - 1 + j).
    using JamGrid = std::array<std::array<bool, 3>, 3>;
    // Rows 0 and 1 the left and right x of the rows y - 1, y, y + 1; rows 2 and 3 the bottom and
    // top y of the columns x - 1, x, x + 1.
    using ThreeLineEdges = std::array<std::array<int, 3>, 4>;
    // Cells in scan order with the name of the box there.
    using JewelryBoxes = tsl::ordered_map<QCoordinate, QElementName, QCoordinateHash>;

    // The 5 x 5 square without its corners, and the 7 x 7 square without the cells five or more
    // steps away; the order decides the order of the cells hit.
    static const std::array<QCoordinate, 21> BOMB_OFFSETS;
    static const std::array<QCoordinate, 37> SUPER_BOMB_OFFSETS;

    // Up to cellNum rocket targets, best first; rocketCoordinateTimes may be null.
    static Coordinates GetRocketTarget(QCoordinate center, const QEraseRuntimeData& runtime,
                                       QEraseMap& eraseMap, bool hasJam, int cellNum,
                                       const QEraseMsgResponse::RocketCoordinateTimes* rocketCoordinateTimes);
    static Coordinates Bomb(QEraseFlow& bundle, QCoordinate co, bool ignoreCenter);
    static Coordinates SuperBomb(QEraseFlow& bundle, QCoordinate co);
    // Invalid entries stand for squares without a cell and for the area's edge.
    static Coordinates SameLineWithDirection(const QEraseMap& map, QCoordinate c, QDirection dir);
    static bool SameLineHHasJam(const QEraseMap& map, QCoordinate c);
    static bool SameLineVHasJam(const QEraseMap& map, QCoordinate c);
    static Coordinates SameColor(const QEraseMap& map, int color, const Coordinates* ignore);
    // The colour chosen is written back into color.
    static Coordinates MaxColor(const QEraseMap& map, int& color, const Coordinates* ignore);
    static Coordinates ThreeLine(const QEraseMap& map, QCoordinate center);
    static JamGrid JamThreeLineBase(const QEraseMap& map, QCoordinate co, bool originJam);
    static Coordinates JamThreeLine(const QEraseMap& map, QCoordinate co, bool originJam);
    // One step of the jam carried along three rows (at column x) or three columns (at row y).
    static void JamThreeLineH(Coordinates& cos, const QEraseMap& map, QCoordinate co,
                              std::array<bool, 3>& hasJam, int x);
    static void JamThreeLineV(Coordinates& cos, const QEraseMap& map, QCoordinate co,
                              std::array<bool, 3>& hasJam, int y);
    static ThreeLineEdges GetThreeLineEdges(const QEraseMap& map, const Coordinates& coodinates,
                                            QCoordinate co);
    static bool IsEdgeByDirection(const QEraseMap& map, QCoordinate co, QDirection dir);
    static Coordinates FullScreen(const QEraseMap& map);
    static Coordinates SquareArea(const QEraseMap& map, QCoordinate co, bool checkJam);
    static Coordinates SquareSquareArea(const QEraseMap& map, QCoordinate center);
    static QCoordinate CollectionGen(const QEraseMap& map, QCoordinate center, const Coordinates& except);
    static QCoordinate GiftBoxDrop(const QEraseMap& map, QCoordinate center, const Coordinates& except);
    static JewelryBoxes GetJewelryBoxs(const QEraseMap& map);
    static Coordinates GetFoamList(const QEraseMap& map);
    // Where foam grows next; invalid when it cannot.
    static QCoordinate GenFoam(const QEraseMap& map, const Coordinates& foamList);
    static void SortCoordinateForFoam(Coordinates& list);
    static int CompareCoordinateForFoam(QCoordinate a, QCoordinate b) { return b.y - a.y; }
    // At most four cells for a bubble machine's bubbles.
    static Coordinates GenBubble(const QEraseMap& map);
    static QEraseEnergyBombElement* EneryBobm(const QEraseMap& map, const QEraseElement& e);
    static bool IsMatchBombCenter(const QEraseMsg& msg, const QEraseElement& element, bool horizontal);
};
