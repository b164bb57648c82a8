#pragma once

#include "game/match3/model/QEraseElement.h"

// A jewellery box: the closed stage JEWELRY_BOX2 takes no message at all.
class QEraseJewelryBoxElement : public QEraseElement {
public:
    QEraseJewelryBoxElement(QElementName name, std::string eleParam, QCellShape shape)
        : QEraseElement(name, std::move(eleParam), shape) {}

    bool CanHandleMsgExt(std::string_view, int) const override { return name() != QElementName::JEWELRY_BOX2; }
};
