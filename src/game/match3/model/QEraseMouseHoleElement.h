#pragma once

#include "game/match3/model/QEraseElement.h"

// A hole a mouse comes out of; it takes hits only while a mouse sits in it.
class QEraseMouseHoleElement : public QEraseElement {
public:
    POMVALE_NESTED_ENUM(HoleState, std::int32_t, MOUSE = 0, EMPTY = 1, WAIT = 2)

    QEraseMouseHoleElement(QElementName name, std::string eleParam, QCellShape shape)
        : QEraseElement(name, std::move(eleParam), shape),
          _holeState(_param == "1" ? HoleState::MOUSE : HoleState::EMPTY) {}

    HoleState holeState() const { return _holeState; }
    void SetHoleState(HoleState state) { _holeState = state; }
    bool CanHandleMsgExt(std::string_view, int) const override {
        return _holeState != HoleState::EMPTY && _holeState != HoleState::WAIT;
    }

private:
    HoleState _holeState;
};
