/*
 * Reads the bear's size code from its parameter, 1 when missing or unreadable, and derives the
 * covered cells from it.
 */
#include "game/match3/model/QEraseBearElement.h"

#include <cmath>

QEraseBearElement::QEraseBearElement(QElementName name, std::string eleParam, QCellShape shape)
    : QEraseElement(name, std::move(eleParam), shape) {
    if (_param.empty() || !TryParseInt(_param, _bearParam)) {
        _bearParam = 1;
        _param = "1";
    }
}

int QEraseBearElement::bearIndex() const {
    // The float division matters: 3 / 2 in integers is 1, while the ceiling of 1.5 is 2.
    return static_cast<int>(std::ceil(static_cast<float>(_bearParam) / 2.0f));
}

// Must stay paired with GetHeight: code 5 is 3 by 6, and codes outside 1 to 7 give 8 by 4.
int QEraseBearElement::GetWidth() const {
    switch (_bearParam) {
        case 1: return 1;
        case 2: return 2;
        case 3: return 2;
        case 4: return 4;
        case 5: return 3;
        case 6: return 6;
        case 7: return 4;
        default: return 8;
    }
}

int QEraseBearElement::GetHeight() const {
    switch (_bearParam) {
        case 1: return 2;
        case 2: return 1;
        case 3: return 4;
        case 4: return 2;
        case 5: return 6;
        case 6: return 3;
        case 7: return 8;
        default: return 4;
    }
}

void QEraseBearElement::SetCoordinate(QCoordinate co) { SetCoveredCells(co, GetWidth(), GetHeight()); }
