/*
 * Copies the board into flat arrays of integer keys, so that questions about a swap are answered
 * mostly by comparing numbers instead of walking cells. The constructor borrows the thread's
 * working vectors and reads the columns at once or step by step; Refresh rereads one square and
 * voids the remembered swap results. Swap queries write the keys of the two squares as the swap
 * would leave them, test them and put the old keys back, so between calls the arrays describe the
 * real board. The full search also moves the shared turn counter and skips random draws, which
 * keeps the board's random sequence in step with the real match finder.
 */
#include "game/match3/model/QEraseSearchCache.h"

#include <algorithm>

#include "game/match3/model/QEraseCell.h"
#include "game/match3/model/QEraseDefine.h"
#include "game/match3/model/QEraseElement.h"
#include "game/match3/model/QEraseElementView.h"
#include "game/match3/model/QEraseMap.h"
#include "game/match3/model/QEraseRandom.h"
#include "game/match3/rules/QMsgUtil.h"
#include "game/match3/rules/QPatternUtil.h"
#include "game/match3/rules/QSwapOverUtil.h"

namespace {

constexpr int kNoKey = -1;

using Key = QEraseElement::CommonIntKey;

// Colour and group family in one number: two pieces may join one match exactly when it is equal.
int ColourKey(const QEraseElement* e) {
    if (e == nullptr) return kNoKey;
    // A special piece counts as a normal one of its colour, so both can stand in the same match.
    QElementGroup family = e->group() == QElementGroup::NORMAL_SPECIAL ? QElementGroup::NORMAL : e->group();
    // Colour 2 gives 768 plus the family number. The step of 256 keeps colours apart as long as
    // family numbers stay between 0 and 255.
    return (e->color() + 1) * 256 + static_cast<int>(family);
}

// A matchable piece that may also join a match now: settled and not being cleared.
bool IsSettledPiece(const QEraseElement& e) {
    return e.GetCommonValue(Key::MAGIC_ERASE) <= 0 && e.GetCommonValue(Key::FALLING) == 0 &&
           e.GetCommonValue(Key::MATCHING) == 0;
}

int GroupIndex(QElementGroup group) { return static_cast<int>(group); }

}  // namespace

// The working storage of the last search, kept for the next one: the bot and the random player
// search after every move, and its capacity spares them the allocations. A search that starts
// while another holds it finds it empty and allocates its own.
struct QEraseSearchCache::Storage {
    std::vector<Square> squares;
    // Padded grid for the quick probe: a square's key counts here even while its piece is falling
    // or being matched.
    std::vector<int> keyAt;
    // Padded grid for the full search: the same keys, but kNoKey where the piece is not settled.
    std::vector<int> linkAt;
    // The turn in which a square was last taken. A new turn number unmarks the whole board without
    // clearing the vector.
    std::vector<int> markAt;
    std::vector<SwapResult> results;
    std::vector<PairInfo> pairs;
    std::vector<int> set;
    std::vector<int> stack;
    std::array<std::vector<int>, 2> groups;
};

QEraseSearchCache::Storage& QEraseSearchCache::SharedStorage() {
    // One storage per thread, so caches on different threads do not share vectors and need no
    // lock.
    static thread_local Storage storage;
    return storage;
}

// Exchanges buffers without copying elements, so the same call borrows in the constructor and
// gives back in the destructor. A vector added to Storage needs its line here, or its capacity is
// not carried over.
void QEraseSearchCache::SwapStorage(Storage& storage) {
    _squares.swap(storage.squares);
    _keyAt.swap(storage.keyAt);
    _linkAt.swap(storage.linkAt);
    _markAt.swap(storage.markAt);
    _results.swap(storage.results);
    _pairs.swap(storage.pairs);
    _set.swap(storage.set);
    _stack.swap(storage.stack);
    _groups[0].swap(storage.groups[0]);
    _groups[1].swap(storage.groups[1]);
}

// With nested caches the inner one returns its vectors first; the outer one then swaps its own in
// and frees the inner ones together with its members.
QEraseSearchCache::~QEraseSearchCache() { SwapStorage(SharedStorage()); }

