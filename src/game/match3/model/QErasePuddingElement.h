#pragma once

#include "game/match3/model/QEraseElement.h"

// A pudding of up to six layers over a cell; it marks when a fruit lies beneath.
class QErasePuddingElement : public QEraseElement {
public:
    static constexpr int MaxLayerCount = 6;

    QErasePuddingElement(QElementName name, std::string eleParam, QCellShape shape);

    int level() const override { return GetCommonValue(CommonIntKey::LEVEL); }
    bool hasFruit() const { return _hasFruit; }
    void SetHasFruit(bool value) { _hasFruit = value; }

private:
    bool _hasFruit = false;
};
