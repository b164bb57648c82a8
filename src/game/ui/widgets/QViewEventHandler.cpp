/*
 * Wraps each input in a view pointer event, with a pointer to the engine's event data, and sends
 * it through GetEventComp.
 */
#include "game/ui/widgets/QViewEventHandler.h"

#include "game/core/events/QGameEventComponent.h"

void QViewEventHandler::Forward(Kind kind, engine::PointerEventData& data) {
    GetEventComp().Send(
        GameEvents::ViewPointerEvent::Create(kind, &data, engine::Ref<engine::GameObject>(&Owner())));
}

POMVALE_COMPONENT(QViewEventHandler, "QViewEventHandler", QComponentBase)
