/*
 * Finds connected pieces of one colour, cuts them into erase patterns, and answers two separate
 * questions: whether a square already sits in a match, and whether a blocking square shields a
 * target from an effect. FindErasePatterns floods the board into groups first, then tries the
 * templates on each group through MatchPattern, which grows the match and picks its centre. Flood
 * and matching share one piece of state, the check turn stamped on pieces as they are taken;
 * moving to the next turn releases the old stamps without a sweep. The turn must therefore advance
 * before each pass that relies on fresh marks. The quick probe and the shielding test neither read
 * nor write the marks.
 */
#include "game/match3/rules/QPatternUtil.h"

#include <algorithm>
#include <array>
#include <cstdint>

#include "game/match3/model/QEraseCell.h"
#include "game/match3/model/QEraseDefine.h"
#include "game/match3/model/QEraseElement.h"
#include "game/match3/model/QEraseMap.h"
#include "game/match3/model/QEraseRandom.h"

namespace {

using Key = QEraseElement::CommonIntKey;

// A flood stops after this many pops, so one huge group cannot stall a search.
constexpr int kMaxFloodPops = 200;

bool Contains(const std::vector<QEraseElement*>& list, const QEraseElement* e) {
    return std::find(list.begin(), list.end(), e) != list.end();
}

// Null covers both a missing cell and an empty object layer, so callers need a single test.
QEraseElement* ObjectAt(const QEraseCell* cell) {
    return cell != nullptr ? cell->Get(QElementLayer::OBJECT).get() : nullptr;
}

bool IsTopExceptBubble(const QEraseMap& map, const QEraseElement* e) {
    const QEraseCell* cell = map.GetCell(e->coordinate());
    return cell != nullptr && cell->GetTopElementExceptBubble(QElementLayer::BEAR) == e;
}

}  // namespace

// Offsets are relative to a base piece that is not listed itself, so a template needs one piece
// more than it has offsets. One anchor per shape is enough, because every piece of a group is
// tried as the base. The order is a priority: MatchPattern marks what it takes, so a row of five
// goes to FIVE_ONE_LINE before the shorter templates see it. Only the THREE entries do not grow
// beyond their template.
const std::vector<QPatternUtil::PatternSet>& QPatternUtil::Patterns() {
    static const std::vector<PatternSet> patterns{
        {PatternName::FIVE_ONE_LINE, {{0, 1}, {0, 2}, {0, 3}, {0, 4}}, true},
        {PatternName::FIVE_ONE_LINE, {{1, 0}, {2, 0}, {3, 0}, {4, 0}}, true},
        {PatternName::L_STYLE, {{-2, 0}, {-1, 0}, {0, -1}, {0, -2}}, true},
        {PatternName::L_STYLE, {{1, 0}, {2, 0}, {0, 1}, {0, 2}}, true},
        {PatternName::L_STYLE, {{1, 0}, {2, 0}, {0, -1}, {0, -2}}, true},
        {PatternName::L_STYLE, {{-2, 0}, {-1, 0}, {0, 1}, {0, 2}}, true},
        {PatternName::T_STYLE, {{-1, 0}, {1, 0}, {0, -1}, {0, -2}}, true},
        {PatternName::T_STYLE, {{1, 0}, {2, 0}, {0, 1}, {0, -1}}, true},
        {PatternName::T_STYLE, {{0, 1}, {0, 2}, {-1, 0}, {1, 0}}, true},
        {PatternName::T_STYLE, {{-2, 0}, {-1, 0}, {0, 1}, {0, -1}}, true},
        {PatternName::CROSS_STYLE, {{-1, 0}, {1, 0}, {0, 1}, {0, -1}}, true},
        {PatternName::FOUR_ONE_LINE_V, {{0, 1}, {0, 2}, {0, 3}}, true},
        {PatternName::FOUR_ONE_LINE_H, {{1, 0}, {2, 0}, {3, 0}}, true},
        {PatternName::SQUARE, {{1, 0}, {0, 1}, {1, 1}}, true},
        {PatternName::THREE, {{1, 0}, {2, 0}}, false},
        {PatternName::THREE, {{0, 1}, {0, 2}}, false},
    };
    return patterns;
}

