#pragma once

#include <array>
#include <optional>
#include <vector>

#include "game/core/types/QLvTarget.h"
#include "game/match3/model/QCoordinate.h"
#include "game/match3/rules/QEraseMsgResponse.h"

class QEraseCell;
class QEraseElement;
class QEraseMap;
class QEraseRuntimeData;

// Where rockets fly: the plane of a square piece, the extra rockets of square combinations, energy
// items and the fish. Every cell of the current area is scored from the level's unfinished
// targets, the hits its obstacle still needs and small per-element extras, after the hits already
// planned are taken off; the best cells win and ties at the top are drawn at random from the
// engine's source, never the board's.
class QTargetPickUtil {
public:
    QTargetPickUtil() = delete;
    using Coordinates = std::vector<QCoordinate>;

    // Base score by the hits the aimed element still needs, one entry per level from 1.
    static constexpr std::array<int, 8> ROCKET_Level_SCORES{40000, 18000, 8000, 3000, 1000, 1000, 1000, 1000};
    static constexpr std::array<int, 5> ROCKET_EXTRA_SCORES{400, 300, 200, 100, -10};
    static constexpr float TARGET_NOT_ERASED = 0.5f;
    static constexpr int TARGET_ERASED_SPECIAL = -100;
    static constexpr int COLLECTION_GEN_SCORE = 100;
    static constexpr int ROCKET_EXT_BOOSTER = 0;
    static constexpr int ROCKET_EXT_NORMAL = 1;
    static constexpr int ROCKET_EXT_OBSTACLE = -100;

    struct RocketTargetScore {
        int score = 0;
    };
    // Nothing stands for a score below 1.
    using Score = std::optional<RocketTargetScore>;

    // Up to cellNum cells, best first. center is the launch cell, invalid for none;
    // rocketCoordinateTimes (may be null) counts the hits this dealing step already plans per cell.
    static Coordinates GetRocketTarget(QCoordinate center, const QEraseRuntimeData& runtime,
                                       QEraseMap& eraseMap, bool hasJam, int cellNum,
                                       const QEraseMsgResponse::RocketCoordinateTimes* rocketCoordinateTimes);
    static int GetRocketScore(const QEraseRuntimeData& runtime, const QEraseMap& eraseMap, QCoordinate co,
                              int ignoreCount, bool hasJam);

    // One scorer per kind of target interest.
    static Score GetRocketScoreForJam(const QEraseRuntimeData& runtime, const QEraseCell& cell, bool hasJam);
    static Score GetRocketScoreForCollection(const QEraseMap& eraseMap, const QEraseCell& cell);
    static Score GetRocketScoreForBubble(const QEraseRuntimeData& runtime, const QEraseCell& cell);
    static Score GetRocketScoreForJewelryBox(const QEraseRuntimeData& runtime, const QEraseCell& cell);
    static Score GetRocketScoreForCirrusWood(const QEraseRuntimeData& runtime, QLvTarget t,
                                             const QEraseCell& cell);
    static Score GetRocketScoreSpecialGrass(const QEraseRuntimeData& runtime, QLvTarget t,
                                            const QEraseCell& cell);
    static Score GetSimpleRocketScore(const QEraseRuntimeData& runtime, QLvTarget t, const QEraseCell& cell);
    static Score GetRocketScoreForShell(const QEraseRuntimeData& runtime, const QEraseCell& cell);
    static Score GetRocketScoreForButton(const QEraseRuntimeData& runtime, const QEraseMap& eraseMap,
                                         const QEraseCell& cell, int ignoreCount);
    static Score GetRocketScoreForColorBox(const QEraseRuntimeData& runtime, const QEraseCell& cell);

    static int GetTargetExtraScore(const QEraseRuntimeData& runtime, const QEraseElement* e);
    // Hits the cell still needs beyond those already planned, never below 0.
    static int GetCellLevel(const QEraseCell& cell);
    // The level score at index, held to the table: a level beyond it scores as the last entry,
    // one below 1 as the first.
    static int LevelScore(int index);
};
