/*
 * Reads the layer count from the parameter, falls back to 5, and publishes it as the element's
 * LEVEL.
 */
#include "game/match3/model/QEraseSafeBoxElement.h"

QEraseSafeBoxElement::QEraseSafeBoxElement(QElementName name, std::string eleParam, QCellShape shape)
    : QEraseElement(name, std::move(eleParam), shape) {
    if (!TryParseInt(_param, _layerCount)) {
        _layerCount = 5;
        _param = "5";
    }
    SetCommonValue(CommonIntKey::LEVEL, _layerCount);
}