// The probe asks about one fixed square, so each shape is listed once for every place that square
// can have in it: first, middle or last of a row of three on either axis, and each of the four
// corners of a square. The first fit wins, so a line is reported ahead of a square.
const std::vector<QPatternUtil::PatternSet>& QPatternUtil::EasyPatterns() {
    static const std::vector<PatternSet> patterns{
        {PatternName::THREE, {{0, 1}, {0, 2}}, false},
        {PatternName::THREE, {{0, -1}, {0, 1}}, false},
        {PatternName::THREE, {{0, -1}, {0, -2}}, false},
        {PatternName::THREE, {{1, 0}, {2, 0}}, false},
        {PatternName::THREE, {{-1, 0}, {1, 0}}, false},
        {PatternName::THREE, {{-1, 0}, {-2, 0}}, false},
        {PatternName::SQUARE, {{1, 0}, {0, 1}, {1, 1}}, false},
        {PatternName::SQUARE, {{-1, 0}, {0, 1}, {-1, 1}}, false},
        {PatternName::SQUARE, {{0, -1}, {1, -1}, {1, 0}}, false},
        {PatternName::SQUARE, {{-1, 0}, {-1, -1}, {0, -1}}, false},
    };
    return patterns;
}

// Each entry completes a straight run of three with the current piece at one end or in the middle.
// A match therefore grows only along runs of three, never by a single piece sticking out.
const std::vector<std::vector<QCoordinate>>& QPatternUtil::ExtensionPatterns() {
    static const std::vector<std::vector<QCoordinate>> patterns{
        {{0, 1}, {0, 2}}, {{0, -1}, {0, 1}}, {{0, -1}, {0, -2}},
        {{1, 0}, {2, 0}}, {{-1, 0}, {1, 0}}, {{-1, 0}, {-2, 0}},
    };
    return patterns;
}

// x and y are the size of the box spanned by centre and target, both included. The target is
// shielded when every offset of at least one row blocks. In the 2 by 2 box both side squares must
// block; in the 2 by 3 box either listed square is enough. Offsets are written for a target to the
// upper right and mirrored by isExploreBlocked.
const std::vector<QPatternUtil::ExploreBlockSet>& QPatternUtil::ExplorePatterns() {
    static const std::vector<ExploreBlockSet> patterns{
        {2, 2, {{{0, 1}, {1, 0}}}},
        {2, 3, {{{0, 1}}, {{1, 1}}}},
        {3, 2, {{{1, 0}}, {{1, 1}}}},
        {3, 3, {{{1, 0}, {0, 1}}, {{1, 1}}, {{2, 1}, {1, 2}}}},
        {2, 4, {{{0, 1}}, {{1, 2}}, {{1, 1}, {0, 2}}}},
        {4, 2, {{{1, 0}}, {{2, 1}}, {{1, 1}, {2, 0}}}},
    };
    return patterns;
}

// Pieces stamped in an earlier turn stop matching _checkTurn, so a new pass starts unmarked
// without touching the pieces.
void QPatternUtil::IncreateTurn() { _checkTurn = NextCheckTurn(_checkTurn); }

bool QPatternUtil::IsCheckTurnMatch(const QEraseElement& e) {
    return e.GetCommonValue(Key::PARTTEN_CHECK_TURN) == _checkTurn;
}

void QPatternUtil::ApplyCheckTurnMatch(QEraseElement& e) {
    e.SetCommonValue(Key::PARTTEN_CHECK_TURN, _checkTurn);
}

void QPatternUtil::ClearCheckTurnMatch(QEraseElement& e) { e.SetCommonValue(Key::PARTTEN_CHECK_TURN, 0); }

