#pragma once

// Events of the dialog stack and the global overlay.

#include "base/EnumNames.h"
#include "engine/scene/Ref.h"
#include "game/core/events/QGameEventBase.h"

#include <glm/vec3.hpp>

#include <functional>
#include <memory>
#include <string>

// The base of every dialog.
class QGameDialogBase;

namespace QUIEvents {

// A dialog was put on the stack, before its open animation.
struct DialogPush : QGameEventBase<DialogPush> {
    std::string dialogName;
    engine::Ref<QGameDialogBase> dialog;

    static EventPtr<DialogPush> Create(std::string dialogName, engine::Ref<QGameDialogBase> dialog) {
        auto event = QGameEventBase::Create();
        event->dialogName = std::move(dialogName);
        event->dialog = std::move(dialog);
        return event;
    }
    using QGameEventBase::Create;
};

// A dialog finished its open animation.
struct DialogPushFinish : QGameEventBase<DialogPushFinish> {
    std::string dialogName;

    static EventPtr<DialogPushFinish> Create(std::string dialogName) {
        auto event = QGameEventBase::Create();
        event->dialogName = std::move(dialogName);
        return event;
    }
    using QGameEventBase::Create;
};

// A dialog was taken off the stack, before its close animation.
struct DialogPop : QGameEventBase<DialogPop> {
    std::string dialogName;
    engine::Ref<QGameDialogBase> dialog;

    static EventPtr<DialogPop> Create(std::string dialogName, engine::Ref<QGameDialogBase> dialog) {
        auto event = QGameEventBase::Create();
        event->dialogName = std::move(dialogName);
        event->dialog = std::move(dialog);
        return event;
    }
    using QGameEventBase::Create;
};

// A dialog finished its close animation.
struct DialogPopFinish : QGameEventBase<DialogPopFinish> {
    std::string dialogName;

    static EventPtr<DialogPopFinish> Create(std::string dialogName) {
        auto event = QGameEventBase::Create();
        event->dialogName = std::move(dialogName);
        return event;
    }
    using QGameEventBase::Create;
};

// Clear the dialog stack.
struct ClearDialog : QGameEventBase<ClearDialog> {};

}  // namespace QUIEvents

namespace engine {
class GameObject;
// What a pointer or drag did on a view, as engine input reports it.
struct PointerEventData;
}  // namespace engine

namespace GameEvents {

// Show a short tip on the global overlay.
struct PromptShowTip : QGameEventBase<PromptShowTip> {
    std::string text;

    static EventPtr<PromptShowTip> Create(std::string text) {
        auto event = QGameEventBase::Create();
        event->text = std::move(text);
        return event;
    }
    using QGameEventBase::Create;
};

// Queue an image prompt with a text; the image overlay calls callback with the text.
struct PromptShowImage : QGameEventBase<PromptShowImage> {
    std::string text;
    std::function<void(const std::string&)> callback;

    static EventPtr<PromptShowImage> Create(std::string text,
                                            std::function<void(const std::string&)> callback) {
        auto event = QGameEventBase::Create();
        event->text = std::move(text);
        event->callback = std::move(callback);
        return event;
    }
    using QGameEventBase::Create;
};

// Hide the tip of the global overlay.
struct CloseTip : QGameEventBase<CloseTip> {};

// The information bubble of an item at a position (contrary: flipped).
struct ShowItemInfo : QGameEventBase<ShowItemInfo> {
    int itemId{};
    glm::vec3 position{};
    bool contrary{};
};

// A full-screen fade between scenes. Once the screen is covered the overlay calls fadeIn with an action
// that goes on: then startFadeOut, the fade-out, and fadeOut.
struct LoadingFade : QGameEventBase<LoadingFade> {
    POMVALE_NESTED_ENUM(LoadingType, int, EnterGame = 0, QuitGame = 1, ChangeBg = 2, GreedyCave = 3,
                        SaveLily = 4)

    LoadingType loadingType{};
    std::function<void(std::function<void()>)> fadeIn;
    std::function<void()> startFadeOut;
    std::function<void()> fadeOut;

    // Without a start of the fade-out: the overlay calls only fadeIn and fadeOut.
    static EventPtr<LoadingFade> Create(LoadingType loadingType,
                                        std::function<void(std::function<void()>)> fadeIn,
                                        std::function<void()> fadeOut) {
        return Create(loadingType, std::move(fadeIn), nullptr, std::move(fadeOut));
    }
    static EventPtr<LoadingFade> Create(LoadingType loadingType,
                                        std::function<void(std::function<void()>)> fadeIn,
                                        std::function<void()> startFadeOut, std::function<void()> fadeOut) {
        auto event = QGameEventBase::Create();
        event->loadingType = loadingType;
        event->fadeIn = std::move(fadeIn);
        event->startFadeOut = std::move(startFadeOut);
        event->fadeOut = std::move(fadeOut);
        return event;
    }
    using QGameEventBase::Create;
};

// Pointer or drag input on a view, forwarded with its scene object and the pointer data.
struct ViewPointerEvent : QGameEventBase<ViewPointerEvent> {
    // The name hides QGameEvent::EventType() inside this class; the bus reaches it through the base.
    POMVALE_NESTED_ENUM(EventType, int, PointerDown = 0, PointerUp = 1, PointerClick = 2, BeginDrag = 3,
                        Drag = 4)

    EventType eventType{};
    engine::Ref<engine::GameObject> trigger;
    const engine::PointerEventData* data{};  // the input's own record, valid while the event is delivered

    static EventPtr<ViewPointerEvent> Create(EventType tp, const engine::PointerEventData* data,
                                             engine::Ref<engine::GameObject> tg) {
        auto event = QGameEventBase::Create();
        event->eventType = tp;
        event->data = data;
        event->trigger = std::move(tg);
        return event;
    }
    using QGameEventBase::Create;
};

}  // namespace GameEvents
