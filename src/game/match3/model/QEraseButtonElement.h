#pragma once

#include "game/match3/model/QEraseElement.h"

// One button of a chain: pressing it sets off the next; it remembers the previous button's cell
// when that is a side neighbour. Its parameter is the number of presses, 5 by default.
class QEraseButtonElement : public QEraseElement {
public:
    QEraseButtonElement(QElementName name, std::string eleParam, QCellShape shape);

    int level() const override { return GetCommonValue(CommonIntKey::LEVEL); }
    int buttonIndex() const { return _buttonIndex; }
    QCoordinate lastCo() const { return _lastCo; }
    // The board build links each button of a chain to the previous button's cell.
    void Init(int buttonIndex, QCoordinate lastCoFun);

private:
    int _buttonIndex = 0;
    QCoordinate _lastCo = QCoordinate::invalid;
};
