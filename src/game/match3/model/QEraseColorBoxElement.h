#pragma once

#include "game/match3/model/QEraseColorSlotsElement.h"

// A box of eight colour slots; emptied, it clears the whole board.
class QEraseColorBoxElement : public QEraseColorSlotsElement {
public:
    QEraseColorBoxElement(QElementName name, std::string eleParam, QCellShape shape);
};