// Only the colour and group of baseElement matter, not its position, so adjacency is the caller's
// business. A piece already stamped in this turn is refused, which is what ends a walk at pieces
// collected before.
bool QPatternUtil::CanElementBeLinked(const QEraseMap& map, QCoordinate coordinate,
                                      const QEraseElement& baseElement) {
    const QEraseCell* cell = map.GetCell(coordinate);
    if (cell == nullptr || cell->isFrozen()) return false;
    const QEraseElement* e = ObjectAt(cell);
    if (e == nullptr || e->shape() != QCellShape::CENTER) return false;
    // The marks first, then the colour, which turns most neighbours away, and the row last.
    if (IsCheckTurnMatch(*e) || e->GetCommonValue(Key::MAGIC_ERASE) > 0 ||
        e->GetCommonValue(Key::FALLING) != 0 || e->GetCommonValue(Key::MATCHING) != 0)
        return false;
    if (e->color() != baseElement.color()) return false;
    return QEraseDefine::IsSameGroup(e->group(), baseElement.group()) && e->canMatch();
}

namespace {

// What joins two pieces in a match besides the marks: their colour and their group's family, the
// normal pieces and the normal specials being one family.
std::uint64_t LinkKeyOf(const QEraseElement& e) {
    // Folding the specials into the normal group has to agree with QEraseDefine::IsSameGroup, or
    // the whole-area flood and the flood from single pieces would form different groups.
    QElementGroup group = e.group();
    if (group == QElementGroup::NORMAL_SPECIAL) group = QElementGroup::NORMAL;
    // The group fills the upper 32 bits and the colour the lower 32. The colour is cast to
    // unsigned 32 bits before widening, so a colour of -1 becomes 0xFFFFFFFF in the lower half
    // instead of spilling ones into the group.
    return (static_cast<std::uint64_t>(static_cast<std::uint32_t>(group)) << 32) |
           static_cast<std::uint32_t>(e.color());
}
constexpr std::uint64_t kNoLink = ~std::uint64_t{0};

// The piece of a square that may join a match of any piece of its key, as CanElementBeLinked
// decides it leaving the marks aside; null when none.
QEraseElement* JoinablePiece(const QEraseCell* cell) {
    // The check turn is left out on purpose: it changes while the flood runs, so Flood tests it
    // live, whereas these conditions are read once per search. Any new condition in
    // CanElementBeLinked belongs here too.
    if (cell == nullptr || cell->isFrozen()) return nullptr;
    QEraseElement* e = ObjectAt(cell);
    if (e == nullptr || e->shape() != QCellShape::CENTER || e->GetCommonValue(Key::MAGIC_ERASE) > 0 ||
        !e->canMatch() || e->GetCommonValue(Key::FALLING) != 0 || e->GetCommonValue(Key::MATCHING) != 0)
        return nullptr;
    return e;
}

// The whole-area flood of the finder over the squares read once into arrays with a margin of one
// square, which nothing joins and so ends every walk. The cascade search runs it on every tick
// that changed the board, so its lists are kept between searches.
class AreaFlood {
public:
    void Read(const QEraseMap& map) {
        _x0 = map.areaXBegin();
        _y0 = map.areaYBegin();
        const int w = std::max(0, map.areaXEnd() - _x0 + 1);
        const int h = std::max(0, map.areaYEnd() - _y0 + 1);
        // Columns lie one after another, each with a margin square at both ends. An area 3 wide
        // and 4 high gives a stride of 6 and 30 entries; its first square has index 7 and its last
        // 22.
        _stride = h + 2;
        const auto size = static_cast<std::size_t>((w + 2) * _stride);
        // assign overwrites every entry, so nothing from the previous board survives, while the
        // storage is reused.
        _link.assign(size, kNoLink);
        _base.assign(size, nullptr);
        _piece.assign(size, nullptr);
        for (int x = 0; x < w; ++x) {
            for (int y = 0; y < h; ++y) {
                const QEraseCell* cell = map.GetCell(_x0 + x, _y0 + y);
                QEraseElement* object = ObjectAt(cell);
                if (object == nullptr) continue;
                const auto i = static_cast<std::size_t>(Index(x, y));
                // _base records any object, even one in a frozen cell, because a flood may start
                // from a piece that no walk could join. _piece and _link are filled only for
                // joinable ones.
                _base[i] = object;
                if (QEraseElement* piece = JoinablePiece(cell)) {
                    _piece[i] = piece;
                    _link[i] = LinkKeyOf(*piece);
                }
            }
        }
        // A direction becomes a single index offset: one square right adds the stride, one square
        // up adds 1. The offsets depend on the area's height, so they are rebuilt with every read.
        for (std::size_t d = 0; d < QEraseDefine::ALL_DIRS.size(); ++d) {
            const QCoordinate step = QCoordinate::zero + QEraseDefine::ALL_DIRS[d];
            _steps[d] = step.x * _stride + step.y;
        }
        _w = w;
        _h = h;
    }