// The area's ends are inclusive: x from 0 to 8 gives a width of 9, and an end before its begin
// gives 0. _w and _h are computed from _x0 and _y0, which therefore have to be declared before
// them.
QEraseSearchCache::QEraseSearchCache(const QEraseMap& map, Reading reading)
    : _map(map),
      _x0(map.areaXBegin()),
      _y0(map.areaYBegin()),
      _w(std::max(0, map.areaXEnd() - _x0 + 1)),
      _h(std::max(0, map.areaYEnd() - _y0 + 1)) {
    SwapStorage(SharedStorage());
    _squares.assign(static_cast<std::size_t>(_w) * static_cast<std::size_t>(_h), Square{});
    // The padded grid runs column by column: one square in y is an index step of 1, one square in
    // x a step of _stride. Nine rows with a margin of 3 would give a stride of 15.
    _stride = _h + 2 * kMargin;
    // The margin keeps kNoKey for good, so a look past the board's edge simply fails the key
    // comparison and needs no bounds test. The margin must be at least as wide as the longest step
    // taken from a square.
    _keyAt.assign(static_cast<std::size_t>((_w + 2 * kMargin) * _stride), kNoKey);
    _linkAt.assign(_keyAt.size(), kNoKey);
    _markAt.assign(_keyAt.size(), 0);
    // Remembered results of an earlier search keep their capacity but are void.
    _results.resize(_squares.size() * 2);
    for (SwapResult& result : _results) result.generation = -1;
    _pairs.assign(_squares.size() * 2, PairInfo{});
    // Without Whole, unread squares keep kNoKey and so join no match until ReadColumnsUpTo or
    // Refresh reaches them.
    if (reading == Reading::Whole) ReadColumnsUpTo(_x0 + _w - 1);
    // Turns a coordinate offset into one index difference: with a stride of 15, the offset (2, -1)
    // becomes 29.
    auto step = [&](QCoordinate o) { return o.x * _stride + o.y; };
    const auto& patterns = QPatternUtil::Patterns();
    // Search later indexes _patternSteps by the full pattern list, so the table has to be at least
    // as long as that list.
    for (std::size_t t = 0; t < patterns.size() && t < _patternSteps.size(); ++t) {
        _patternSteps[t].count = std::min(patterns[t].offsets.size(), _patternSteps[t].steps.size());
        for (std::size_t k = 0; k < _patternSteps[t].count; ++k)
            _patternSteps[t].steps[k] = step(patterns[t].offsets[k]);
    }
    const auto& extensions = QPatternUtil::ExtensionPatterns();
    for (std::size_t e = 0; e < extensions.size() && e < _extensionSteps.size(); ++e)
        for (std::size_t k = 0; k < 2 && k < extensions[e].size(); ++k)
            _extensionSteps[e][k] = step(extensions[e][k]);
    for (std::size_t d = 0; d < QEraseDefine::ALL_DIRS.size(); ++d)
        _dirSteps[d] = step(QCoordinate::zero + QEraseDefine::ALL_DIRS[d]);
}

// _columnsRead survives between calls, so a column is read once here: with _x0 at 0 and two
// columns read, x = 3 reads columns 2 and 3. An x beyond the area stops at the last column.
void QEraseSearchCache::ReadColumnsUpTo(int x) {
    for (; _columnsRead < _w && _x0 + _columnsRead <= x; ++_columnsRead)
        for (int y = _y0; y < _y0 + _h; ++y) Refresh({_x0 + _columnsRead, y});
}

