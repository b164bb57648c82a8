/*
 * Holds a row of colour slots as a string of digits and empties at most one slot per requested
 * colour. The constructor fills the row, CanHandleMsgExt decides which hits get in, and EraseColor
 * applies them and refreshes LEVEL, which must match the number of filled slots.
 */
#include "game/match3/model/QEraseColorSlotsElement.h"

#include <algorithm>

QEraseColorSlotsElement::QEraseColorSlotsElement(QElementName name, std::string eleParam, QCellShape shape,
                                                 std::size_t slots, std::span<const std::size_t> anyColourOrder)
    : QEraseElement(name, std::move(eleParam), shape), _slots(slots), _anyColourOrder(anyColourOrder) {
    _colorMask = _param;
    // With 8 slots "1234" becomes "00001234"; a longer parameter is kept whole.
    if (_colorMask.size() < _slots) _colorMask.insert(0, _slots - _colorMask.size(), '0');
    SetCommonValue(CommonIntKey::LEVEL, FilledSlots());
}

int QEraseColorSlotsElement::FilledSlots() const {
    return static_cast<int>(std::count_if(_colorMask.begin(), _colorMask.end(), [](char c) { return c != '0'; }));
}

int QEraseColorSlotsElement::level() const {
    if (_colorMask.empty()) return static_cast<int>(_slots);
    return FilledSlots();
}

bool QEraseColorSlotsElement::HaveColor(int color) const {
    return _colorMask.find(std::to_string(color)) != std::string::npos;
}

bool QEraseColorSlotsElement::CanHandleMsgExt(std::string_view msg, int color) const {
    // Without a colour, a neighbour notification is turned away.
    if (color <= 0) return !IsNeighborNotify(msg);
    return HaveColor(color);
}

std::vector<int> QEraseColorSlotsElement::EraseColor(const std::vector<int>& colors) {
    std::string slots = _colorMask;
    std::vector<int> result;
    for (int c : colors) {
        if (c != 0) {
            std::string digit = std::to_string(c);
            if (digit.size() == 1) {
                // The rightmost match goes first, and only one: colour 1 turns "00001123" into
                // "00001023".
                for (std::size_t i = slots.size(); i-- > 0;) {
                    if (slots[i] == digit[0]) {
                        slots[i] = '0';
                        break;
                    }
                }
            }
            // A colour is reported even if no slot held it, whereas a 0 that finds nothing filled
            // adds no entry.
            result.push_back(c);
        } else {
            for (std::size_t i : _anyColourOrder) {
                if (i < slots.size() && slots[i] != '0') {
                    result.push_back(slots[i] - '0');
                    slots[i] = '0';
                    break;
                }
            }
        }
    }
    _colorMask = std::move(slots);
    SetCommonValue(CommonIntKey::LEVEL, FilledSlots());
    return result;
}
