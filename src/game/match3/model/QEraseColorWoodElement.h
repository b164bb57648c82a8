#pragma once

#include "game/match3/model/QEraseElement.h"

// Wood of one colour: only colourless hits and hits of its own colour reach it. Its parameter is
// the colour number.
class QEraseColorWoodElement : public QEraseElement {
public:
    QEraseColorWoodElement(QElementName name, std::string eleParam, QCellShape shape);

    int woodColor() const { return _woodColor; }
    bool CanHandleMsgExt(std::string_view msg, int color) const override;

private:
    int _woodColor = 0;
};
