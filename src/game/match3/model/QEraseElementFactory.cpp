/*
 * Chooses the class of a new board element from its name and hands back a shared pointer to the
 * base type. The switch in Create picks the element class, and the Make template builds it from
 * the same three values: name, parameter text and shape. Names with no case of their own become a
 * plain QEraseElement. Nothing is kept between calls and no board is touched, so the caller still
 * has to place the element.
 */
#include "game/match3/model/QEraseElementFactory.h"

#include "game/match3/model/QEraseAppleBoxElement.h"
#include "game/match3/model/QEraseBearElement.h"
#include "game/match3/model/QEraseButtonElement.h"
#include "game/match3/model/QEraseCakeElement.h"
#include "game/match3/model/QEraseColorBottleElement.h"
#include "game/match3/model/QEraseColorBoxElement.h"
#include "game/match3/model/QEraseColorWoodElement.h"
#include "game/match3/model/QEraseEnergyBombElement.h"
#include "game/match3/model/QEraseFoamElement.h"
#include "game/match3/model/QEraseGadflyElement.h"
#include "game/match3/model/QEraseGemOrGemMineElement.h"
#include "game/match3/model/QEraseJewelryBoxElement.h"
#include "game/match3/model/QEraseMouseHoleElement.h"
#include "game/match3/model/QEraseNormalElement.h"
#include "game/match3/model/QErasePuddingElement.h"
#include "game/match3/model/QEraseRainbowCakeElement.h"
#include "game/match3/model/QEraseSafeBoxElement.h"
#include "game/match3/model/QEraseShellElement.h"

namespace {
// Kind must derive from QEraseElement and take a name, a string and a shape in its constructor, or
// the case that names it does not compile.
template <typename Kind>
std::shared_ptr<QEraseElement> Make(QElementName name, std::string&& param, QCellShape shape) {
    // A named rvalue reference counts as an lvalue, so without this second move the text would be
    // copied.
    return std::make_shared<Kind>(name, std::move(param), shape);
}
}  // namespace

std::shared_ptr<QEraseElement> QEraseElementFactory::Create(QElementName name, std::string eleParam, QCellShape shape) {
    using N = QElementName;
    // Stages of one thing share a class and keep their own name: JEWELRY_BOX1 and JEWELRY_BOX2
    // both give a QEraseJewelryBoxElement, which tells them apart by name().
    switch (name) {
        case N::NORMAL_SPECIAL_A:
        case N::NORMAL_SPECIAL_D: return Make<QEraseNormalElement>(name, std::move(eleParam), shape);
        case N::ENERGYBOMB_A:
        case N::ENERGYBOMB_B:
        case N::ENERGYBOMB_C:
        case N::ENERGYBOMB_D:
        case N::ENERGYBOMB_E:
        case N::ENERGYBOMB_F: return Make<QEraseEnergyBombElement>(name, std::move(eleParam), shape);
        case N::FOAM: return Make<QEraseFoamElement>(name, std::move(eleParam), shape);
        case N::COLOR_WOOD1:
        case N::COLOR_WOOD2:
        case N::COLOR_WOOD3: return Make<QEraseColorWoodElement>(name, std::move(eleParam), shape);
        case N::CAKE: return Make<QEraseCakeElement>(name, std::move(eleParam), shape);
        case N::APPLE_BOX: return Make<QEraseAppleBoxElement>(name, std::move(eleParam), shape);
        case N::RAINBOW_CAKE: return Make<QEraseRainbowCakeElement>(name, std::move(eleParam), shape);
        case N::JEWELRY_BOX1:
        case N::JEWELRY_BOX2: return Make<QEraseJewelryBoxElement>(name, std::move(eleParam), shape);
        case N::SHELL1:
        case N::SHELL2:
        case N::SHELL3: return Make<QEraseShellElement>(name, std::move(eleParam), shape);
        case N::COLOR_BOX: return Make<QEraseColorBoxElement>(name, std::move(eleParam), shape);
        case N::MOUSE_HOLE: return Make<QEraseMouseHoleElement>(name, std::move(eleParam), shape);
        case N::GADFLY_1:
        case N::GADFLY_4: return Make<QEraseGadflyElement>(name, std::move(eleParam), shape);
        case N::BEAR: return Make<QEraseBearElement>(name, std::move(eleParam), shape);
        case N::PUDDING: return Make<QErasePuddingElement>(name, std::move(eleParam), shape);
        case N::COLOR_BOTTLE: return Make<QEraseColorBottleElement>(name, std::move(eleParam), shape);
        case N::SAFE_BOX: return Make<QEraseSafeBoxElement>(name, std::move(eleParam), shape);
        case N::GEM:
        case N::GEM_MINE1:
        case N::GEM_MINE2:
        case N::GEM_MINE3: return Make<QEraseGemOrGemMineElement>(name, std::move(eleParam), shape);
        case N::BUTTON: return Make<QEraseButtonElement>(name, std::move(eleParam), shape);
        // NORMAL_A and the other names without a case land here; a new element class is not made
        // until its names get a case above.
        default: return std::make_shared<QEraseElement>(name, std::move(eleParam), shape);
    }
}
