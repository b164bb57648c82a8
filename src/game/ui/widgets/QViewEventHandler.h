#pragma once

#include "engine/gui/EventHandlers.h"
#include "engine/scene/ComponentClass.h"
#include "game/core/base/QComponentBase.h"
#include "game/core/events/catalogue/DialogEvents.h"

// Forwards the pointer and drag input over its element to the game as view pointer events, with
// its own object as the trigger (the jigsaw's pieces, the map's areas).
class QViewEventHandler : public QComponentBase,
                          public engine::PointerDownHandler,
                          public engine::PointerUpHandler,
                          public engine::PointerClickHandler,
                          public engine::BeginDragHandler,
                          public engine::DragHandler {
public:
    static void Describe(engine::ClassBuilder<QViewEventHandler>&) {}

    void OnPointerDown(engine::PointerEventData& data) override { Forward(Kind::PointerDown, data); }
    void OnPointerUp(engine::PointerEventData& data) override { Forward(Kind::PointerUp, data); }
    void OnPointerClick(engine::PointerEventData& data) override { Forward(Kind::PointerClick, data); }
    void OnBeginDrag(engine::PointerEventData& data) override { Forward(Kind::BeginDrag, data); }
    void OnDrag(engine::PointerEventData& data) override { Forward(Kind::Drag, data); }

private:
    using Kind = GameEvents::ViewPointerEvent::EventType;
    void Forward(Kind kind, engine::PointerEventData& data);
};
