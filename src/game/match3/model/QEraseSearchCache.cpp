#include "game/match3/model/QEraseSearchCache.h"

#include "game/match3/model/QEraseCell.h"
#include "game/match3/model/QEraseDefine.h"
#include "game/match3/model/QEraseElement.h"
#include "game/match3/model/QEraseMap.h"
#include "game/match3/rules/QMsgUtil.h"
#include "game/match3/rules/QPatternUtil.h"
#include "game/match3/rules/QSwapOverUtil.h"

namespace {

constexpr int kNoKey = -1;

// Colour and group family in one number: two pieces may join one probe exactly when it is equal.
int PieceKey(const QEraseElement* e) {
    if (e == nullptr || e->shape() != QCellShape::CENTER || !e->canMatch()) return kNoKey;
    QElementGroup family = e->group() == QElementGroup::NORMAL_SPECIAL ? QElementGroup::NORMAL : e->group();
    return (e->color() + 1) * 256 + static_cast<int>(family);
}

bool FrozenBelow(const QEraseCell& cell) {
    for (QElementLayer layer : {QElementLayer::NULL_, QElementLayer::ICE, QElementLayer::BEAR}) {
        const QEraseElement* e = cell.Get(layer).get();
        if (e != nullptr && e->isActive() && e->forzen()) return true;
    }
    return false;
}

int GroupIndex(QElementGroup group) { return static_cast<int>(group); }

}  // namespace

QEraseSearchCache::QEraseSearchCache(const QEraseMap& map)
    : _map(map), _x0(map.areaXBegin()), _y0(map.areaYBegin()), _w(std::max(0, map.areaXEnd() - _x0 + 1)),
      _h(std::max(0, map.areaYEnd() - _y0 + 1)), _squares(static_cast<std::size_t>(_w) * static_cast<std::size_t>(_h)) {
    for (int x = _x0; x < _x0 + _w; ++x)
        for (int y = _y0; y < _y0 + _h; ++y) Refresh({x, y});
}

int QEraseSearchCache::Index(QCoordinate co) const {
    const int dx = co.x - _x0;
    const int dy = co.y - _y0;
    if (dx < 0 || dy < 0 || dx >= _w || dy >= _h) return -1;
    return dx * _h + dy;
}

void QEraseSearchCache::Refresh(QCoordinate co) {
    const int i = Index(co);
    if (i < 0) return;
    Square& square = _squares[static_cast<std::size_t>(i)];
    square = Square{};
    const QEraseCell* cell = _map.GetCell(co);
    if (cell == nullptr) return;
    const QEraseElement* piece = cell->Get(QElementLayer::OBJECT).get();
    square.pieceKey = piece != nullptr && piece->isActive() && piece->forzen() ? kNoKey : PieceKey(piece);
    square.key = cell->isFrozen() ? kNoKey : PieceKey(piece);
    square.frozenBelow = FrozenBelow(*cell);
    square.plain = true;
    for (int l = static_cast<int>(QElementLayer::LOCK_CHAIN); l < static_cast<int>(QElementLayer::OBJECT); ++l)
        if (cell->Get(static_cast<QElementLayer>(l)) != nullptr) square.plain = false;
}

bool QEraseSearchCache::Plain(QCoordinate co) const {
    const int i = Index(co);
    return i >= 0 && _squares[static_cast<std::size_t>(i)].plain;
}

int QEraseSearchCache::KeyAt(QCoordinate co) const {
    const int i = Index(co);
    return i < 0 ? kNoKey : _squares[static_cast<std::size_t>(i)].key;
}

template <typename KeyOf>
bool QEraseSearchCache::ProbeOver(QCoordinate co, const KeyOf& keyOf) const {
    const int key = keyOf(co);
    if (key == kNoKey) return false;
    // Every quick shape holds a side neighbour of the probed square.
    const bool left = keyOf(co + QDirection::LEFT) == key;
    const bool right = keyOf(co + QDirection::RIGHT) == key;
    const bool top = keyOf(co + QDirection::TOP) == key;
    const bool bottom = keyOf(co + QDirection::BOTTOM) == key;
    if (!(left || right || top || bottom)) return false;
    for (const QPatternUtil::PatternSet& shape : QPatternUtil::EasyPatterns()) {
        bool all = true;
        for (QCoordinate offset : shape.offsets) {
            if (keyOf(co + offset) != key) {
                all = false;
                break;
            }
        }
        if (all) return true;
    }
    return false;
}

