/*
 * Reads the gem colour from the parameter text and lets a gem refuse colourless neighbour messages
 * and hits of another colour.
 */
#include "game/match3/model/QEraseGemOrGemMineElement.h"

QEraseGemOrGemMineElement::QEraseGemOrGemMineElement(QElementName name, std::string eleParam, QCellShape shape)
    : QEraseElement(name, std::move(eleParam), shape) {
    if (!_param.empty()) TryParseInt(_param, _gemColor);
}

bool QEraseGemOrGemMineElement::CanHandleMsgExt(std::string_view msg, int color) const {
    if (name() != QElementName::GEM) return true;
    if (color <= 0) return !IsNeighborNotify(msg);
    return color == _gemColor;
}
