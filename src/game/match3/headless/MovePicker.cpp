/*
 * Turns a one-cell hint into a tap without a destination, any other into a swap.
 */
#include "game/match3/headless/MovePicker.h"

HeadlessMove MovePicker::FromHint(const HintMove& hint) {
    if (hint.cos.size() == 1)
        return HeadlessMove{HeadlessMove::Kind::Tap, hint.cos.front(), QCoordinate::invalid};
    return HeadlessMove{HeadlessMove::Kind::Swap, hint.from, hint.to};
}
