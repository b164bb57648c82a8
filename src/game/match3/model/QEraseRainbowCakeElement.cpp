/*
 * Lets a hit through when it is colourless or its colour's bit is set in the mask.
 */
#include "game/match3/model/QEraseRainbowCakeElement.h"

bool QEraseRainbowCakeElement::CanHandleMsgExt(std::string_view, int color) const {
    if (color == 0) return true;
    int mask = GetCommonValue(CommonIntKey::COLOR);
    if (mask == 0) TryParseInt(_param, mask);
    if (color < 0 || color > 6) return false;
    return (mask & (1 << color)) != 0;
}
