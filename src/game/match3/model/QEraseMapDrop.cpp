// Gravity and refill of the board: the drop state of every cell, the drop turn that moves each
// piece at most one step and lets generators drop new ones in, and the collection check that keeps
// enough collection items coming.

#include "base/Log.h"
#include "game/match3/model/QEraseCell.h"
#include "game/match3/model/QEraseConfig.h"
#include "game/match3/model/QEraseDefine.h"
#include "game/match3/model/QEraseElementFactory.h"
#include "game/match3/model/QEraseMap.h"

#include <algorithm>

namespace {
using Key = QEraseElement::CommonIntKey;

constexpr int kFirstMovingLayer = static_cast<int>(QElementLayer::FOAM);
constexpr int kLastMovingLayer = static_cast<int>(QElementLayer::OBJECT);

bool IsFalling(const QEraseElement& element) { return element.GetCommonValue(Key::FALLING) != 0; }
}  // namespace

// Sources and drop state

QCoordinate QEraseMap::GetTopCoordinate(QCoordinate co, QEraseTopType& kind) const {
    if (_hasWormHole) {
        auto it = _wormHoleConnect.find(co);
        if (it != _wormHoleConnect.end()) {
            kind = QEraseTopType::TRANS;
            return it->second;
        }
    }
    kind = QEraseTopType::REAL;
    QCoordinate p = co + QDirection::TOP;
    while (IsAirCell(p)) {
        kind = QEraseTopType::AIR;
        p = p + QDirection::TOP;
    }
    return p;
}

void QEraseMap::UpdateDropState() {
    if (!_mapDropStateDirty) return;
    _mapDropState.Clear(QCellDropState::UNKNOW);
    auto candidateState = [&](QCoordinate p) {
        return p.IsInBox(_width, _height) ? _mapDropState.Get(p.x, p.y) : QCellDropState::BLOCK;
    };
    // Without wormholes one pass decides every cell. Wormholes can make cells wait on each other in
    // a cycle that never settles: passes stop once one decides nothing new.
    bool undecided = true;
    bool progress = true;
    while (undecided && progress) {
        undecided = false;
        progress = false;
        for (int y = _height - 1; y >= 0; --y) {
            for (int x = 0; x < _width; ++x) {
                QCoordinate co(x, y);
                if (_mapDropState.Get(x, y) != QCellDropState::UNKNOW) continue;
                QEraseCell* cell = GetCell(co);
                QCellDropState state = QCellDropState::UNKNOW;
                if (cell == nullptr || !cell->canDrop()) {
                    state = QCellDropState::BLOCK;
                } else if (_creator->IsGenPosition(co) && _wormHoleConnect.find(co) == _wormHoleConnect.end()) {
                    state = QCellDropState::FREE;
                } else {
                    QEraseTopType kind;
                    const QCoordinate candidates[] = {GetTopCoordinate(co, kind), co + QDirection::LEFT_TOP,
                                                      co + QDirection::RIGHT_TOP};
                    bool anyUnknown = false;
                    state = QCellDropState::BLOCK;
                    for (QCoordinate p : candidates) {
                        QCellDropState s = candidateState(p);
                        if (s == QCellDropState::FREE) {
                            state = QCellDropState::FREE;
                            break;
                        }
                        if (s == QCellDropState::UNKNOW) anyUnknown = true;
                    }
                    if (state != QCellDropState::FREE && anyUnknown) state = QCellDropState::UNKNOW;
                }
                if (state == QCellDropState::UNKNOW) {
                    undecided = true;
                } else {
                    _mapDropState.Set(x, y, state);
                    progress = true;
                }
            }
        }
    }
    _dropStateUndecided = undecided;
    if (undecided) {
        base::Log::Warning("wormholes feed each other in a cycle; the cells they leave undecided get no supply");
        for (int x = 0; x < _width; ++x)
            for (int y = 0; y < _height; ++y)
                if (_mapDropState.Get(x, y) == QCellDropState::UNKNOW) _mapDropState.Set(x, y, QCellDropState::BLOCK);
    }
    _mapDropStateDirty = false;
}

bool QEraseMap::IsSubAreaGenPosition(QCoordinate co, QCoordinate& generator) const {
    generator = co;
    if (_creator->IsGenPosition(co)) return true;
    if (!_isBigMap) return false;

    // The top of the current area refills itself while the rows above, which belong to later
    // areas, are cut off.
    QEraseCell* cell = GetCell(co);
    if (cell == nullptr || cell->isFrozen() || !IsInArea(co)) return false;
    for (int y = co.y + 1; y <= areaYEnd(); ++y)
        if (GetCell(co.x, y) != nullptr) return false;
    if (GetDropState(co) != QCellDropState::BLOCK) return false;
    QEraseCell* above = GetCell(co.x, currentSubArea().rightTop.y);
    if (above != nullptr && !above->isFrozen() && above->GetDropControlElement() != nullptr) return false;
    for (int y = co.y + 1; y < _height; ++y) {
        if (_creator->IsGenPosition({co.x, y})) {
            generator = {co.x, y};
            return true;
        }
    }
    return false;
}