// The arrays are copies, so after a change to the board this must run for every changed square. A
// coordinate without an index is ignored.
void QEraseSearchCache::Refresh(QCoordinate co) {
    const int i = Index(co);
    if (i < 0) return;
    // Searches remembered for the other square of a swap no longer hold.
    ++_generation;
    Square& square = _squares[static_cast<std::size_t>(i)];
    square = Square{};
    const QEraseCell* cell = _map.GetCell(co);
    // The keys are blanked before the null test, so a square whose cell is gone does not keep its
    // old key.
    _keyAt[static_cast<std::size_t>(Padded(co))] = kNoKey;
    _linkAt[static_cast<std::size_t>(Padded(co))] = kNoKey;
    if (cell == nullptr) return;
    std::array<QEraseElement*, QEraseCell::LAYER_COUNT> layers{};
    for (int l = 0; l < QEraseCell::LAYER_COUNT; ++l)
        layers[static_cast<std::size_t>(l)] = cell->Get(static_cast<QElementLayer>(l)).get();
    QEraseElement* piece = layers[static_cast<std::size_t>(QElementLayer::OBJECT)];
    // What a swap carries along decides the frozen flag at the other square: the piece and every
    // cover of layers 1 to 6 (none on a plain square).
    bool pieceFrozen = false;
    square.readable = true;
    for (int l = static_cast<int>(QElementLayer::LOCK_CHAIN); l <= static_cast<int>(QElementLayer::OBJECT); ++l) {
        const QEraseElement* e = layers[static_cast<std::size_t>(l)];
        if (e == nullptr) continue;
        if (e->isActive() && e->forzen()) pieceFrozen = true;
        // BUBBLE and the layers after it do not count as covers, in line with
        // GetTopElementExceptBubble, which Search asks for squares that do not move.
        if (e->isActive() && l < static_cast<int>(QElementLayer::BUBBLE)) square.coverAbove = true;
        // A square is readable when its keys are enough to foretell a swap. An element spread over
        // several squares, lying on a layer other than its own, or named JAM rules that out.
        const auto& covered = e->GetCoordinates();
        if (e->layer() != static_cast<QElementLayer>(l) || covered.size() != 1 || covered.front() != co ||
            e->name() == QElementName::JAM)
            square.readable = false;
    }
    // A borrowed pointer: it is good only while the element lives, so a replaced piece calls for a
    // Refresh before the next search.
    square.piece = piece;
    square.colourKey = ColourKey(piece);
    // colourKey above describes the piece whatever its state; this key exists only for a
    // centre-shaped piece that can match.
    const int probeKey = piece != nullptr && piece->shape() == QCellShape::CENTER && piece->canMatch()
                             ? square.colourKey
                             : kNoKey;
    const int linkKey = probeKey != kNoKey && IsSettledPiece(*piece) ? probeKey : kNoKey;
    // pieceKey is the key the piece takes along to another square, key the one it has where it
    // lies. A matchable piece frozen only by ice beneath it has kNoKey as key but its colour as
    // pieceKey, because the ice stays behind in a swap.
    square.pieceKey = pieceFrozen ? kNoKey : probeKey;
    square.key = cell->isFrozen() ? kNoKey : probeKey;
    square.pieceLinkKey = pieceFrozen ? kNoKey : linkKey;
    square.linkKey = cell->isFrozen() ? kNoKey : linkKey;
    _keyAt[static_cast<std::size_t>(Padded(co))] = square.key;
    _linkAt[static_cast<std::size_t>(Padded(co))] = square.linkKey;
    // These layers stay in place during a swap, so a freezing element here also freezes whatever
    // piece arrives.
    for (QElementLayer layer : {QElementLayer::NULL_, QElementLayer::ICE, QElementLayer::BEAR}) {
        const QEraseElement* e = layers[static_cast<std::size_t>(layer)];
        if (e != nullptr && e->isActive() && e->forzen()) square.frozenBelow = true;
    }
    // Plain means that nothing at all lies between LOCK_CHAIN and OBJECT; even an inactive cover
    // spoils it.
    square.plain = true;
    for (int l = static_cast<int>(QElementLayer::LOCK_CHAIN); l < static_cast<int>(QElementLayer::OBJECT);
         ++l)
        if (layers[static_cast<std::size_t>(l)] != nullptr) square.plain = false;
    // A plain square counts as readable even where the loop above ruled out its own piece.
    square.readable = square.readable || square.plain;
    square.exists = true;
    square.swappable = CanSwapSquare(_map, co);
    square.emptyObject = piece == nullptr;
    square.group = GroupIndex(cell->GetOrEmpty(QElementLayer::OBJECT)->group());
    square.doubleTap = DoubleTapOf(*cell, layers);
}

bool QEraseSearchCache::Plain(QCoordinate co) const {
    const int i = Index(co);
    return i >= 0 && _squares[static_cast<std::size_t>(i)].plain;
}

