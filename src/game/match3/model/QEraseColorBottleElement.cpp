/*
 * Builds an element of five slots in which a colourless hit empties the leftmost slot still
 * filled.
 */
#include "game/match3/model/QEraseColorBottleElement.h"

#include <array>

namespace {
constexpr std::array<std::size_t, 5> kAnyColourOrder{0, 1, 2, 3, 4};
}  // namespace

QEraseColorBottleElement::QEraseColorBottleElement(QElementName name, std::string eleParam, QCellShape shape)
    : QEraseColorSlotsElement(name, std::move(eleParam), shape, 5, kAnyColourOrder) {}