// One drop turn

void QEraseMap::DoOneDrop(const QEraseElementPtr& element, QCoordinate from, QCoordinate to, QEraseDropType dropType,
                          bool isSpecialDrop) {
    if (_isBigMap && dropType == QEraseDropType::NORMAL && IsInArea(to) && !IsInArea(from))
        dropType = QEraseDropType::ENTER_SUBAREA;
    // A new piece appears at its generator; it was never anywhere to leave.
    if (dropType != QEraseDropType::GENERATE) RemoveElement(from, element->layer(), element->shape());
    element->SetCommonValue(Key::GENERATED_THIS_TURN, dropType == QEraseDropType::GENERATE ? 1 : 0);
    SetElement(to, element, true);
    auto& info = element->dropInfo();
    if (dropType == QEraseDropType::AIR || dropType == QEraseDropType::TRANS) {
        info.AddDrop(from, {from.x, from.y - 1}, 1, dropType);
        info.AddDrop({to.x, to.y + 1}, to, 2, dropType);
    } else {
        info.AddDrop(from, to, dropType == QEraseDropType::GENERATE && isSpecialDrop ? 1 : 0, dropType);
    }
    if (!element->fallWatched) {
        element->fallWatched = true;
        _fallWatch.push_back(element);
    }
}

void QEraseMap::PullFrom(QEraseCell& source, QCoordinate cell, QEraseDropType type, QEraseElementSet& moved) {
    QCoordinate from = source.coordinate();
    for (int l = kFirstMovingLayer; l <= kLastMovingLayer; ++l) {
        QEraseElementPtr element = source.Get(static_cast<QElementLayer>(l));
        if (element == nullptr) continue;
        DoOneDrop(element, from, cell, type, false);
        moved.Add(element);
    }
    source.SetDropDelay(QEraseConfig::segConfig().FALL_BLOCK_INTERVAL);
}

void QEraseMap::SpawnAt(QCoordinate co, QEraseFlow* flow, QEraseElementSet& moved) {
    QElementName name = _creator->DropElement(*this, co, flow);
    if (name == QElementName::NULL_) return;
    QEraseElementPtr element = QEraseElementFactory::Create(name, GetElementParam(name));
    DoOneDrop(element, co, co, QEraseDropType::GENERATE, false);
    moved.Add(element);
    if (element->group() != QElementGroup::NORMAL) return;
    QElementName jellyName = _creator->RollJelly(co);
    if (jellyName == QElementName::NULL_) return;
    QEraseElementPtr jelly = QEraseElementFactory::Create(jellyName);
    DoOneDrop(jelly, co, co, QEraseDropType::GENERATE, false);
    moved.Add(jelly);
}

void QEraseMap::TakeDiagonal(std::vector<QCoordinate>& waiting, int y, QEraseElementSet& moved) {
    bool leftFirst = (_dropTurn + static_cast<std::uint32_t>(y)) % 2 == 0;
    const QDirection order[] = {leftFirst ? QDirection::LEFT_TOP : QDirection::RIGHT_TOP,
                                leftFirst ? QDirection::RIGHT_TOP : QDirection::LEFT_TOP};
    for (QDirection direction : order) {
        for (std::size_t i = waiting.size(); i-- > 0;) {
            QCoordinate w = waiting[i];
            QEraseCell* source = GetCell(w + direction);
            if (source == nullptr || !source->canDrop()) continue;
            QEraseElement* top = source->GetTopElement(QElementLayer::OBJECT);
            if (top != nullptr && !IsFalling(*top) && !source->IsBlocked()) {
                PullFrom(*source, w, QEraseDropType::NORMAL, moved);
                waiting.erase(waiting.begin() + static_cast<std::ptrdiff_t>(i));
            } else if (top == nullptr && source->IsBlocked()) {
                waiting.erase(waiting.begin() + static_cast<std::ptrdiff_t>(i));
            }
        }
    }
}