// Takes a padded index and looks up to two squares away, so the margin must be at least 2.
bool QEraseSearchCache::Probe(int i) const {
    const int key = _keyAt[static_cast<std::size_t>(i)];
    if (key == kNoKey) return false;
    const int up = 1;
    const int across = _stride;
    auto same = [&](int step) { return _keyAt[static_cast<std::size_t>(i + step)] == key; };
    const bool left = same(-across);
    const bool right = same(across);
    const bool top = same(up);
    const bool bottom = same(-up);
    // The ten quick shapes of the match finder: the six threes through the square and the four
    // squares that hold it. Each holds a side neighbour.
    if (!(left || right || top || bottom)) return false;
    // With equal keys at (3,4), (4,4) and (5,4), the probe at (3,4) finds right and its next
    // square. A two-by-two square needs two side neighbours and the diagonal between them.
    return (top && (same(2 * up) || bottom)) || (bottom && same(-2 * up)) ||
           (right && (same(2 * across) || left)) || (left && same(-2 * across)) ||
           (right && top && same(across + up)) || (left && top && same(-across + up)) ||
           (bottom && right && same(across - up)) || (left && bottom && same(-across - up));
}

bool QEraseSearchCache::HasEasyPattern(QCoordinate co) const { return Index(co) >= 0 && Probe(Padded(co)); }

// Does not ask whether the swap is allowed or the squares are readable; FillPair tests both before
// it calls.
bool QEraseSearchCache::HasEasyPatternAfterSwap(QCoordinate a, QCoordinate b) {
    const int ia = Index(a);
    const int ib = Index(b);
    if (ia < 0 || ib < 0) return false;
    const Square& sa = _squares[static_cast<std::size_t>(ia)];
    const Square& sb = _squares[static_cast<std::size_t>(ib)];
    const auto pa = static_cast<std::size_t>(Padded(a));
    const auto pb = static_cast<std::size_t>(Padded(b));
    // A square keeps what lies below its piece and takes the arriving piece's own state.
    _keyAt[pa] = sa.exists && !sa.frozenBelow ? sb.pieceKey : kNoKey;
    _keyAt[pb] = sb.exists && !sb.frozenBelow ? sa.pieceKey : kNoKey;
    // Either arriving piece may complete a match, so both squares are probed while both new keys
    // are in place.
    const bool found = Probe(static_cast<int>(pa)) || Probe(static_cast<int>(pb));
    // The squares still hold the keys Refresh wrote, so they serve as the backup. A return before
    // these two lines would leave the swapped board in the grid for later queries.
    _keyAt[pa] = sa.key;
    _keyAt[pb] = sb.key;
    return found;
}

bool QEraseSearchCache::CanSwapSquare(const QEraseMap& map, QCoordinate co) {
    const QEraseCell* cell = map.GetCell(co);
    if (cell == nullptr || !cell->canSwap() || cell->IsSwapping() || cell->IsBlocked()) return false;
    const QEraseElement& e = *cell->GetOrEmpty(QElementLayer::OBJECT);
    // An empty square that a piece is on its way to is not a hole to swap into.
    if (e.name() == QElementName::EMPTY && map.GetDropState(co) == QEraseMap::QCellDropState::FREE)
        return false;
    // A piece without a view is judged by its state alone.
    if (e.view != nullptr && (e.view->isPlaySwapAnimation() || e.view->isPlayBounceAnimation())) return false;
    if (e.GetCommonValue(Key::FALLING) > 0) return false;
    return !e.dropInfo().hasRuleMove() && e.GetCommonValue(Key::MATCHING) == 0;
}

bool QEraseSearchCache::CanSwap(QCoordinate a, QCoordinate b) const {
    const int ia = Index(a);
    const int ib = Index(b);
    if (ia < 0 || ib < 0) return false;
    const Square& sa = _squares[static_cast<std::size_t>(ia)];
    const Square& sb = _squares[static_cast<std::size_t>(ib)];
    // One empty square is allowed, which moves a piece into a hole; two empty ones would change
    // nothing.
    return sa.swappable && sb.swappable && !(sa.emptyObject && sb.emptyObject);
}