bool QEraseSearchCache::HasEasyPattern(QCoordinate co) const {
    return ProbeOver(co, [&](QCoordinate at) { return KeyAt(at); });
}

bool QEraseSearchCache::HasEasyPatternAfterSwap(QCoordinate a, QCoordinate b) const {
    // A square keeps what lies below its piece and takes the arriving piece's own state.
    auto arrived = [&](QCoordinate at, QCoordinate from) {
        const int to = Index(at);
        const int source = Index(from);
        if (to < 0 || source < 0) return kNoKey;
        if (_map.GetCell(at) == nullptr) return kNoKey;
        return _squares[static_cast<std::size_t>(to)].frozenBelow ? kNoKey
                                                                  : _squares[static_cast<std::size_t>(source)].pieceKey;
    };
    const int atA = arrived(a, b);
    const int atB = arrived(b, a);
    auto keyOf = [&](QCoordinate at) {
        if (at == a) return atA;
        if (at == b) return atB;
        return KeyAt(at);
    };
    return ProbeOver(a, keyOf) || ProbeOver(b, keyOf);
}

bool QEraseSearchCache::IsSpecialCombination(const QEraseElement& p, const QEraseElement& q) {
    const int gp = GroupIndex(p.group());
    const int gq = GroupIndex(q.group());
    if (gp < 0 || gq < 0 || gp >= kGroups || gq >= kGroups)
        return QSwapOverUtil::GetActionName(p.GetGroupString(), q.GetGroupString()) != QSwapOverUtil::DEFAULT_ACTION;
    std::int8_t& verdict = _combination[static_cast<std::size_t>(gp * kGroups + gq)];
    if (verdict == 0)
        verdict = QSwapOverUtil::GetActionName(p.GetGroupString(), q.GetGroupString()) != QSwapOverUtil::DEFAULT_ACTION ? 2 : 1;
    return verdict == 2;
}

bool QEraseSearchCache::HasDoubleTap(const QEraseCell& cell) {
    // The cell's own walk, with the table's verdict remembered per group: from layer 0 down, the
    // first element that does not let the message pass decides.
    for (int l = 0; l < QEraseCell::LAYER_COUNT; ++l) {
        const QEraseElement* e = cell.Get(static_cast<QElementLayer>(l)).get();
        if (e == nullptr || !e->isActive()) continue;
        const int g = GroupIndex(e->group());
        if (g < 0 || g >= kGroups) return cell.MsgTarget(QEraseDefine::MSG_DOUBLE_TAP, 0) != nullptr;
        std::int8_t& verdict = _doubleTap[static_cast<std::size_t>(g)];
        if (verdict == 0) {
            auto action = QMsgUtil::GetMsgAction(*e, QEraseDefine::MSG_DOUBLE_TAP);
            verdict = !action || action->empty() ? 1 : *action == QMsgUtil::GP_IGNORE ? 2 : 3;
        }
        if (verdict == 1) continue;
        if (verdict == 2) return false;
        return e->CanHandleMsgExt(QEraseDefine::MSG_DOUBLE_TAP, 0);
    }
    // Everything let it pass: the square's own empty stand-in decides, by its group's verdict.
    if (_emptyDoubleTap == 0) {
        auto action = QMsgUtil::GetMsgActionOfGroup(QEraseDefine::GetGroupString(QElementGroup::EMPTY),
                                                    QEraseDefine::MSG_DOUBLE_TAP);
        _emptyDoubleTap = !action || action->empty() || *action == QMsgUtil::GP_IGNORE ? 1 : 3;
    }
    return _emptyDoubleTap == 3;
}
