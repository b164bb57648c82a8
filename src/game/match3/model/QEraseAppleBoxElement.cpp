/*
 * Falls back to four apples when the parameter is no integer, rewriting _param so that both agree.
 */
#include "game/match3/model/QEraseAppleBoxElement.h"

QEraseAppleBoxElement::QEraseAppleBoxElement(QElementName name, std::string eleParam, QCellShape shape)
    : QEraseElement(name, std::move(eleParam), shape) {
    int apples = 0;
    if (!TryParseInt(_param, apples)) {
        apples = 4;
        _param = "4";
    }
    SetAppleCount(apples);
}
