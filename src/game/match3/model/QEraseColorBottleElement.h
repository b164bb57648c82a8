#pragma once

#include "game/match3/model/QEraseColorSlotsElement.h"

// A bottle of five colour slots.
class QEraseColorBottleElement : public QEraseColorSlotsElement {
public:
    QEraseColorBottleElement(QElementName name, std::string eleParam, QCellShape shape);
};
