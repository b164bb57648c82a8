// TODO(feature): stand-ins for the message factory's effect areas and the special pieces' own
// reactions, which the swap combinations and the stabilisation steps call and which come with
// their own work. Each is a weak definition that gives way to the real one once that is linked
// in; until then every area reaches nothing, the look-ahead marks nothing and a special set off
// by a swap does nothing. Remove this file once both have landed.

#include "game/match3/rules/QEraseMsgResponse.h"
#include "game/match3/rules/QMsgUtil.h"
#include "game/match3/rules/QPatternHelper.h"

// Defines fallbacks that let the swap actions link and run with no area effects behind them.
// Functions that return a message give null and those that return a list give an empty one, so an
// action still writes its verdict, erases and animations, but gets no blast messages from here.
// The weak attribute lets an ordinary definition of the same signature win at link time without a
// duplicate-symbol error, so the functions can be replaced one at a time. Where a caller reads
// output parameters afterwards, the values left in them matter as much as the result.
#define POMVALE_STAND_IN __attribute__((weak))

// FireOneSpecial tests this result: null skips the special's handler, while the matches made by
// the swap stay in the response.
POMVALE_STAND_IN QEraseMsgPtr QPatternHelper::SwapPattern(const QEraseMap&, const QEraseElement&,
                                                          const QEraseElement&) {
    return nullptr;
}

POMVALE_STAND_IN bool QPatternHelper::HasJamsInElements(const QEraseMap&,
                                                        std::initializer_list<const QEraseElement*>) {
    return false;
}

POMVALE_STAND_IN QEraseMsgPtr QPatternHelper::SpadeItemNormalPattern(QCoordinate, std::uint32_t) {
    return nullptr;
}

POMVALE_STAND_IN QEraseMsgPtr QPatternHelper::EraseSquareSquare_SingleCell(const QEraseMap&, QCoordinate,
                                                                           std::uint32_t) {
    return nullptr;
}

POMVALE_STAND_IN QEraseMsgPtr QPatternHelper::SquareCombPattern(const Coordinates*, QCoordinate,
                                                                std::string_view, std::uint32_t) {
    return nullptr;
}

// Null switches jam off for the whole combination: One() turns it into an empty list, and the
// landing loops test the pointer before they add jam.
POMVALE_STAND_IN QEraseMsgPtr QPatternHelper::CreateJamArea(const QEraseMap&, QCoordinate, std::uint32_t,
                                                            const Coordinates&, bool,
                                                            std::span<const QCoordinate>) {
    return nullptr;
}

POMVALE_STAND_IN QEraseMsgList QPatternHelper::EraseH(const QEraseMap&, QCoordinate co, QCoordinate& left,
                                                      QCoordinate& right, bool, bool, bool, std::uint32_t) {
    // LineCross passes both ends on to its animation, so they must be set even when nothing is
    // reached. For a cell at (3,4) both become (3,4), a row of no length.
    left = right = co;
    return {};
}

POMVALE_STAND_IN QEraseMsgList QPatternHelper::EraseV(const QEraseMap&, QCoordinate co, QCoordinate& up,
                                                      QCoordinate& down, bool, bool, bool, std::uint32_t) {
    up = down = co;
    return {};
}

POMVALE_STAND_IN QEraseMsgList QPatternHelper::EraseSuperBomb(const QEraseMap&, QCoordinate,
                                                              const Coordinates&, bool) {
    return {};
}

// The area stays as it was passed, so SquareCombo goes on with just the two swapped cells that it
// adds itself.
POMVALE_STAND_IN QEraseMsgList QPatternHelper::EraseSquare(const QEraseMap&, const QEraseElement&,
                                                           Coordinates&, std::uint32_t) {
    return {};
}

POMVALE_STAND_IN QEraseMsgList QPatternHelper::Erase3x3(const QEraseMap&, const QEraseElement&, Coordinates&,
                                                        std::uint32_t) {
    return {};
}

POMVALE_STAND_IN QEraseMsgList QPatternHelper::EraseFullScreen(const Coordinates&, QCoordinate,
                                                               std::uint32_t) {
    return {};
}

POMVALE_STAND_IN QEraseMsgList QPatternHelper::CreateJamFullScreen(const Coordinates&, QCoordinate, bool) {
    return {};
}

POMVALE_STAND_IN QEraseMsgList QPatternHelper::EraseThreeLine(const QEraseMap&, QCoordinate, Coordinates&) {
    return {};
}

POMVALE_STAND_IN QEraseMsgList QPatternHelper::CreateJamThreeLine(const QEraseMap&, QCoordinate, bool) {
    return {};
}

// The output parameters are left alone, so ColorTurn goes on with its own starting values: no
// targets, both finish times 0 and colour 1.
POMVALE_STAND_IN QEraseMsgList QPatternHelper::MagicTurnSpecial(std::string_view, const QEraseMap&,
                                                                const QEraseElement&, const QEraseElement&,
                                                                bool, Coordinates&, Ticks&, Ticks&,
                                                                std::uint32_t&, std::uint32_t&, int&) {
    return {};
}

POMVALE_STAND_IN void QPatternHelper::PreEraseElement(QEraseElement& e, QEraseFlow&, QEraseMsgResponse&,
                                                      const QEraseMsgList&) {
    // PreEraseGuard marks only the other piece itself and relies on this call to mark the moved
    // one.
    e.SetCommonValue(QEraseElement::CommonIntKey::IS_TRIGGERED, 1);
}

// The signature has to fit QMsgUtil::QMsgAction, because LineH passes this function's address to
// FireOneSpecial.
POMVALE_STAND_IN void QMsgUtil::Line_H(const QEraseElementPtr&, const QEraseMsg&, QEraseFlow&,
                                       QEraseMsgResponse&) {}

POMVALE_STAND_IN void QMsgUtil::Line_V(const QEraseElementPtr&, const QEraseMsg&, QEraseFlow&,
                                       QEraseMsgResponse&) {}

POMVALE_STAND_IN void QMsgUtil::Bomb(const QEraseElementPtr&, const QEraseMsg&, QEraseFlow&,
                                     QEraseMsgResponse&) {}

POMVALE_STAND_IN void QMsgUtil::Square_Erase(const QEraseElementPtr&, const QEraseMsg&, QEraseFlow&,
                                             QEraseMsgResponse&) {}
