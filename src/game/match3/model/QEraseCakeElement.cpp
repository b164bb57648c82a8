/*
 * Stores the slice count as LEVEL; an empty or unreadable parameter becomes 6 in both LEVEL and
 * _param.
 */
#include "game/match3/model/QEraseCakeElement.h"

QEraseCakeElement::QEraseCakeElement(QElementName name, std::string eleParam, QCellShape shape)
    : QEraseElement(name, std::move(eleParam), shape) {
    int slices = 0;
    if (!_param.empty() && TryParseInt(_param, slices)) {
        SetCommonValue(CommonIntKey::LEVEL, slices);
    } else {
        SetCommonValue(CommonIntKey::LEVEL, 6);
        _param = "6";
    }
}
