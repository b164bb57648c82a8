#pragma once

#include "game/match3/model/QEraseCell.h"
#include "game/match3/model/QEraseElement.h"

// The marks by which running rule steps hold cells and elements; every holder adds its share and
// takes it away when it ends, so the counters stay balanced whatever runs alongside.
namespace QSegmentMarks {

inline void AddBlock(QEraseCell* cell, int delta) {
    if (cell != nullptr) cell->SetBlockCount(cell->BlockCount() + delta);
}

inline void SetValue(QEraseElement* e, QEraseElement::CommonIntKey key, int value) {
    if (e != nullptr) e->SetCommonValue(key, value);
}

inline bool IsMatching(const QEraseElement* e) {
    return e != nullptr && e->GetCommonValue(QEraseElement::CommonIntKey::MATCHING) != 0;
}

// The shared handle of an element that a cell holds, found from the cell's own slots.
inline QEraseElementPtr ShareOf(const QEraseCell& cell, const QEraseElement* e) {
    if (e == nullptr) return nullptr;
    const QEraseElementPtr& slot = cell.Get(e->layer(), e->shape());
    if (slot.get() == e) return slot;
    if (cell.EmptyElement().get() == e) return cell.EmptyElement();
    for (int l = 0; l < QEraseCell::LAYER_COUNT; ++l) {
        const QEraseElementPtr& other = cell.Get(static_cast<QElementLayer>(l), e->shape());
        if (other.get() == e) return other;
    }
    return nullptr;
}

}  // namespace QSegmentMarks