    // The groups of every piece of the area, columns outer, in the current check turn.
    void Collect(std::vector<QPatternUtil::Group>& groups) {
        // The caller must have advanced the check turn and read the current board. Each group is
        // copied out, since _group is reused by the next flood.
        for (int x = 0; x < _w; ++x)
            for (int y = 0; y < _h; ++y)
                if (Flood(Index(x, y))) groups.push_back(_group);
    }

private:
    int Index(int x, int y) const { return (x + 1) * _stride + y + 1; }

    // The start itself is not added at once. It joins when a walk comes back to it: in a row A B C
    // started at A, the walk right takes B and C, and the walk left from B then takes A. A start
    // that is not joinable can thus gather others without becoming a member.
    bool Flood(int start) {
        const QEraseElement* base = _base[static_cast<std::size_t>(start)];
        if (base == nullptr || QPatternUtil::IsCheckTurnMatch(*base) ||
            base->GetCommonValue(Key::MATCHING) != 0 || base->GetCommonValue(Key::FALLING) != 0)
            return false;
        const std::uint64_t key = LinkKeyOf(*base);
        _group.clear();
        _stack.assign(1, start);
        int pops = 0;
        // At the limit the squares still on the stack are not expanded, but the pieces gathered so
        // far are kept.
        while (!_stack.empty() && pops < kMaxFloodPops) {
            const int from = _stack.back();
            _stack.pop_back();
            ++pops;
            for (int step : _steps) {
                // A walk takes the whole straight run, not just the neighbour.
                // The marks stay on the pieces: a piece covering several squares is one piece.
                for (int i = from + step; _link[static_cast<std::size_t>(i)] == key &&
                                          !QPatternUtil::IsCheckTurnMatch(*_piece[static_cast<std::size_t>(i)]);
                     i += step) {
                    QEraseElement* piece = _piece[static_cast<std::size_t>(i)];
                    // Marking on discovery, not when the square is popped, keeps a piece from
                    // entering the group twice through crossing walks.
                    QPatternUtil::ApplyCheckTurnMatch(*piece);
                    _group.push_back(piece);
                    _stack.push_back(i);
                }
            }
        }
        // Three is the size of the smallest template. A smaller group is dropped, but its pieces
        // stay marked, so the rest of the scan does not flood from them again.
        return _group.size() >= 3;
    }

    int _x0 = 0;
    int _y0 = 0;
    int _w = 0;
    int _h = 0;
    int _stride = 0;
    std::array<int, 4> _steps{};
    // The three lists share one index, and _link is kNoLink wherever _piece is null, so a walk
    // compares the key before it dereferences the piece. The pointers are borrowed from the map
    // last read and must not be used after the board changes without a new Read.
    std::vector<std::uint64_t> _link;
    std::vector<const QEraseElement*> _base;
    std::vector<QEraseElement*> _piece;
    std::vector<int> _stack;
    QPatternUtil::Group _group;
};

}  // namespace

// Works in the current check turn and does not advance it, so the caller decides which floods
// share their marks. A null, marked, matching or falling start gives no group. The start joins the
// group only when a walk returns to it, as in AreaFlood.
std::optional<QPatternUtil::Group> QPatternUtil::FindLinkedElements(const QEraseMap& map,
                                                                    QEraseElement* eleBase) {
    if (eleBase == nullptr || IsCheckTurnMatch(*eleBase) || eleBase->GetCommonValue(Key::MATCHING) != 0 ||
        eleBase->GetCommonValue(Key::FALLING) != 0)
        return std::nullopt;
    Group group;
    // The bot floods from two pieces for each of the hundreds of swaps it tries: the stack stays.
    thread_local std::vector<QCoordinate> stack;
    // assign also discards squares left over from a flood that stopped at the limit.
    stack.assign(1, eleBase->coordinate());
    int pops = 0;
    while (!stack.empty() && pops < kMaxFloodPops) {
        QCoordinate from = stack.back();
        stack.pop_back();
        ++pops;
        for (QDirection dir : QEraseDefine::ALL_DIRS) {
            // A walk takes the whole straight run, not just the neighbour.
            for (QCoordinate co = from + dir; map.IsInArea(co) && CanElementBeLinked(map, co, *eleBase);
                 co = co + dir) {
                QEraseElement* piece = ObjectAt(map.GetCell(co));
                ApplyCheckTurnMatch(*piece);
                group.push_back(piece);
                stack.push_back(co);
            }
        }
    }
    if (group.size() < 3) return std::nullopt;
    return group;
}

