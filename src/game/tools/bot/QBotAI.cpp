/*
 * Lists every move the board allows, with the messages each would cause, and lets an ordered set
 * of strategies pick one. GetMove calls AllPossibleMoves, which probes each cell for a tap and for
 * swaps to the right and upward, then passes the list to RunOrder and plays the first survivor.
 * Swaps are tried on the live board and undone straight afterwards. Init must supply the flow
 * first; without a flow or a board the list stays empty.
 */
#include "game/tools/bot/QBotAI.h"

#include <algorithm>
#include <array>

#include "base/Log.h"
#include "game/match3/model/QDirection.h"
#include "game/match3/model/QEraseCell.h"
#include "game/match3/model/QEraseDefine.h"
#include "game/match3/model/QEraseMap.h"
#include "game/match3/rules/QEraseFlow.h"
#include "game/match3/rules/QEraseMsgResponse.h"
#include "game/match3/rules/QMsgUtil.h"
#include "game/match3/rules/QPatternHelper.h"
#include "game/match3/rules/QPatternUtil.h"
#include "game/match3/rules/QSegmentMarks.h"
#include "game/match3/rules/QSwapOverUtil.h"
#include "game/tools/bot/QAiDecision.h"

namespace {

// Each pair of neighbouring cells is tried once: from a cell to its right and upward.
constexpr std::array<QDirection, 2> Check_Directions{QDirection::RIGHT, QDirection::TOP};

// Order is priority: a strategy can only choose among what the earlier ones kept, and once one
// move is left the rest do not run.
constexpr std::array<AiDecisionType, 5> decisionNormalMode{
    AiDecisionType::SPECIAL_SWAP, AiDecisionType::COLOR_BOX, AiDecisionType::MERGE_OR_TARGET,
    AiDecisionType::OBSTACLE, AiDecisionType::FALL_BACK};
// Targets get a strategy of their own here and come before making specials, which only separates
// moves about equally good for the targets.
constexpr std::array<AiDecisionType, 6> decisionSuccessMode{
    AiDecisionType::SPECIAL_SWAP,  AiDecisionType::COLOR_BOX, AiDecisionType::TARGET,
    AiDecisionType::MERGE_SPECIAL, AiDecisionType::OBSTACLE,  AiDecisionType::FALL_BACK};

// Sets the AI flag while the moves are listed and keeps the live rocket pacing, so listing leaves
// the play as it was even when a strategy or a rule throws.
class DecisionScope {
public:
    // The flag is cleared at the end rather than put back to its earlier value, so these scopes
    // must not be nested.
    explicit DecisionScope(QEraseFlow& flow) : _flow(flow) {
        _flow.isAiDecision = true;
        QPatternHelper::RecorderValue();
    }
    ~DecisionScope() {
        QPatternHelper::RecoveryValue();
        _flow.isAiDecision = false;
    }
    DecisionScope(const DecisionScope&) = delete;
    DecisionScope& operator=(const DecisionScope&) = delete;

private:
    QEraseFlow& _flow;
};

// Neighbour notices of the swap's messages, as the flow would add them when dealing: walking the
// messages last to first, only those the step started with.
void AddNeighbourMessages(const QEraseMap& map, QEraseMsgList& msgs) {
    // The count is taken before the loop because new notices are appended to the same list; they
    // must not trigger notices of their own. The msg reference names the message itself, not its
    // slot, so it survives the list growing.
    const std::size_t count = msgs.size();
    for (std::size_t i = count; i-- > 0;) {
        const QEraseMsg& msg = *msgs[i];
        if (!QMsgUtil::ShouldNotifyNeighbor(msg.msg)) continue;
        std::vector<QCoordinate> neighbours;
        int color = 0;
        for (QCoordinate co : msg.elements) {
            QEraseCell* cell = map.GetCell(co);
            if (cell == nullptr) continue;
            QEraseElement* target = cell->MsgTarget(msg);
            if (target == nullptr || !target->pass_neighbor_msg()) continue;
            // The notice carries a single colour, that of the last cell that passes the message
            // on.
            color = target->color();
            for (QDirection side :
                 {QDirection::TOP, QDirection::BOTTOM, QDirection::LEFT, QDirection::RIGHT}) {
                QCoordinate n = co + side;
                // A cell that borders several cleared cells is listed only once per message.
                if (std::find(neighbours.begin(), neighbours.end(), n) == neighbours.end())
                    neighbours.push_back(n);
            }
        }
        if (!neighbours.empty())
            msgs.push_back(QPatternHelper::NeighborPattern(neighbours, msg.group_id, color));
    }
}

}  // namespace

// True as soon as one of the given cells is hit by one of the messages; the others need not be. A
// move without a response, or an empty list of cells, gives false.
bool AIMove::Contains(std::span<const QCoordinate> cos) const {
    if (!msgRsp || cos.empty()) return false;
    for (const auto& msg : msgRsp->patterns())
        for (QCoordinate co : msg->elements)
            if (std::find(cos.begin(), cos.end(), co) != cos.end()) return true;
    return false;
}

QBotAI::QBotAI(bool successMode) : _isSuccessMode(successMode) {}

void QBotAI::Init(QEraseFlow& eraseFlow) {
    // A flow that has not loaded its board yet has no map: the moves are listed once it has.
    _eraseFlow = &eraseFlow;
    _eraseRuntime = eraseFlow.runtimePtr().get();
    _eraseMap = eraseFlow.eraseMapPtr().get();
}

