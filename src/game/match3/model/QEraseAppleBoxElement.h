#pragma once

#include "game/match3/model/QEraseElement.h"

// A box of apples that gives one up per hit and takes every message group again. Its parameter is
// the number of apples, 4 by default.
class QEraseAppleBoxElement : public QEraseElement {
public:
    QEraseAppleBoxElement(QElementName name, std::string eleParam, QCellShape shape);

    int level() const override { return _appleCount; }
    int appleCount() const { return _appleCount; }
    void SetAppleCount(int count) {
        _appleCount = count;
        SetCommonValue(CommonIntKey::LEVEL, count);
    }

private:
    int _appleCount = 0;
};