std::vector<QPatternUtil::Group> QPatternUtil::FindLinkedElements(
    const QEraseMap& map, std::optional<std::span<QEraseElement* const>> eleBase) {
    // One turn serves all starts: if two given pieces belong to the same run, the first flood
    // marks the second, which then yields nothing, and the group is reported once.
    IncreateTurn();
    std::vector<Group> groups;
    auto collect = [&](QEraseElement* piece) {
        if (auto group = FindLinkedElements(map, piece)) groups.push_back(std::move(*group));
    };
    // An empty span is not the same as no span: it starts no flood and returns no groups, while a
    // missing one scans the whole area.
    if (eleBase) {
        for (QEraseElement* piece : *eleBase) collect(piece);
        return groups;
    }
    thread_local AreaFlood flood;
    flood.Read(map);
    flood.Collect(groups);
    return groups;
}

// Every added piece is itself tried for further runs. A row of five with two more pieces stacked
// above its middle takes both; with only one above, no run of three exists and it is left out.
void QPatternUtil::GrowByExtensions(const QEraseMap& map, const QEraseElement& e,
                                    std::vector<QEraseElement*>& set) {
    std::vector<QEraseElement*> stack;
    // Pieces already in the set count as linkable: they are not marked until the pattern is built.
    auto linkable = [&](QCoordinate co, QEraseElement*& piece) {
        if (!map.IsInArea(co)) return false;
        piece = ObjectAt(map.GetCell(co));
        if (piece != nullptr && Contains(set, piece)) return true;
        return CanElementBeLinked(map, co, e);
    };
    auto pushExtensions = [&](const QEraseElement* r) {
        for (const auto& shape : ExtensionPatterns()) {
            // Both slots are non-null once the shape fits, because linkable succeeds only on an
            // existing piece.
            std::array<QEraseElement*, 2> pieces{};
            bool extends = true;
            for (std::size_t i = 0; i < shape.size() && extends; ++i)
                extends = linkable(r->coordinate() + shape[i], pieces[i]);
            if (!extends) continue;
            for (QEraseElement* piece : pieces)
                if (!Contains(stack, piece) && !Contains(set, piece)) stack.push_back(piece);
        }
    };
    // The seeds only fill the stack here, so the set does not grow during this loop.
    for (std::size_t i = 0; i < set.size(); ++i) pushExtensions(set[i]);
    while (!stack.empty()) {
        QEraseElement* piece = stack.back();
        stack.pop_back();
        // The piece enters the set before its own extensions are sought, so runs through it count
        // it as linkable and it is not pushed again.
        set.push_back(piece);
        pushExtensions(piece);
    }
}

QCoordinate QPatternUtil::ChooseCenter(const QEraseMap& map, const QEraseElement& e, QEraseElement* candidate,
                                       const std::vector<QEraseElement*>& set) {
    // The order of preference is an uncovered candidate, a random uncovered piece, the covered
    // candidate, and last the base piece.
    if (candidate != nullptr && IsTopExceptBubble(map, candidate)) return candidate->coordinate();
    // A covered piece would hide the special: prefer any uncovered piece of the match.
    std::vector<QEraseElement*> shuffled = set;
    QEraseRandom::ArrayShuffle(shuffled);
    const QEraseElement* chosen = nullptr;
    // The loop runs on to the last uncovered piece; the order is shuffled, so the choice is still
    // random.
    for (const QEraseElement* piece : shuffled)
        if (IsTopExceptBubble(map, piece)) chosen = piece;
    if (chosen != nullptr) return chosen->coordinate();
    return candidate != nullptr ? candidate->coordinate() : e.coordinate();
}

