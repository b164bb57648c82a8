/*
 * Decides whether a cascade search can be skipped by comparing the area's squares with a snapshot
 * of the last board known to hold no match. Remember takes the snapshot through Read; Unchanged
 * asks for full equality, while MayFindMatch also accepts changes that complete no quick shape and
 * then moves the snapshot forward. Squares are stored column by column, so an index is x * height
 * + y, counted from the area's lower-left corner.
 */
#include "game/match3/rules/QCascadeMemo.h"

#include "game/match3/model/QBoardEdits.h"
#include "game/match3/model/QEraseDefine.h"
#include "game/match3/model/QEraseCell.h"
#include "game/match3/model/QEraseElement.h"
#include "game/match3/model/QEraseMap.h"

namespace {

using Key = QEraseElement::CommonIntKey;

}  // namespace

QCascadeMemo::Square QCascadeMemo::Read(const QEraseMap& map, int x, int y) {
    Square square;
    const QEraseCell* cell = map.GetCell(x, y);
    if (cell == nullptr) return square;
    square.exists = true;
    const QEraseElement* e = cell->Get(QElementLayer::OBJECT).get();
    // A falling piece or one being cleared neither starts a group nor joins one, just as no piece
    // does, whether the square is frozen or not: while pieces fall from square to square the search
    // would find what it found before.
    if (e == nullptr || e->GetCommonValue(Key::FALLING) != 0 || e->GetCommonValue(Key::MATCHING) != 0)
        return square;
    square.frozen = cell->isFrozen();
    square.piece = e;
    square.row = &e->cfg();
    square.color = e->color();
    square.shape = static_cast<int>(e->shape());
    square.magicErase = e->GetCommonValue(Key::MAGIC_ERASE);
    return square;
}

bool QCascadeMemo::Unchanged(const QEraseMap& map) const {
    if (!_valid || map.areaXBegin() != _xBegin || map.areaXEnd() != _xEnd || map.areaYBegin() != _yBegin ||
        map.areaYEnd() != _yEnd)
        return false;
    if (&map == _map && QBoardEdits::Now() == _edits) return true;
    std::size_t i = 0;
    for (int x = _xBegin; x <= _xEnd; ++x)
        for (int y = _yBegin; y <= _yEnd; ++y)
            if (!(Read(map, x, y) == _squares[i++])) return false;
    return true;
}

void QCascadeMemo::Remember(const QEraseMap& map) {
    _xBegin = map.areaXBegin();
    _xEnd = map.areaXEnd();
    _yBegin = map.areaYBegin();
    _yEnd = map.areaYEnd();
    _squares.clear();
    for (int x = _xBegin; x <= _xEnd; ++x)
        for (int y = _yBegin; y <= _yEnd; ++y) _squares.push_back(Read(map, x, y));
    _valid = true;
    _map = &map;
    _edits = QBoardEdits::Now();
}

// The null test comes first because canMatch is asked through the piece. Only freshly read squares
// come here; the piece pointers in the snapshot are compared but not followed.
bool QCascadeMemo::Joinable(const Square& square) {
    return square.piece != nullptr && !square.frozen && square.magicErase <= 0 &&
           square.shape == static_cast<int>(QCellShape::CENTER) && square.piece->canMatch();
}

// Both squares must hold a piece, so callers test Joinable first.
bool QCascadeMemo::SameKey(const Square& a, const Square& b) {
    return a.color == b.color && QEraseDefine::IsSameGroup(a.piece->group(), b.piece->group());
}

bool QCascadeMemo::InQuickShape(int x, int y) const {
    const int w = _xEnd - _xBegin + 1;
    const int h = _yEnd - _yBegin + 1;
    const Square& base = _read[static_cast<std::size_t>(x * h + y)];
    auto joins = [&](int dx, int dy) {
        const int ax = x + dx;
        const int ay = y + dy;
        // Squares past the edge join nothing. Without the test an index could land in the next
        // column: with h = 9, x = 0 and y = 9 would read index 9, the bottom of column 1.
        if (ax < 0 || ay < 0 || ax >= w || ay >= h) return false;
        const Square& other = _read[static_cast<std::size_t>(ax * h + ay)];
        return Joinable(other) && SameKey(base, other);
    };
    const bool left = joins(-1, 0);
    const bool right = joins(1, 0);
    const bool up = joins(0, 1);
    const bool down = joins(0, -1);
    // The base may be an end or the middle of a line of three, or any corner of a 2 x 2 square.
    return (up && (joins(0, 2) || down)) || (down && joins(0, -2)) || (right && (joins(2, 0) || left)) ||
           (left && joins(-2, 0)) || (right && up && joins(1, 1)) || (left && up && joins(-1, 1)) ||
           (right && down && joins(1, -1)) || (left && down && joins(-1, -1));
}

bool QCascadeMemo::MayFindMatch(const QEraseMap& map) {
    // With no snapshot, or one of another area, indices do not correspond, so the answer is to
    // search.
    if (!_valid || map.areaXBegin() != _xBegin || map.areaXEnd() != _xEnd || map.areaYBegin() != _yBegin ||
        map.areaYEnd() != _yEnd)
        return true;
    if (&map == _map && QBoardEdits::Now() == _edits) return false;
    const int w = _xEnd - _xBegin + 1;
    const int h = _yEnd - _yBegin + 1;
    // The finder's flood gives up after 200 steps; on an area that large a group could be cut
    // short, and the argument above no longer holds.
    if (w * h >= 200) return !Unchanged(map);
    _read.clear();
    _changed.clear();
    for (int x = _xBegin; x <= _xEnd; ++x) {
        for (int y = _yBegin; y <= _yEnd; ++y) {
            _read.push_back(Read(map, x, y));
            if (!(_read.back() == _squares[_read.size() - 1])) _changed.push_back(static_cast<int>(_read.size() - 1));
        }
    }
    for (int i : _changed) {
        const Square& square = _read[static_cast<std::size_t>(i)];
        // The index is split back into column and row: with h = 9, square 20 is column 2, row 2.
        if (Joinable(square) && InQuickShape(i / h, i % h)) return true;
    }
    // Only a negative answer moves the snapshot forward; after a positive one the old squares stay
    // until Remember replaces them. Swapping also keeps both buffers for the next call.
    _squares.swap(_read);
    _map = &map;
    _edits = QBoardEdits::Now();
    return false;
}
