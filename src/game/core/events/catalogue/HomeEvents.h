#pragma once

// Events of the home screen and its pages.

#include "game/core/events/QGameEventBase.h"
#include "game/core/types/MainDialogMenu.h"

#include <glm/vec3.hpp>

#include <string>

namespace GameEvents {

// The home screen was entered, at game start and after a level.
struct ShowHomeDone : QGameEventBase<ShowHomeDone> {};

// Switch the home screen to a page; immediately skips the scroll animation.
struct SelectMainDialogMenu : QGameEventBase<SelectMainDialogMenu> {
    ::MainDialogMenu menu{};
    bool immediately{};

    static EventPtr<SelectMainDialogMenu> Create(::MainDialogMenu menu) {
        auto event = QGameEventBase::Create();
        event->menu = menu;
        event->immediately = false;
        return event;
    }

    static EventPtr<SelectMainDialogMenu> Create(::MainDialogMenu menu, bool immediately) {
        auto event = QGameEventBase::Create();
        event->menu = menu;
        event->immediately = immediately;
        return event;
    }
    using QGameEventBase::Create;
};

// The selected home page changed; the menu items update their look.
struct UpdateMainDialogMenuState : QGameEventBase<UpdateMainDialogMenuState> {
    ::MainDialogMenu menu{};

    static EventPtr<UpdateMainDialogMenuState> Create(::MainDialogMenu menu) {
        auto event = QGameEventBase::Create();
        event->menu = menu;
        return event;
    }
    using QGameEventBase::Create;
};

// A home page became visible.
struct OnMainChildDialogShown : QGameEventBase<OnMainChildDialogShown> {
    ::MainDialogMenu menu{};

    static EventPtr<OnMainChildDialogShown> Create(::MainDialogMenu menu) {
        auto event = QGameEventBase::Create();
        event->menu = menu;
        return event;
    }
    using QGameEventBase::Create;
};

// A home page opened, and whether an ad may pop.
struct HomeDialogOpen : QGameEventBase<HomeDialogOpen> {
    std::string pageName;
    bool popAdAtHome{};

    static EventPtr<HomeDialogOpen> Create(std::string pageName, bool popAdAtHome) {
        auto event = QGameEventBase::Create();
        event->pageName = std::move(pageName);
        event->popAdAtHome = popAdAtHome;
        return event;
    }
    using QGameEventBase::Create;
};

// The chosen home background changed.
struct ChangeBackground : QGameEventBase<ChangeBackground> {
    int newBackgroundId{};
    int oldBackgroundId{};

    static EventPtr<ChangeBackground> Create(int newBackgroundId, int oldBackgroundId) {
        auto event = QGameEventBase::Create();
        event->newBackgroundId = newBackgroundId;
        event->oldBackgroundId = oldBackgroundId;
        return event;
    }
    using QGameEventBase::Create;
};

// The chest of a background was tapped; the collection page shows the reward bubble.
struct ClickBackgroundChest : QGameEventBase<ClickBackgroundChest> {
    int backgroundId{};
    glm::vec3 chestPos{};

    static EventPtr<ClickBackgroundChest> Create(int backgroundId, glm::vec3 chestPos) {
        auto event = QGameEventBase::Create();
        event->backgroundId = backgroundId;
        event->chestPos = chestPos;
        return event;
    }
    using QGameEventBase::Create;
};

// The player name was changed. Sent without an event object.
struct ChangeName : QGameEventBase<ChangeName> {};

// Put the home screen's panels back where the template laid them out.
struct MainDialogMenuInitPos : QGameEventBase<MainDialogMenuInitPos> {};

// The last dialog over the home screen closed: the home screen plays its appear animation.
struct MainDialogPlayAppear : QGameEventBase<MainDialogPlayAppear> {};

// A first dialog opens over the home screen: the home screen plays its disappear animation.
struct MainDialogPlayDisappear : QGameEventBase<MainDialogPlayDisappear> {};

}  // namespace GameEvents
