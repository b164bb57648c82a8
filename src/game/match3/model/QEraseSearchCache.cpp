#include "game/match3/model/QEraseSearchCache.h"

#include "game/match3/model/QEraseCell.h"
#include "game/match3/model/QEraseDefine.h"
#include "game/match3/model/QEraseElement.h"
#include "game/match3/model/QEraseMap.h"
#include "game/match3/model/QEraseRandom.h"
#include "game/match3/rules/QMsgUtil.h"
#include "game/match3/rules/QPatternUtil.h"
#include "game/match3/rules/QSwapOverUtil.h"

#include <algorithm>

namespace {

constexpr int kNoKey = -1;

// Colour and group family in one number: two pieces may join one probe exactly when it is equal.
int PieceKey(const QEraseElement* e) {
    if (e == nullptr || e->shape() != QCellShape::CENTER || !e->canMatch()) return kNoKey;
    QElementGroup family = e->group() == QElementGroup::NORMAL_SPECIAL ? QElementGroup::NORMAL : e->group();
    return (e->color() + 1) * 256 + static_cast<int>(family);
}

using Key = QEraseElement::CommonIntKey;

int ColourKey(const QEraseElement* e) {
    if (e == nullptr) return kNoKey;
    QElementGroup family = e->group() == QElementGroup::NORMAL_SPECIAL ? QElementGroup::NORMAL : e->group();
    return (e->color() + 1) * 256 + static_cast<int>(family);
}

// A piece that may join a match wherever it lies: matchable, settled, not being cleared.
int PieceLinkKey(const QEraseElement* e) {
    if (e == nullptr || e->shape() != QCellShape::CENTER || e->GetCommonValue(Key::MAGIC_ERASE) > 0 ||
        !e->canMatch() || e->GetCommonValue(Key::FALLING) != 0 || e->GetCommonValue(Key::MATCHING) != 0)
        return kNoKey;
    return ColourKey(e);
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
    QEraseElement* piece = cell->Get(QElementLayer::OBJECT).get();
    const bool pieceFrozen = piece != nullptr && piece->isActive() && piece->forzen();
    square.piece = piece;
    square.pieceKey = pieceFrozen ? kNoKey : PieceKey(piece);
    square.key = cell->isFrozen() ? kNoKey : PieceKey(piece);
    square.pieceLinkKey = pieceFrozen ? kNoKey : PieceLinkKey(piece);
    square.linkKey = cell->isFrozen() ? kNoKey : PieceLinkKey(piece);
    square.colourKey = ColourKey(piece);
    if (!_linkAt.empty()) _linkAt[static_cast<std::size_t>(Padded(co))] = square.linkKey;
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

// The squares of the area with a margin of four on every side, as one array: a template's offsets
// become fixed steps through it, and the margin, which nothing may join, ends every walk.
void QEraseSearchCache::EnsurePadded() {
    if (!_linkAt.empty()) return;
    _stride = _h + 2 * kMargin;
    _linkAt.assign(static_cast<std::size_t>((_w + 2 * kMargin) * _stride), kNoKey);
    _markAt.assign(_linkAt.size(), 0);
    for (int x = _x0; x < _x0 + _w; ++x)
        for (int y = _y0; y < _y0 + _h; ++y)
            _linkAt[static_cast<std::size_t>(Padded({x, y}))] = _squares[static_cast<std::size_t>(Index({x, y}))].linkKey;
    auto steps = [&](const std::vector<QCoordinate>& offsets) {
        std::vector<int> out;
        for (QCoordinate o : offsets) out.push_back(o.x * _stride + o.y);
        return out;
    };
    for (const auto& p : QPatternUtil::Patterns()) _patternSteps.push_back(steps(p.offsets));
    for (const auto& e : QPatternUtil::ExtensionPatterns()) _extensionSteps.push_back(steps(e));
    for (QDirection dir : QEraseDefine::ALL_DIRS) {
        QCoordinate d = QCoordinate::zero + dir;
        _dirSteps.push_back(d.x * _stride + d.y);
    }
}

QCoordinate QEraseSearchCache::Unpadded(int i) const {
    return {i / _stride - kMargin + _x0, i % _stride - kMargin + _y0};
}

std::optional<std::vector<int>> QEraseSearchCache::LinkedGroup(QCoordinate start, const QEraseElement* piece,
                                                               int baseKey) {
    const int turn = QPatternUtil::CheckTurn();
    const int si = Padded(start);
    if (piece == nullptr || _markAt[static_cast<std::size_t>(si)] == turn ||
        piece->GetCommonValue(Key::MATCHING) != 0 || piece->GetCommonValue(Key::FALLING) != 0)
        return std::nullopt;
    std::vector<int> group;
    std::vector<int> stack{si};
    int pops = 0;
    while (!stack.empty() && pops < 200) {
        const int from = stack.back();
        stack.pop_back();
        ++pops;
        for (int step : _dirSteps) {
            for (int i = from + step; _linkAt[static_cast<std::size_t>(i)] == baseKey && _markAt[static_cast<std::size_t>(i)] != turn;
                 i += step) {
                _markAt[static_cast<std::size_t>(i)] = turn;
                group.push_back(i);
                stack.push_back(i);
            }
        }
    }
    if (group.size() < 3) return std::nullopt;
    return group;
}

bool QEraseSearchCache::MatchAfterSwap(int base, std::size_t template_, int key, std::vector<int>& set) {
    const int turn = QPatternUtil::CheckTurn();
    auto linkable = [&](int i) {
        return _linkAt[static_cast<std::size_t>(i)] == key && _markAt[static_cast<std::size_t>(i)] != turn;
    };
    if (_markAt[static_cast<std::size_t>(base)] == turn) return false;
    const auto& steps = _patternSteps[template_];
    for (int step : steps)
        if (!linkable(base + step)) return false;
    set.clear();
    set.push_back(base);
    for (int step : steps) set.push_back(base + step);
    if (!QPatternUtil::Patterns()[template_].checkExtension) return true;

    auto inSet = [&](int i) { return std::find(set.begin(), set.end(), i) != set.end(); };
    std::vector<int> stack;
    auto pushExtensions = [&](int r) {
        for (const auto& shape : _extensionSteps) {
            bool extends = true;
            for (int step : shape) extends = extends && (inSet(r + step) || linkable(r + step));
            if (!extends) continue;
            for (int step : shape) {
                const int i = r + step;
                if (std::find(stack.begin(), stack.end(), i) == stack.end() && !inSet(i)) stack.push_back(i);
            }
        }
    };
    for (std::size_t k = 0; k < set.size(); ++k) pushExtensions(set[k]);
    while (!stack.empty()) {
        const int i = stack.back();
        stack.pop_back();
        set.push_back(i);
        pushExtensions(i);
    }
    return true;
}

std::optional<QErasePattern> QEraseSearchCache::FindOneErasePatternAfterSwap(QCoordinate a, QCoordinate b) {
    EnsurePadded();
    const int ia = Index(a);
    const int ib = Index(b);
    const Square& sa = _squares[static_cast<std::size_t>(ia)];
    const Square& sb = _squares[static_cast<std::size_t>(ib)];
    // The two squares as the swap leaves them: each keeps what lies below and takes the other piece.
    const int pa = Padded(a);
    const int pb = Padded(b);
    _linkAt[static_cast<std::size_t>(pa)] = sa.frozenBelow ? kNoKey : sb.pieceLinkKey;
    _linkAt[static_cast<std::size_t>(pb)] = sb.frozenBelow ? kNoKey : sa.pieceLinkKey;
    auto pieceAt = [&](int i) -> const QEraseElement* {
        if (i == pa) return sb.piece;
        if (i == pb) return sa.piece;
        return _squares[static_cast<std::size_t>(Index(Unpadded(i)))].piece;
    };
    auto isTop = [&](int i, const QEraseElement* piece) {
        if (i == pa || i == pb) return piece->isActive();
        const QEraseCell* cell = _map.GetCell(Unpadded(i));
        return cell != nullptr && cell->GetTopElementExceptBubble(QElementLayer::BEAR) == piece;
    };

    QPatternUtil::IncreateTurn();
    std::vector<std::vector<int>> groups;
    // The piece from a now lies at b, and the other way round; the finder starts from them in
    // that order.
    if (auto group = LinkedGroup(b, sa.piece, sa.colourKey)) groups.push_back(std::move(*group));
    if (auto group = LinkedGroup(a, sb.piece, sb.colourKey)) groups.push_back(std::move(*group));

    std::optional<QErasePattern> best;
    std::vector<int> set;
    for (const auto& group : groups) {
        QPatternUtil::IncreateTurn();
        const int turn = QPatternUtil::CheckTurn();
        const int key = _linkAt[static_cast<std::size_t>(group.front())];
        const auto& patterns = QPatternUtil::Patterns();
        for (std::size_t t = 0; t < patterns.size(); ++t) {
            if (patterns[t].offsets.size() + 1 > group.size()) continue;
            for (int base : group) {
                if (!MatchAfterSwap(base, t, key, set)) continue;
                const QEraseElement* operated = nullptr;
                const QEraseElement* landed = nullptr;
                int candidate = -1;
                for (int i : set) {
                    _markAt[static_cast<std::size_t>(i)] = turn;
                    const QEraseElement* piece = pieceAt(i);
                    if (piece->GetCommonValue(Key::OPERATED) == 1) operated = piece, candidate = i;
                    if (landed == nullptr && piece->GetCommonValue(Key::FALL_ENDED) == 1) landed = piece;
                }
                if (operated == nullptr && landed != nullptr)
                    for (int i : set)
                        if (pieceAt(i) == landed) candidate = i;
                // The hint needs no centre, but the finder shuffles the match to pick one unless
                // the candidate lies on top, and those draws belong to the board's sequence.
                if (candidate < 0 || !isTop(candidate, pieceAt(candidate))) {
                    std::vector<int> draws(set.size());
                    QEraseRandom::ArrayShuffle(draws);
                }
                // The first match of the smallest shape number wins, as after a stable sort.
                if (!best || static_cast<int>(patterns[t].name) < static_cast<int>(best->name)) {
                    best.emplace();
                    best->name = patterns[t].name;
                    for (int i : set) best->elements.push_back(Unpadded(i));
                }
            }
        }
    }
    _linkAt[static_cast<std::size_t>(pa)] = sa.linkKey;
    _linkAt[static_cast<std::size_t>(pb)] = sb.linkKey;
    return best;
}
