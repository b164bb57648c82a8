/*
 * Scores each swap by the pieces in its two cells and the messages it would send, then lets
 * SingleBest pick one winner. Two specials and match bombs are scored by separate rules; other
 * swaps stay at 0 and cannot win.
 */
#include "game/tools/bot/QAiSpecialSwap.h"

#include "game/match3/model/QEraseCell.h"
#include "game/match3/model/QEraseDefine.h"
#include "game/match3/model/QEraseMap.h"
#include "game/match3/rules/QEraseFlow.h"
#include "game/match3/rules/QEraseMsgResponse.h"

namespace {

int CountStartingWith(const QEraseMsgList& msgs, std::string_view prefix) {
    int count = 0;
    for (const auto& msg : msgs)
        if (msg->msg.starts_with(prefix)) ++count;
    return count;
}

bool IsMatchBomb(const QEraseElement* e) { return e != nullptr && e->group() == QElementGroup::MATCH_BOMB; }

}  // namespace

std::optional<QAiDecision::Moves> QAiSpecialSwap::MakeDecision(QAiDecisionFlow& flow, QEraseFlow& eraseFlow) {
    const QEraseMap& map = eraseFlow.eraseMap();
    // Kept parallel to the moves, so a candidate skipped below still holds its place with a score
    // of 0.
    std::vector<int> scores(flow.moves.size(), 0);
    for (std::size_t i = 0; i < flow.moves.size(); ++i) {
        const AIMove& move = flow.moves[i];
        if (move.type != AIMoveType::SWAP || !move.msgRsp) continue;
        const QEraseElement* a = ObjectAt(map, move.coFrom);
        const QEraseElement* b = ObjectAt(map, move.coTo);
        if (a == nullptr || b == nullptr) continue;
        const QEraseMsgList& msgs = move.msgRsp->patterns();
        int score = 0;
        if (QEraseDefine::IsSpecialElement(a->group()) && QEraseDefine::IsSpecialElement(b->group())) {
            score = static_cast<int>(msgs.size());
            // Colour is tested first, so a colour and square pair earns only the colour bonus.
            // With 9 messages, 6 of them carrying the prefix, the score is 9 + 5 * 6 = 39.
            if (a->group() == QElementGroup::COLOR_ERASE || b->group() == QElementGroup::COLOR_ERASE)
                score += 5 * CountStartingWith(msgs, "magic_turn_");
            else if (a->group() == QElementGroup::SQUARE_ERASE || b->group() == QElementGroup::SQUARE_ERASE)
                score += 5 * CountStartingWith(msgs, "square_line");
        } else if (IsMatchBomb(a) || IsMatchBomb(b)) {
            score = static_cast<int>(msgs.size());
            for (const auto& msg : msgs) {
                // Plain threes add no bomb bonus, though they still count in the message total.
                // Three messages, one of them a four that reaches two bombs, give 3 + 5 * 2 = 13.
                if (msg->name == PatternName::NONE || msg->name == PatternName::THREE) continue;
                for (QCoordinate co : msg->elements) {
                    QEraseCell* cell = map.GetCell(co);
                    if (cell != nullptr && IsMatchBomb(cell->MsgTarget(*msg))) score += 5;
                }
            }
        }
        scores[i] = score;
    }
    return SingleBest(flow.moves, scores);
}
