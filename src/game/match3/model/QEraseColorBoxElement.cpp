#include "game/match3/model/QEraseColorBoxElement.h"

#include <array>

namespace {
// A colourless hit empties the slots in this order: every other slot first.
constexpr std::array<std::size_t, 8> kAnyColourOrder{0, 2, 4, 6, 1, 3, 5, 7};
}  // namespace

QEraseColorBoxElement::QEraseColorBoxElement(QElementName name, std::string eleParam, QCellShape shape)
    : QEraseColorSlotsElement(name, std::move(eleParam), shape, 8, kAnyColourOrder) {}
