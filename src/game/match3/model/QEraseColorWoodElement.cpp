#include "game/match3/model/QEraseColorWoodElement.h"

QEraseColorWoodElement::QEraseColorWoodElement(QElementName name, std::string eleParam, QCellShape shape)
    : QEraseElement(name, std::move(eleParam), shape) {
    // Level data always gives the colour; an unusable parameter leaves a wood no colour reaches.
    TryParseInt(_param, _woodColor);
}

bool QEraseColorWoodElement::CanHandleMsgExt(std::string_view msg, int color) const {
    if (color <= 0) return !IsNeighborNotify(msg);
    return color == _woodColor;
}
