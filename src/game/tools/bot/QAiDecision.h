#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "base/EnumNames.h"
#include "game/match3/model/QCoordinate.h"
#include "game/tools/bot/AIMove.h"
#include "game/tools/bot/QAiDecisionFlow.h"

class QEraseElement;
class QEraseFlow;
class QEraseMap;

POMVALE_ENUM(AiDecisionType, std::int32_t, NULL_ = 0, SPECIAL_SWAP = 1, LINK_SPECIAL = 2, MERGE_SPECIAL = 3,
             TARGET = 4, MERGE_OR_TARGET = 5, OBSTACLE = 6, FALL_BACK = 7, MERGE_COLOR_ERASE = 8,
             COLOR_BOX = 9)

// One way the bot narrows its candidate moves. A strategy answers a subset of the candidates in
// their order, or nothing when it has no preference; it leaves the board as it found it. One
// instance of each kind serves the whole process.
class QAiDecision {
public:
    using AiDecisionType = ::AiDecisionType;
    using Moves = std::vector<AIMove>;

    virtual ~QAiDecision() = default;
    // The kept candidates; nullopt or an empty list leaves the candidates as they are.
    virtual std::optional<Moves> MakeDecision(QAiDecisionFlow& flow, QEraseFlow& eraseFlow);
    virtual AiDecisionType GetNextDecision(QAiDecisionFlow& flow);

    // The shared strategy of a kind, made on first use; null for NULL_.
    static QAiDecision* GetDecision(AiDecisionType type);
    // Runs the strategies in order on the candidates, each seeing what the ones before it kept,
    // and stops once a single candidate is left.
    static void RunOrder(std::span<const AiDecisionType> order, QAiDecisionFlow& flow, QEraseFlow& eraseFlow);

protected:
    // The element of a cell's object layer, or the cell's empty element; null off the board.
    static QEraseElement* ObjectAt(const QEraseMap& map, QCoordinate co);
    // The first move whose score beats every score before it and 0; nullopt when none is above 0.
    static std::optional<Moves> SingleBest(const Moves& moves, const std::vector<int>& scores);
};

// Swaps a swap move's two cells for as long as it lives, so that a move is scored on the board
// it would leave; a tap is scored on the board as it is.
class QAiSimulatedSwap {
public:
    QAiSimulatedSwap(QEraseMap& map, const AIMove& move);
    ~QAiSimulatedSwap();
    QAiSimulatedSwap(const QAiSimulatedSwap&) = delete;
    QAiSimulatedSwap& operator=(const QAiSimulatedSwap&) = delete;

private:
    QEraseMap& _map;
    const AIMove& _move;
    bool _swapped = false;
};
