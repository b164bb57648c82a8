#include "game/match3/rules/QCascadeMemo.h"

#include "game/match3/model/QBoardEdits.h"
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
    square.falling = e->GetCommonValue(Key::FALLING);
    square.matching = e->GetCommonValue(Key::MATCHING);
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
