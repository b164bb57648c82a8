#pragma once

#include <optional>
#include <vector>

#include "game/match3/model/QCoordinate.h"
#include "game/match3/rules/QEraseMsgResponse.h"
#include "game/tools/bot/AIMove.h"
#include "game/tools/bot/QAiDecisionFlow.h"

class QEraseFlow;
class QEraseMap;
class QEraseRuntimeData;

// The bot player: lists every move the current board area allows, asks the rules what each one
// would set off without keeping any change, and narrows the list with an ordered series of
// strategies until one move is left. It draws no random numbers, so one board gives one move.
// Whoever asked applies the move itself: a tap as a double tap, a swap as a swap.
class QBotAI {
public:
    using AIMoveType = ::AIMoveType;
    using AIMove = ::AIMove;

    explicit QBotAI(bool successMode);

    void Init(QEraseFlow& eraseFlow);
    // The chosen move; null when the board offers none (which is logged).
    std::optional<AIMove> GetMove();
    // Every move of the current area, per cell the tap, then the swap right and its reverse, then
    // the swap up and its reverse; columns outer, rows from the bottom up.
    std::vector<AIMove> AllPossibleMoves();

    bool isSuccessMode() const { return _isSuccessMode; }
    QAiDecisionFlow& aiFlow() { return _aiFlow; }

private:
    void AddTapMove(QCoordinate co, std::vector<AIMove>& moves);
    void AddSwapMoves(QCoordinate co, std::vector<AIMove>& moves);

    QEraseMap* _eraseMap = nullptr;
    QEraseRuntimeData* _eraseRuntime = nullptr;
    QEraseFlow* _eraseFlow = nullptr;
    QAiDecisionFlow _aiFlow;
    // The response each swap probe is asked into, reused from probe to probe.
    QEraseMsgResponse _probe;
    bool _isSuccessMode = false;
};