// Both coordinates must lie in the area: unlike CanSwap, this uses the index without a test.
bool QEraseSearchCache::IsSpecialCombination(QCoordinate a, QCoordinate b) {
    return Combination(_squares[static_cast<std::size_t>(Index(a))],
                       _squares[static_cast<std::size_t>(Index(b))], a, b);
}

bool QEraseSearchCache::Combination(const Square& sa, const Square& sb, QCoordinate a, QCoordinate b) {
    const int gp = sa.group;
    const int gq = sb.group;
    // Group numbers outside the table cannot be remembered, so the two elements are asked for
    // their group names directly.
    if (gp < 0 || gq < 0 || gp >= kGroups || gq >= kGroups) {
        const QEraseElement& p = *_map.GetCell(a)->GetOrEmpty(QElementLayer::OBJECT);
        const QEraseElement& q = *_map.GetCell(b)->GetOrEmpty(QElementLayer::OBJECT);
        return QSwapOverUtil::GetActionName(p.GetGroupString(), q.GetGroupString()) !=
               QSwapOverUtil::DEFAULT_ACTION;
    }
    // 0 means not asked yet, 1 no combination, 2 a combination. The order of the groups counts:
    // were kGroups 20, groups 3 and 5 would use entry 65, and 5 and 3 entry 103.
    std::int8_t& verdict = _combination[static_cast<std::size_t>(gp * kGroups + gq)];
    if (verdict == 0) {
        const auto f = QEraseDefine::GetGroupString(static_cast<QElementGroup>(gp));
        const auto t = QEraseDefine::GetGroupString(static_cast<QElementGroup>(gq));
        verdict = QSwapOverUtil::GetActionName(f, t) != QSwapOverUtil::DEFAULT_ACTION ? 2 : 1;
    }
    return verdict == 2;
}

bool QEraseSearchCache::DoubleTapOf(const QEraseCell& cell,
                                    const std::array<QEraseElement*, QEraseCell::LAYER_COUNT>& layers) {
    // The cell's own walk, with the table's verdict remembered per group: from layer 0 down, the
    // first element that does not let the message pass decides.
    for (const QEraseElement* e : layers) {
        if (e == nullptr || !e->isActive()) continue;
        const int g = GroupIndex(e->group());
        if (g < 0 || g >= kGroups) return cell.MsgTarget(QEraseDefine::MSG_DOUBLE_TAP, 0) != nullptr;
        std::int8_t& verdict = _doubleTap[static_cast<std::size_t>(g)];
        if (verdict == 0) {
            auto action = QMsgUtil::GetMsgAction(*e, QEraseDefine::MSG_DOUBLE_TAP);
            // 1 lets the message pass, 2 swallows it, 3 handles it. The answer found for one
            // element serves its whole group, so the action table must not tell elements of one
            // group apart.
            verdict = !action || action->empty() ? 1 : *action == QMsgUtil::GP_IGNORE ? 2 : 3;
        }
        if (verdict == 1) continue;
        if (verdict == 2) return false;
        // Whether this element can handle the tap now is its own matter, so that part is asked
        // afresh and not remembered.
        return e->CanHandleMsgExt(QEraseDefine::MSG_DOUBLE_TAP, 0);
    }
    // Everything let it pass: the square's own empty stand-in decides, by its group's verdict.
    if (_emptyDoubleTap == 0) {
        auto action = QMsgUtil::GetMsgActionOfGroup(QEraseDefine::GetGroupString(QElementGroup::EMPTY),
                                                    QEraseDefine::MSG_DOUBLE_TAP);
        // No action and an ignored one both end in false here, so they share the value 1.
        _emptyDoubleTap = !action || action->empty() || *action == QMsgUtil::GP_IGNORE ? 1 : 3;
    }
    return _emptyDoubleTap == 3;
}

// Undoes the padding. With a stride of 15, a margin of 3 and the area starting at (0,0), index 66
// is column 4 and row 6 of the grid, which is square (1,3).
QCoordinate QEraseSearchCache::Unpadded(int i) const {
    return {i / _stride - kMargin + _x0, i % _stride - kMargin + _y0};
}

