/*
 * Looks, for each cell a move clears, at the piece below and the pieces above, and keeps the move
 * if a special from above can come to rest on a special below. GetBottomElement and GetTopElement
 * find those neighbours, and CanLinkSpecial climbs through cleared cells until it meets a
 * survivor. MakeDecision stores the map first, because CanLinkSpecial reads it from the member.
 */
#include "game/tools/bot/QAiLinkSpecial.h"

#include <array>

#include "game/match3/model/QEraseCell.h"
#include "game/match3/model/QEraseDefine.h"
#include "game/match3/model/QEraseMap.h"
#include "game/match3/rules/QEraseFlow.h"
#include "game/match3/rules/QEraseMsgResponse.h"

namespace {

bool IsSpecial(const QEraseElement* e) { return e != nullptr && QEraseDefine::IsSpecialElement(e->group()); }

// The object a vertical walk reaches first, passing air cells; at least one row away.
QEraseElement* WalkTo(const QEraseMap& map, QCoordinate co, int step, QCoordinate& found) {
    // Rows grow upward, so step 1 climbs and -1 descends. The first cell that is not air ends the
    // walk, even if its object layer is empty; found is then set although the result is null.
    for (int y = co.y + step; y >= 0 && y < map.height(); y += step) {
        QCoordinate next{co.x, y};
        if (map.IsAirCell(next)) continue;
        QEraseCell* cell = map.GetCell(next);
        if (cell == nullptr) return nullptr;
        found = next;
        return cell->Get(QElementLayer::OBJECT).get();
    }
    return nullptr;
}

QEraseElement* ObjectOf(const QEraseMap& map, QCoordinate co, QCoordinate& found) {
    QEraseCell* cell = map.GetCell(co);
    if (cell == nullptr) return nullptr;
    found = co;
    return cell->Get(QElementLayer::OBJECT).get();
}

}  // namespace

QEraseElement* QAiLinkSpecial::GetTopElement(const QEraseMap& map, QCoordinate co, QCoordinate& found) {
    QCoordinate entrance;
    if (map.hasWormHole() && map.GetHoleHead(co, entrance)) return ObjectOf(map, entrance, found);
    return WalkTo(map, co, 1, found);
}

QEraseElement* QAiLinkSpecial::GetBottomElement(const QEraseMap& map, QCoordinate co, QCoordinate& found) {
    if (map.hasWormHole()) {
        // The connections run from each exit to its entrance.
        for (const auto& [exit, entrance] : map.wormHoleConnect())
            if (entrance == co) return ObjectOf(map, exit, found);
    }
    return WalkTo(map, co, -1, found);
}

bool QAiLinkSpecial::CanLinkSpecial(const AIMove& move, const QEraseMsg& msg) const {
    const QEraseMap& map = *_eraseMap;
    for (QCoordinate c : msg.elements) {
        QCoordinate bottomCo = QCoordinate::invalid;
        QCoordinate topCo = QCoordinate::invalid;
        QEraseElement* bottom = GetBottomElement(map, c, bottomCo);
        QEraseElement* top = GetTopElement(map, c, topCo);
        if (bottom == nullptr || top == nullptr || !IsSpecial(bottom)) continue;
        if (IsSpecial(top)) {
            const std::array<QCoordinate, 2> pair{bottomCo, topCo};
            // Contains is true if either cell is hit, so this accepts only a pair that both
            // survive the move.
            if (!move.Contains(pair)) return true;
        }
        // The cleared cells above let a special further up fall onto the one below.
        QCoordinate reached = topCo;
        // Say a move clears (3,4) and (3,5), with specials at (3,3) and (3,6). From (3,4) the
        // bottom is (3,3) and the top is (3,5), a cleared plain piece; one step further finds
        // (3,6), and since neither special is hit the move links them. A surviving plain piece
        // stops the climb, as it would land in between.
        while (move.Contains(std::span<const QCoordinate>(&reached, 1))) {
            QCoordinate aboveCo = QCoordinate::invalid;
            QEraseElement* above = GetTopElement(map, reached, aboveCo);
            if (above == nullptr) break;
            if (IsSpecial(above)) {
                const std::array<QCoordinate, 2> pair{bottomCo, aboveCo};
                if (!move.Contains(pair)) return true;
            }
            reached = aboveCo;
        }
    }
    return false;
}

std::optional<QAiDecision::Moves> QAiLinkSpecial::MakeDecision(QAiDecisionFlow& flow, QEraseFlow& eraseFlow) {
    _eraseMap = &eraseFlow.eraseMap();
    Moves kept;
    for (const AIMove& move : flow.moves) {
        if (!move.msgRsp) continue;
        for (const auto& msg : move.msgRsp->patterns()) {
            if (CanLinkSpecial(move, *msg)) {
                kept.push_back(move);
                // One linking message is enough; going on could add the same move twice.
                break;
            }
        }
    }
    return kept;
}