// e serves as the base and is checked only for its mark, since it comes from a group the flood
// accepted. A failed try leaves no marks behind; a successful one stamps the whole grown set,
// which bars those pieces from later templates in the same turn.
std::optional<QErasePattern> QPatternUtil::MatchPattern(const QEraseMap& map, QEraseElement& e,
                                                        const PatternSet& p) {
    if (IsCheckTurnMatch(e)) return std::nullopt;
    // Most tries fail on the first cells, so the set is built only once the template fits.
    for (QCoordinate offset : p.offsets) {
        QCoordinate co = e.coordinate() + offset;
        if (!map.IsInArea(co) || !CanElementBeLinked(map, co, e)) return std::nullopt;
    }
    std::vector<QEraseElement*> set;
    set.reserve(p.offsets.size() + 8);
    set.push_back(&e);
    for (QCoordinate offset : p.offsets) set.push_back(ObjectAt(map.GetCell(e.coordinate() + offset)));
    if (p.checkExtension) GrowByExtensions(map, e, set);

    QErasePattern pattern;
    pattern.name = p.name;
    pattern.elements.reserve(set.size());
    QEraseElement* operated = nullptr;
    QEraseElement* landed = nullptr;
    // If several pieces carry OPERATED the last one in the set counts, whereas the first with
    // FALL_ENDED is kept. An operated piece outranks a landed one as candidate for the centre.
    for (QEraseElement* piece : set) {
        pattern.elements.push_back(piece->coordinate());
        ApplyCheckTurnMatch(*piece);
        if (piece->GetCommonValue(Key::OPERATED) == 1) operated = piece;
        if (landed == nullptr && piece->GetCommonValue(Key::FALL_ENDED) == 1) landed = piece;
    }
    pattern.center = ChooseCenter(map, e, operated != nullptr ? operated : landed, set);
    return pattern;
}

std::vector<QErasePattern> QPatternUtil::FindErasePatterns(
    const QEraseMap& map, std::optional<std::span<QEraseElement* const>> eleBase) {
    std::vector<QErasePattern> found;
    for (const Group& group : FindLinkedElements(map, eleBase)) {
        // The flood left its own marks on these pieces, and without a new turn MatchPattern would
        // refuse them all. Within the group the turn stays the same across templates, so a piece
        // ends up in at most one pattern.
        IncreateTurn();
        for (const PatternSet& p : Patterns()) {
            // A group of three skips every template with three or more offsets, as those need at
            // least four pieces.
            if (p.offsets.size() + 1 > group.size()) continue;
            for (QEraseElement* piece : group)
                if (auto pattern = MatchPattern(map, *piece, p)) found.push_back(std::move(*pattern));
        }
    }
    return found;
}

std::optional<QErasePattern> QPatternUtil::FindOneErasePattern(
    const QEraseMap& map, std::optional<std::span<QEraseElement* const>> eleBase) {
    std::vector<QErasePattern> found = FindErasePatterns(map, eleBase);
    if (found.empty()) return std::nullopt;
    // The lowest enum value of the name wins, which is separate from the template order. The sort
    // is stable, so among equal names the pattern found first is returned.
    std::stable_sort(found.begin(), found.end(), [](const QErasePattern& a, const QErasePattern& b) {
        return static_cast<int>(a.name) < static_cast<int>(b.name);
    });
    return std::move(found.front());
}

