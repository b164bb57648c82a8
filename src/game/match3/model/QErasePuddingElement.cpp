/*
 * Sets the pudding's starting layer count from its parameter; one that does not parse becomes the
 * full count, in the parameter too.
 */
#include "game/match3/model/QErasePuddingElement.h"

QErasePuddingElement::QErasePuddingElement(QElementName name, std::string eleParam, QCellShape shape)
    : QEraseElement(name, std::move(eleParam), shape) {
    int layers = 0;
    if (TryParseInt(_param, layers)) {
        SetCommonValue(CommonIntKey::LEVEL, layers);
    } else {
        _param = std::to_string(MaxLayerCount);
        SetCommonValue(CommonIntKey::LEVEL, MaxLayerCount);
    }
}
