#pragma once

#include "game/match3/model/QEraseElement.h"

// A cake eaten slice by slice: its parameter is the number of slices, 6 by default.
class QEraseCakeElement : public QEraseElement {
public:
    QEraseCakeElement(QElementName name, std::string eleParam, QCellShape shape);

    int level() const override { return GetCommonValue(CommonIntKey::LEVEL); }
};
