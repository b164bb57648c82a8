#pragma once

#include "game/match3/model/QEraseElement.h"

// A gadfly with hit points, starting from its row's level.
class QEraseGadflyElement : public QEraseElement {
public:
    QEraseGadflyElement(QElementName name, std::string eleParam, QCellShape shape)
        : QEraseElement(name, std::move(eleParam), shape), _hpCount(cfg().Level()) {}

    int hpCount() const { return _hpCount; }
    void SetHpCount(int value) { _hpCount = value; }

private:
    int _hpCount;
};