// Floods from start along straight runs of baseKey. The start is not put into the group at first;
// it joins when a neighbour's run leads back to it, provided its own link key fits. Starting at
// the left end S of a row S, A, B, the first run adds A and B, then A's run to the left adds S,
// which makes 3.
bool QEraseSearchCache::LinkedGroup(QCoordinate start, const QEraseElement* piece, int baseKey,
                                    std::vector<int>& group) {
    const int turn = QPatternUtil::CheckTurn();
    const int si = Padded(start);
    // A start already marked in this turn was reached by the flood from the other swapped piece,
    // so the same group is not reported twice.
    if (piece == nullptr || _markAt[static_cast<std::size_t>(si)] == turn ||
        piece->GetCommonValue(Key::MATCHING) != 0 || piece->GetCommonValue(Key::FALLING) != 0)
        return false;
    group.clear();
    std::vector<int>& stack = _stack;
    stack.assign(1, si);
    int pops = 0;
    while (!stack.empty() && pops < 200) {
        const int from = stack.back();
        stack.pop_back();
        ++pops;
        for (int step : _dirSteps) {
            for (int i = from + step; _linkAt[static_cast<std::size_t>(i)] == baseKey &&
                                      _markAt[static_cast<std::size_t>(i)] != turn;
                 i += step) {
                // Marking a square as it is pushed keeps it from being pushed again, which
                // together with the pop limit ends the loop.
                _markAt[static_cast<std::size_t>(i)] = turn;
                group.push_back(i);
                stack.push_back(i);
            }
        }
    }
    return group.size() >= 3;
}

// Tests one template with its first square at base and leaves the matched squares in set. It marks
// nothing: the caller marks them after a success, so a failed try leaves no trace. The caller also
// makes sure that base itself carries the key.
bool QEraseSearchCache::MatchAfterSwap(int base, std::size_t template_, int key, std::vector<int>& set) {
    const int turn = QPatternUtil::CheckTurn();
    auto linkable = [&](int i) {
        return _linkAt[static_cast<std::size_t>(i)] == key && _markAt[static_cast<std::size_t>(i)] != turn;
    };
    if (_markAt[static_cast<std::size_t>(base)] == turn) return false;
    const Steps& steps = _patternSteps[template_];
    for (std::size_t k = 0; k < steps.count; ++k)
        if (!linkable(base + steps.steps[k])) return false;
    set.clear();
    set.push_back(base);
    for (std::size_t k = 0; k < steps.count; ++k) set.push_back(base + steps.steps[k]);
    if (!QPatternUtil::Patterns()[template_].checkExtension) return true;

    auto inSet = [&](int i) { return std::find(set.begin(), set.end(), i) != set.end(); };
    std::vector<int>& stack = _stack;
    stack.clear();
    auto pushExtensions = [&](int r) {
        for (const auto& shape : _extensionSteps) {
            bool extends = true;
            // A shape extends the match only when both its squares fit. If it names the two
            // squares above, a single fitting square there adds nothing.
            for (int step : shape) extends = extends && (inSet(r + step) || linkable(r + step));
            if (!extends) continue;
            for (int step : shape) {
                const int i = r + step;
                if (std::find(stack.begin(), stack.end(), i) == stack.end() && !inSet(i)) stack.push_back(i);
            }
        }
    };
    for (std::size_t k = 0; k < set.size(); ++k) pushExtensions(set[k]);
    // An added square can open further extensions, so the search goes on until no shape adds a new
    // one.
    while (!stack.empty()) {
        const int i = stack.back();
        stack.pop_back();
        set.push_back(i);
        pushExtensions(i);
    }
    return true;
}

