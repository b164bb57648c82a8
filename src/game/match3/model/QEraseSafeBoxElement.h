#pragma once

#include "game/match3/model/QEraseElement.h"

// A safe opened layer by layer; its parameter is the number of layers, 5 by default.
class QEraseSafeBoxElement : public QEraseElement {
public:
    QEraseSafeBoxElement(QElementName name, std::string eleParam, QCellShape shape);

    int level() const override { return _layerCount; }
    int layerCount() const { return _layerCount; }
    void EraseOneLayer() {
        --_layerCount;
        SetCommonValue(CommonIntKey::LEVEL, _layerCount);
    }

private:
    int _layerCount = 0;
};