std::vector<AIMove> QBotAI::AllPossibleMoves() {
    std::vector<AIMove> moves;
    if (_eraseFlow == nullptr || _eraseFlow->eraseMapPtr() == nullptr) return moves;
    // Read again on each call, as the flow may have loaded its board since Init.
    _eraseMap = _eraseFlow->eraseMapPtr().get();
    DecisionScope scope(*_eraseFlow);
    const QEraseMap& map = *_eraseMap;
    for (int x = map.areaXBegin(); x <= map.areaXEnd(); ++x) {
        for (int y = map.areaYBegin(); y <= map.areaYEnd(); ++y) {
            // AddTapMove and AddSwapMoves dereference this cell unchecked, so cells that do not
            // exist must be skipped here.
            if (map.GetCell({x, y}) == nullptr) continue;
            AddTapMove({x, y}, moves);
            AddSwapMoves({x, y}, moves);
        }
    }
    return moves;
}

void QBotAI::AddTapMove(QCoordinate co, std::vector<AIMove>& moves) {
    QEraseCell* cell = _eraseMap->GetCell(co);
    // A cell where nothing would receive a double tap offers no tap move.
    QEraseElementPtr target = QSegmentMarks::ShareOf(*cell, cell->MsgTarget(QEraseDefine::MSG_DOUBLE_TAP, 0));
    if (!target) return;
    QEraseMsgPtr tap = QPatternHelper::DoubleTapPattern(co);
    auto rsp = std::make_shared<QEraseMsgResponse>();
    QMsgUtil::SendMsg(target, *tap, *_eraseFlow, *rsp);
    AIMove move;
    move.type = AIMoveType::TAP;
    move.msgRsp = std::move(rsp);
    move.coFrom = co;
    move.nameFrom = target->name();
    moves.push_back(std::move(move));
}

void QBotAI::AddSwapMoves(QCoordinate co, std::vector<AIMove>& moves) {
    QEraseMap& map = *_eraseMap;
    for (QDirection dir : Check_Directions) {
        const QCoordinate toCo = co + dir;
        if (!map.CanSwap(co, toCo) || map.GetCell(toCo) == nullptr) continue;
        // Both pieces are taken before the swap, so from and to keep meaning where each one
        // started, and the names recorded in the move match its coordinates.
        QEraseElementPtr from = map.GetCell(co)->GetOrEmpty(QElementLayer::OBJECT);
        QEraseElementPtr to = map.GetCell(toCo)->GetOrEmpty(QElementLayer::OBJECT);
        // The patterns are searched with the pieces exchanged. Each path through the rest of the
        // loop body must reach the second SwapElement, or later probes would see an altered board.
        map.SwapElement(co, toCo);
        std::array<QEraseElement*, 2> pieces{from.get(), to.get()};
        auto patterns = QPatternUtil::FindErasePatterns(map, std::span<QEraseElement* const>(pieces));
        QEraseMsgList msgs = QPatternHelper::PatternMsgs(map, patterns);
        AddNeighbourMessages(map, msgs);
        // Most probes are refused; only a kept move gets a response of its own.
        _probe.Reuse();
        QSwapOverUtil::DoSwap(from, to, msgs, *_eraseFlow, _probe);
        if (_probe.swapType() != QEraseMsgResponse::SwapType::INVAILD) {
            // Read before the probe is moved into the kept move's response.
            const bool irreversible = _probe.swapType() == QEraseMsgResponse::SwapType::IRREVERSIBLE;
            auto rsp = std::make_shared<QEraseMsgResponse>(std::move(_probe));
            moves.push_back(AIMove{AIMoveType::SWAP, std::move(rsp), co, toCo, from->name(), to->name()});
            // Here the direction matters, so the reverse is a move of its own: a swap of (2,3) and
            // (3,3) is listed from (2,3) and again from (3,3). Other swaps are listed once.
            if (irreversible) {
                auto back = std::make_shared<QEraseMsgResponse>();
                QSwapOverUtil::DoSwap(to, from, msgs, *_eraseFlow, *back);
                moves.push_back(
                    AIMove{AIMoveType::SWAP, std::move(back), toCo, co, to->name(), from->name()});
            }
        }
        map.SwapElement(co, toCo);
    }
}

std::optional<AIMove> QBotAI::GetMove() {
    std::vector<AIMove> moves = AllPossibleMoves();
    // Drops the candidates of the previous call, so that without a flow no stale move is returned.
    _aiFlow.moves.clear();
    if (_eraseFlow != nullptr) {
        _aiFlow.Init(*_eraseFlow, std::move(moves), _isSuccessMode);
        if (_isSuccessMode)
            QAiDecision::RunOrder(decisionSuccessMode, _aiFlow, *_eraseFlow);
        else
            QAiDecision::RunOrder(decisionNormalMode, _aiFlow, *_eraseFlow);
    }
    // Strategies cannot empty the list, since RunOrder ignores empty answers; it is empty only if
    // no move was found. If several survive, the first one wins, which makes the choice repeatable
    // for the same list.
    if (!_aiFlow.moves.empty()) return _aiFlow.moves.front();
    base::Log::Warning("Ai can't find next move!");
    return std::nullopt;
}