namespace {

// What the quick probe reads of one square: whether it exists and is frozen, and its piece.
struct SquareView {
    // The defaults describe a missing square, which is what ViewOf returns when the map has no
    // cell there.
    bool exists = false;
    bool frozen = false;
    const QEraseElement* piece = nullptr;
};

SquareView ViewOf(const QEraseMap& map, QCoordinate co) {
    const QEraseCell* cell = map.GetCell(co);
    if (cell == nullptr) return {};
    return {true, cell->isFrozen(), ObjectAt(cell)};
}

// The quick probe at co over a view of the board.
template <typename View>
std::optional<QErasePattern> EasyPatternOver(const QEraseMap& map, QCoordinate co, bool considerSubArea,
                                             const View& view, bool wantCells) {
    // The probe does not test the falling, matching or check turn marks, so its answer can differ
    // from a full search on a moving board.
    const SquareView base = view(co);
    if (!base.exists || base.frozen) return std::nullopt;
    const QEraseElement* p = base.piece;
    if (p == nullptr || p->shape() != QCellShape::CENTER || !p->canMatch()) return std::nullopt;
    const int color = p->color();
    const QElementGroup group = p->group();
    auto fits = [&](QCoordinate at) {
        // The area limit applies to the neighbours only; co itself is not tested against it.
        if (considerSubArea && !map.IsInArea(at)) return false;
        const SquareView other = view(at);
        if (!other.exists || other.frozen) return false;
        const QEraseElement* q = other.piece;
        return q != nullptr && q->shape() == QCellShape::CENTER && q->canMatch() && q->color() == color &&
               QEraseDefine::IsSameGroup(q->group(), group);
    };
    for (const QPatternUtil::PatternSet& shape : QPatternUtil::EasyPatterns()) {
        bool all = true;
        for (QCoordinate offset : shape.offsets) {
            if (!fits(co + offset)) {
                all = false;
                break;
            }
        }
        if (!all) continue;
        QErasePattern pattern;
        pattern.name = shape.name;
        // Without wantCells the caller learns only the name and is spared filling the list. The
        // centre is not set in either case.
        if (wantCells) {
            pattern.elements.push_back(co);
            for (QCoordinate offset : shape.offsets) pattern.elements.push_back(co + offset);
        }
        return pattern;
    }
    return std::nullopt;
}

}  // namespace

std::optional<QErasePattern> QPatternUtil::FindEasyPattern(const QEraseMap& map, QCoordinate co,
                                                           bool considerSubArea) {
    return EasyPatternOver(
        map, co, considerSubArea, [&](QCoordinate at) { return ViewOf(map, at); }, true);
}

// Straight targets are settled by walking the line, slanted ones by the tables. A target equal to
// the centre is never shielded.
bool QPatternUtil::isExploreBlocked(QCoordinate center, QCoordinate checkPoint, const QEraseMap& map) {
    const int dx = checkPoint.x - center.x;
    const int dy = checkPoint.y - center.y;
    if (dx == 0 && dy == 0) return false;
    auto blocks = [&](QCoordinate co) {
        const QEraseCell* cell = map.GetCell(co);
        return cell != nullptr && cell->exploreBlock();
    };
    if (dx == 0 || dy == 0) {
        // The first blocking cell is hit itself but shields what lies behind it.
        QDirection dir = dx > 0   ? QDirection::RIGHT
                         : dx < 0 ? QDirection::LEFT
                         : dy > 0 ? QDirection::TOP
                                  : QDirection::BOTTOM;
        const int steps = std::abs(dx) + std::abs(dy);
        QCoordinate co = center;
        // From (2,3) to (5,3) the walk visits x 4 only if x 3 does not block. A blocker at (4,3)
        // shields the target, while a blocker at (5,3) is the target itself and does not.
        for (int i = 1; i <= steps; ++i) {
            co = co + dir;
            if (blocks(co)) return co != checkPoint;
        }
        return false;
    }
    // For dx -1 and dy 2 the box is 2 by 3, and its rows (0,1) and (1,1) mirror to (0,1) and
    // (-1,1) from the centre. If either square blocks, the target is shielded. No row lists the
    // target, so its own blocking does not count.
    const int boxX = std::abs(dx) + 1;
    const int boxY = std::abs(dy) + 1;
    for (const ExploreBlockSet& table : ExplorePatterns()) {
        if (table.x != boxX || table.y != boxY) continue;
        for (const auto& row : table.rows) {
            bool all = true;
            for (QCoordinate offset : row) {
                if (offset == QCoordinate::zero) continue;
                QCoordinate mirrored(dx > 0 ? offset.x : -offset.x, dy > 0 ? offset.y : -offset.y);
                if (!blocks(center + mirrored)) {
                    all = false;
                    break;
                }
            }
            if (all) return true;
        }
        return false;
    }
    // A slanted box with no table, such as 3 by 4, counts as open whatever stands in between.
    return false;
}
