// TODO(feature): stand-ins for the message factory's jar, flowerpot, button and colour-box messages
// and for the area picks that the obstacle reactions and their board steps call, which come with
// their own work. Each is a weak definition that gives way to the real one once that is linked in;
// until then no jar, pot or button reaches a cell, an emptied colour box's wave reaches nothing,
// a generator finds no free cell, no foam grows and no jewelry box is found. Remove this file once
// both have landed.

#include "game/match3/rules/QMapPickUtil.h"
#include "game/match3/rules/QPatternHelper.h"

#define POMVALE_STAND_IN __attribute__((weak))

POMVALE_STAND_IN QEraseMsgList QPatternHelper::ColorEraseFullScreen(const Coordinates&, QCoordinate,
                                                                    std::uint32_t) {
    return {};
}

POMVALE_STAND_IN QEraseMsgPtr QPatternHelper::TriggerOtherButtons(const QEraseMap&, const QEraseElement&) {
    return nullptr;
}

POMVALE_STAND_IN QEraseMsgPtr QPatternHelper::EraseSpreadSandJar(const QEraseMap&, QCoordinate, Coordinates&,
                                                                 std::uint32_t) {
    return nullptr;
}

POMVALE_STAND_IN QEraseMsgPtr QPatternHelper::EraseHoneyJar(const QEraseMap&, QCoordinate, std::uint32_t) {
    return nullptr;
}

POMVALE_STAND_IN QEraseMsgPtr QPatternHelper::EraseFlowerPot(const QEraseMap&, QCoordinate, std::uint32_t) {
    return nullptr;
}

POMVALE_STAND_IN QMapPickUtil::Coordinates QMapPickUtil::FullScreen(const QEraseMap&) { return {}; }

POMVALE_STAND_IN QCoordinate QMapPickUtil::CollectionGen(const QEraseMap&, QCoordinate, const Coordinates&) {
    return QCoordinate::invalid;
}

POMVALE_STAND_IN QCoordinate QMapPickUtil::GiftBoxDrop(const QEraseMap&, QCoordinate, const Coordinates&) {
    return QCoordinate::invalid;
}

POMVALE_STAND_IN QMapPickUtil::Coordinates QMapPickUtil::GenBubble(const QEraseMap&) { return {}; }

POMVALE_STAND_IN QMapPickUtil::Coordinates QMapPickUtil::GetFoamList(const QEraseMap&) { return {}; }

POMVALE_STAND_IN QCoordinate QMapPickUtil::GenFoam(const QEraseMap&, const Coordinates&) {
    return QCoordinate::invalid;
}

POMVALE_STAND_IN QMapPickUtil::JewelryBoxes QMapPickUtil::GetJewelryBoxs(const QEraseMap&) { return {}; }