const QEraseSearchCache::PairInfo& QEraseSearchCache::FillPair(QCoordinate a, QCoordinate b, PairInfo& info) {
    // Stamped before the early return, so the refusal of a pair outside the area is remembered
    // too.
    info.generation = _generation;
    const int ia = Index(a);
    const int ib = Index(b);
    info.canSwap = false;
    info.plain = false;
    info.easyAfterSwap = false;
    if (ia < 0 || ib < 0) return info;
    // The squares are looked up once for all the pair's answers.
    const Square& sa = _squares[static_cast<std::size_t>(ia)];
    const Square& sb = _squares[static_cast<std::size_t>(ib)];
    info.canSwap = sa.swappable && sb.swappable && !(sa.emptyObject && sb.emptyObject);
    info.plain = info.canSwap && sa.plain && sb.plain;
    info.readable = info.canSwap && sa.readable && sb.readable;
    info.easyAfterSwap = info.readable && HasEasyPatternAfterSwap(a, b);
    // The combination flags are written only for a swappable pair, so a reader must look at
    // canSwap first.
    if (info.canSwap) {
        // The low square has the smaller x, or the smaller y when x is equal. For a = (3,2) and b
        // = (2,2), a is the high one and its verdict goes to combinationFromHigh, whichever square
        // the caller named first.
        const bool aIsLow = a.x < b.x || (a.x == b.x && a.y < b.y);
        const bool ab = Combination(sa, sb, a, b);
        const bool ba = Combination(sb, sa, b, a);
        info.combinationFromLow = aIsLow ? ab : ba;
        info.combinationFromHigh = aIsLow ? ba : ab;
    }
    return info;
}

PatternName QEraseSearchCache::FindOneErasePatternAfterSwap(QCoordinate a, QCoordinate b,
                                                            std::vector<QCoordinate>& cells) {
    const Square& sa = _squares[static_cast<std::size_t>(Index(a))];
    const Square& sb = _squares[static_cast<std::size_t>(Index(b))];
    // The search from the other square of a swap floods the same two groups in the other order
    // when the pieces differ in colour or family: the same matches and the same number of draws,
    // only the tie between the groups' best matches goes the other way.
    const int slot = PairSlot(a, b);
    // A pair without a slot shares _unpairedResult, which is searched anew on each call.
    SwapResult& result = slot >= 0 ? _results[static_cast<std::size_t>(slot)] : _unpairedResult;
    // The slot does not record which order was searched, so a second query in the same generation
    // is taken to come from the other square.
    const bool replay = slot >= 0 && sa.colourKey != sb.colourKey && result.generation == _generation;
    if (replay) {
        // Repeats what Search does to the shared state: one turn for the floods, one for each
        // group, and the same number of draws. Without this, later turns and random picks would
        // depend on whether a result was remembered.
        QPatternUtil::IncreateTurn();
        for (int g = 0; g < result.groupCount; ++g) QPatternUtil::IncreateTurn();
        QEraseRandom::SkipDraws(result.draws);
        // A result is replayed once; the next query for the pair searches again.
        result.generation = -1;
    } else {
        Search(a, b, result);
        result.generation = slot >= 0 ? _generation : -1;
    }
    int best = -1;
    for (int k = 0; k < result.groupCount; ++k) {
        const int g = replay ? result.groupCount - 1 - k : k;
        const auto name = result.names[static_cast<std::size_t>(g)];
        if (name == PatternName::NONE) continue;
        // The strict comparison gives a tie to the group visited first. If both groups found the
        // same shape, a search picks group 0 and its replay group 1.
        if (best < 0 ||
            static_cast<int>(name) < static_cast<int>(result.names[static_cast<std::size_t>(best)]))
            best = g;
    }
    cells.clear();
    if (best < 0) return PatternName::NONE;
    // Room for the move's two cells, which the hint adds.
    cells.reserve(result.cells[static_cast<std::size_t>(best)].size() + 2);
    for (int i : result.cells[static_cast<std::size_t>(best)]) cells.push_back(Unpadded(i));
    return result.names[static_cast<std::size_t>(best)];
}

