#pragma once

#include "game/core/base/QLogicBase.h"

// Runs the mini garden event, a win streak: each level won in a row waters the current flower,
// a full flower grants its reward and the next flower begins, and a lost level dries it out
// (the level flow tells the record). It also offers the garden's opening pop-up.
class QEventMiniGardenLogic : public QLogicBase {
public:
    void registerEvents() override;

    // One won level's watering, with the flower's reward once it is full.
    void GotWater();

private:
    int EventId() const;
};
