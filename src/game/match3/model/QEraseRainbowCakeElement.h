#pragma once

#include "game/match3/model/QEraseElement.h"

// A cake of several colours, kept as ColorMask bits in the COLOR working value; while that is 0 the
// parameter stands for it. Only hits of a colour it still has reach it.
class QEraseRainbowCakeElement : public QEraseElement {
public:
    QEraseRainbowCakeElement(QElementName name, std::string eleParam, QCellShape shape)
        : QEraseElement(name, std::move(eleParam), shape) {}

    bool CanHandleMsgExt(std::string_view msg, int color) const override;
};
