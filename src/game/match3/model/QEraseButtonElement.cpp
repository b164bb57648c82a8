/*
 * Stores the press count as LEVEL, falling back to 5 in both LEVEL and _param.
 */
#include "game/match3/model/QEraseButtonElement.h"

QEraseButtonElement::QEraseButtonElement(QElementName name, std::string eleParam, QCellShape shape)
    : QEraseElement(name, std::move(eleParam), shape) {
    int presses = 0;
    if (TryParseInt(_param, presses)) {
        SetCommonValue(CommonIntKey::LEVEL, presses);
    } else {
        SetCommonValue(CommonIntKey::LEVEL, 5);
        _param = "5";
    }
}

// Needs the button's own coordinate set first; a cell that is neither invalid nor connected leaves
// _lastCo unchanged.
void QEraseButtonElement::Init(int buttonIndex, QCoordinate lastCoFun) {
    _buttonIndex = buttonIndex;
    if (lastCoFun == QCoordinate::invalid || coordinate().IsConnect(lastCoFun)) _lastCo = lastCoFun;
}
