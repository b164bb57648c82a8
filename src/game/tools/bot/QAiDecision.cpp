/*
 * Builds, caches and runs the strategies that narrow the bot's candidate moves. RunOrder fetches
 * one shared instance per kind through GetDecision and writes each non-empty answer back into the
 * flow, so the next strategy sees only what is left. Because instances outlive a single decision,
 * a strategy must reset whatever it stores at the start of each run.
 */
#include "game/tools/bot/QAiDecision.h"

#include <array>
#include <memory>

#include "game/match3/model/QEraseCell.h"
#include "game/match3/model/QEraseMap.h"
#include "game/tools/bot/QAIMergeOrTarget.h"
#include "game/tools/bot/QAiColorBox.h"
#include "game/tools/bot/QAiFallback.h"
#include "game/tools/bot/QAiLinkSpecial.h"
#include "game/tools/bot/QAiMergeColorErase.h"
#include "game/tools/bot/QAiMergeSpecial.h"
#include "game/tools/bot/QAiObstacle.h"
#include "game/tools/bot/QAiSpecialSwap.h"
#include "game/tools/bot/QAiTarget.h"

namespace {

std::unique_ptr<QAiDecision> MakeDecisionOf(AiDecisionType type) {
    switch (type) {
        case AiDecisionType::SPECIAL_SWAP:
            return std::make_unique<QAiSpecialSwap>();
        case AiDecisionType::LINK_SPECIAL:
            return std::make_unique<QAiLinkSpecial>();
        case AiDecisionType::MERGE_SPECIAL:
            return std::make_unique<QAiMergeSpecial>();
        case AiDecisionType::TARGET:
            return std::make_unique<QAiTarget>();
        case AiDecisionType::MERGE_OR_TARGET:
            return std::make_unique<QAIMergeOrTarget>();
        case AiDecisionType::OBSTACLE:
            return std::make_unique<QAiObstacle>();
        case AiDecisionType::FALL_BACK:
            return std::make_unique<QAiFallback>();
        case AiDecisionType::MERGE_COLOR_ERASE:
            return std::make_unique<QAiMergeColorErase>();
        case AiDecisionType::COLOR_BOX:
            return std::make_unique<QAiColorBox>();
        default:
            return nullptr;
    }
}

}  // namespace

std::optional<QAiDecision::Moves> QAiDecision::MakeDecision(QAiDecisionFlow&, QEraseFlow&) {
    return std::nullopt;
}

AiDecisionType QAiDecision::GetNextDecision(QAiDecisionFlow&) { return AiDecisionType::NULL_; }

QAiDecision* QAiDecision::GetDecision(AiDecisionType type) {
    // Indexed by kind rather than a hashed map; the bot runs on one thread per process.
    static std::array<std::unique_ptr<QAiDecision>, 10> _decisionCache;
    // A negative value becomes a huge unsigned index, so the bounds test rejects it too. The array
    // covers kinds 0 to 9; a kind numbered 10 would yield null and be skipped by RunOrder until
    // the array grows.
    const auto index = static_cast<std::size_t>(type);
    if (index >= _decisionCache.size()) return nullptr;
    if (!_decisionCache[index]) _decisionCache[index] = MakeDecisionOf(type);
    return _decisionCache[index].get();
}

void QAiDecision::RunOrder(std::span<const AiDecisionType> order, QAiDecisionFlow& flow,
                           QEraseFlow& eraseFlow) {
    for (AiDecisionType type : order) {
        QAiDecision* decision = GetDecision(type);
        if (decision == nullptr) continue;
        std::optional<Moves> result = decision->MakeDecision(flow, eraseFlow);
        // An empty answer must not reach the flow: it would wipe out the candidates and leave the
        // bot without a move.
        if (result && !result->empty()) flow.UpdateMoves(std::move(*result));
        if (flow.moves.size() == 1) return;
    }
}

QEraseElement* QAiDecision::ObjectAt(const QEraseMap& map, QCoordinate co) {
    QEraseCell* cell = map.GetCell(co);
    return cell == nullptr ? nullptr : cell->GetOrEmpty(QElementLayer::OBJECT).get();
}

std::optional<QAiDecision::Moves> QAiDecision::SingleBest(const Moves& moves,
                                                          const std::vector<int>& scores) {
    // Starting at 0 with a strict comparison gives ties to the earliest move: scores 0, 7, 7, 3
    // choose index 1. Both lists run in parallel, so scores needs an entry for each move.
    int best = 0;
    const AIMove* chosen = nullptr;
    for (std::size_t i = 0; i < moves.size(); ++i) {
        if (scores[i] > best) {
            best = scores[i];
            chosen = &moves[i];
        }
    }
    if (chosen == nullptr) return std::nullopt;
    return Moves{*chosen};
}

QAiSimulatedSwap::QAiSimulatedSwap(QEraseMap& map, const AIMove& move) : _map(map), _move(move) {
    if (_move.type == AIMoveType::SWAP) _swapped = _map.SwapElement(_move.coFrom, _move.coTo);
}

QAiSimulatedSwap::~QAiSimulatedSwap() {
    // Swapping the same two cells again restores the board, but only if the first swap took place.
    // Map and move are held by reference and must outlive this object.
    if (_swapped) _map.SwapElement(_move.coFrom, _move.coTo);
}