QEraseElementSet QEraseMap::DropOneTurn(QEraseFlow* flow, bool& finished) {
    // Which diagonal a waiting square tries first alternates with the turn, and a blocked first
    // source can keep it from trying the second: a quiet turn holds for turns of its parity only.
    QuietTurn& quiet = _quietTurns[_dropTurn % 2];
    if (quiet.valid && quiet.edits == QBoardEdits::Now() && quiet.holds == QBoardEdits::Holds() &&
        quiet.subArea == _subAreaIndex) {
        // Nothing the turn reads has changed since it last did nothing; only the turn's count moves on.
        finished = quiet.finished;
        ++_dropTurn;
        return {};
    }
    quiet.valid = false;
    finished = true;
    QEraseElementSet moved;
    std::vector<QCoordinate>& waiting = _dropWaiting;
    // A square still counting down, or a generator asked for a piece, makes the next turn differ.
    bool changing = false;
    // Squares whose byte is clear hold no delay and cannot take a piece: the turn would pass them.
    const std::uint8_t* open = dropOpen();
    for (int y = 0; y < _height; ++y) {
        waiting.clear();
        for (int x = 0; x < _width; ++x) {
            if (open[static_cast<std::size_t>(x) * static_cast<std::size_t>(_height) + static_cast<std::size_t>(y)] == 0)
                continue;
            QCoordinate co(x, y);
            QEraseCell* cell = GetCell(co);
            if (cell == nullptr) continue;
            if (cell->DropDelay() > 0) {
                cell->SetDropDelay(cell->DropDelay() - 1);
                changing = true;
            }
            if (!cell->canDrop() || cell->IsBlocked() || cell->isFrozen() || cell->IsSwapping() ||
                cell->HasDropControlElement())
                continue;
            // An empty cell that waits counts down twice per turn.
            if (cell->DropDelay() > 0) {
                cell->SetDropDelay(cell->DropDelay() - 1);
                finished = false;
                continue;
            }
            QEraseTopType kind;
            QCoordinate sourceCo = GetTopCoordinate(co, kind);
            QCoordinate generator;
            if (kind != QEraseTopType::TRANS && IsSubAreaGenPosition(co, generator)) {
                // The new piece fills the cell; nothing is pulled onto it in the same turn.
                changing = true;
                SpawnAt(co, flow, moved);
                continue;
            }
            QEraseCell* source = GetCell(sourceCo);
            if (source == nullptr || !source->canDrop()) {
                waiting.push_back(co);
                continue;
            }
            QEraseElement* top = source->GetTopElement(QElementLayer::OBJECT);
            if (top != nullptr) {
                if (!source->IsBlocked() && !IsFalling(*top)) {
                    QEraseDropType type = kind == QEraseTopType::AIR     ? QEraseDropType::AIR
                                          : kind == QEraseTopType::TRANS ? QEraseDropType::TRANS
                                                                         : QEraseDropType::NORMAL;
                    PullFrom(*source, co, type, moved);
                }
                finished = false;
            } else if (source->IsBlocked() || GetDropState(sourceCo) == QCellDropState::FREE) {
                finished = false;  // a piece is on its way
            } else {
                waiting.push_back(co);
            }
        }
        TakeDiagonal(waiting, y, moved);
    }
    ++_dropTurn;
    if (!changing && moved.empty()) quiet = {QBoardEdits::Now(), QBoardEdits::Holds(), _subAreaIndex, finished, true};
    return moved;
}

QEraseElementSet QEraseMap::DropOneSeg(QEraseFlow* flow) {
    // A drop state to recompute may change what a turn reads.
    if (_mapDropStateDirty) _quietTurns = {};
    UpdateDropState();
    bool finished = false;
    QEraseElementSet moved = DropOneTurn(flow, finished);
    if (finished && !moved.empty()) {
        continueDropTimes = 0;
        CheckCollection(moved);
    }
    if (moved.empty()) return moved;
    if (++continueDropTimes >= 2 * _height) {
        continueDropTimes = 0;
        CheckCollection(moved);
    }
    return moved;
}

void QEraseMap::CheckCollection(const QEraseElementSet& moved) {
    auto& collection = _creator->collectionCreator();
    int onBoard = CountElementOfGroup(QElementGroup::COLLECTION, QElementLayer::OBJECT);
    if (!collection.needDrop()) return;
    int want = std::min(collection.min() - onBoard, collection.total() - collection.droped());
    if (want <= 0) return;

    std::vector<QEraseElement*> candidates;
    for (const auto& element : moved) {
        int generated = element->GetCommonValue(Key::GENERATED_THIS_TURN);
        element->SetCommonValue(Key::GENERATED_THIS_TURN, 0);
        if (generated == 1 && element->dropInfo().hasRuleMove() &&
            _creator->IsCollectionGenPosition(element->dropInfo().firstRuleMove().from))
            candidates.push_back(element.get());
    }
    want = std::min(want, static_cast<int>(candidates.size()));
    // One item per column and turn; a skipped candidate is not replaced by a later one.
    std::vector<bool> columnUsed(static_cast<std::size_t>(_width), false);
    for (int i = 0; i < want; ++i) {
        QEraseElement* candidate = candidates[static_cast<std::size_t>(i)];
        auto column = static_cast<std::size_t>(candidate->coordinate().x);
        if (column >= columnUsed.size() || columnUsed[column]) continue;
        QElementName item = collection.RollName({}, nullptr);
        if (item == QElementName::NULL_) return;
        candidate->ReplaceElement(item);
        if (QEraseCell* cell = candidate->currentCell()) cell->UpdateState();
        columnUsed[column] = true;
        collection.AddDrops(1);
    }
}