// Floods from both moved pieces, then takes matches out of each group and keeps the best one per
// group. Both squares must lie in the area, and _linkAt must be restored at the end.
void QEraseSearchCache::Search(QCoordinate a, QCoordinate b, SwapResult& result) {
    const Square& sa = _squares[static_cast<std::size_t>(Index(a))];
    const Square& sb = _squares[static_cast<std::size_t>(Index(b))];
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
        // A moved piece keeps the covers it came with over it.
        if (i == pa) return piece->isActive() && !sb.coverAbove;
        if (i == pb) return piece->isActive() && !sa.coverAbove;
        const QEraseCell* cell = _map.GetCell(Unpadded(i));
        return cell != nullptr && cell->GetTopElementExceptBubble(QElementLayer::BEAR) == piece;
    };

    result.groupCount = 0;
    result.draws = 0;
    // The cells of an earlier search stay in result; a name of NONE says that they are not to be
    // read.
    result.names = {PatternName::NONE, PatternName::NONE};
    QPatternUtil::IncreateTurn();
    // The piece from a now lies at b, and the other way round; the finder starts from them in
    // that order.
    std::array<std::vector<int>*, 2> groups{};
    if (LinkedGroup(b, sa.piece, sa.colourKey, _groups[0]))
        groups[static_cast<std::size_t>(result.groupCount++)] = &_groups[0];
    // The second flood writes to the next free place, so when the first finds no group, this one
    // becomes group 0.
    if (LinkedGroup(a, sb.piece, sb.colourKey, _groups[static_cast<std::size_t>(result.groupCount)]))
        groups[static_cast<std::size_t>(result.groupCount)] =
            &_groups[static_cast<std::size_t>(result.groupCount)],
        ++result.groupCount;

    std::vector<int>& set = _set;
    for (int g = 0; g < result.groupCount; ++g) {
        const std::vector<int>& group = *groups[static_cast<std::size_t>(g)];
        // The flood has marked the whole group. A new turn frees those squares, and from here a
        // mark means that a square is already used by a match.
        QPatternUtil::IncreateTurn();
        const int turn = QPatternUtil::CheckTurn();
        const int key = _linkAt[static_cast<std::size_t>(group.front())];
        const auto& patterns = QPatternUtil::Patterns();
        auto& bestName = result.names[static_cast<std::size_t>(g)];
        for (std::size_t t = 0; t < patterns.size(); ++t) {
            // The base square is not among the offsets, so a template with 4 offsets needs a group
            // of at least 5.
            if (patterns[t].offsets.size() + 1 > group.size()) continue;
            const int first = _patternSteps[t].steps[0];
            for (int base : group) {
                // Most bases fail on the template's first cell; the full test follows only if not.
                if (_linkAt[static_cast<std::size_t>(base + first)] != key ||
                    !MatchAfterSwap(base, t, key, set))
                    continue;
                const QEraseElement* operated = nullptr;
                const QEraseElement* landed = nullptr;
                int candidate = -1;
                for (int i : set) {
                    // Later bases and templates skip marked squares, so the matches taken from one
                    // group do not overlap.
                    _markAt[static_cast<std::size_t>(i)] = turn;
                    const QEraseElement* piece = pieceAt(i);
                    if (piece->GetCommonValue(Key::OPERATED) == 1) operated = piece, candidate = i;
                    if (landed == nullptr && piece->GetCommonValue(Key::FALL_ENDED) == 1) landed = piece;
                }
                // An operated piece has priority as the candidate; the first landed one is used
                // only when there is none.
                if (operated == nullptr && landed != nullptr)
                    for (int i : set)
                        if (pieceAt(i) == landed) candidate = i;
                // The hint needs no centre, but the finder shuffles the match to pick one unless
                // the candidate lies on top, and those draws belong to the board's sequence.
                if (candidate < 0 || !isTop(candidate, pieceAt(candidate))) {
                    // One draw per square of the match: 4 squares without a candidate on top skip
                    // 4 draws. This counts for matches that lose against a better shape too, and
                    // the sum is kept for a replay.
                    QEraseRandom::SkipDraws(static_cast<int>(set.size()));
                    result.draws += static_cast<int>(set.size());
                }
                // The first match of the smallest shape number wins, as after a stable sort.
                if (bestName == PatternName::NONE ||
                    static_cast<int>(patterns[t].name) < static_cast<int>(bestName)) {
                    bestName = patterns[t].name;
                    result.cells[static_cast<std::size_t>(g)].assign(set.begin(), set.end());
                }
            }
        }
    }
    // Puts back the link keys of the real board. The loops above have no return, so this is
    // reached whatever was found.
    _linkAt[static_cast<std::size_t>(pa)] = sa.linkKey;
    _linkAt[static_cast<std::size_t>(pb)] = sb.linkKey;
}
