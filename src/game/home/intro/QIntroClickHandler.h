#pragma once

#include <string>
#include <vector>

#include "engine/gui/EventHandlers.h"
#include "engine/scene/ComponentClass.h"
#include "game/core/base/QComponentBase.h"

// Reports a click on a UI element that is not a button to the running tutorial step, when that
// step's name is in the list (exact comparison).
class QIntroClickHandler : public QComponentBase, public engine::PointerClickHandler {
public:
    static void Describe(engine::ClassBuilder<QIntroClickHandler>& c) {
        c.Field("bindIntroSteps", &QIntroClickHandler::bindIntroSteps);
    }

    void OnPointerClick(engine::PointerEventData& eventData) override;

    std::vector<std::string> bindIntroSteps;
};
