#pragma once

#include "engine/gui/EventHandlers.h"
#include "engine/scene/Component.h"
#include "engine/scene/ComponentClass.h"

// On the dim mask: a tap on the blank area around the top dialog, which some pop-ups close on.
class QBlankMaskTap : public engine::Component, public engine::PointerClickHandler {
public:
    static void Describe(engine::ClassBuilder<QBlankMaskTap>&) {}
    void OnPointerClick(engine::PointerEventData& data) override;
};
