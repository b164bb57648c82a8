#pragma once

#include <functional>

#include "engine/gui/Button.h"
#include "engine/gui/EventHandlers.h"
#include "engine/scene/ComponentClass.h"

// A button that can also be dragged: a drag that starts on it stays with it and does not scroll
// the list around it.
class QButtonWithDrager : public engine::Button,
                          public engine::BeginDragHandler,
                          public engine::DragHandler,
                          public engine::EndDragHandler {
public:
    using DragCallback = std::function<void(engine::PointerEventData&)>;

    static void Describe(engine::ClassBuilder<QButtonWithDrager>&) {}

    void OnBeginDrag(engine::PointerEventData& data) override {
        if (onBeginDrag) onBeginDrag(data);
    }
    void OnDrag(engine::PointerEventData& data) override {
        if (onDrag) onDrag(data);
    }
    void OnEndDrag(engine::PointerEventData& data) override {
        if (onEndDrag) onEndDrag(data);
    }

    DragCallback onBeginDrag;
    DragCallback onDrag;
    DragCallback onEndDrag;
};
