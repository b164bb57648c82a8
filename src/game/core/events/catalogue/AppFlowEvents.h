#pragma once

// Events of start-up and the application flow.

#include "base/EnumNames.h"
#include "game/core/events/QGameEventBase.h"
#include "game/core/types/LeaveApplicationReason.h"

#include <string>

namespace GameEvents {

// The player-record start-up task ran; the new-player funnel would record "start_loading".
struct StartLoading : QGameEventBase<StartLoading> {};

// The start-up queue has finished (sent one frame after its last task, together with IapInit).
struct LoadingFinish : QGameEventBase<LoadingFinish> {};

// Login has settled far enough to enter the game: level 1 or the home screen follows, and saving may begin.
struct GameStart : QGameEventBase<GameStart> {};

// Show the home screen and then run the pop-up queue of the reason; gemReward passes on the gems of a
// won master level.
struct GameToHome : QGameEventBase<GameToHome> {
    POMVALE_NESTED_ENUM(Reason, int, none = 0, game_start = 1, m3_fail = 2, m3_success = 3)

    Reason reason{};
    int gemReward{};

    static EventPtr<GameToHome> Create(Reason reason, int gemReward) {
        auto event = QGameEventBase::Create();
        event->reason = reason;
        event->gemReward = gemReward;
        return event;
    }
    using QGameEventBase::Create;
};

// The back key was pressed on the home screen: the app-flow logic asks whether to quit.
struct GameAskForQuit : QGameEventBase<GameAskForQuit> {};

// Quit the application, as the player confirmed.
struct GameQuit : QGameEventBase<GameQuit> {};

// Run the game-start pop-up queue again.
struct GameRestart : QGameEventBase<GameRestart> {};

// The player is about to leave for another app (rating page, contact mail, ad click).
struct LeaveApplication : QGameEventBase<LeaveApplication> {
    ::LeaveApplicationReason reason{};

    static EventPtr<LeaveApplication> Create(::LeaveApplicationReason reason) {
        auto event = QGameEventBase::Create();
        event->reason = reason;
        return event;
    }
    using QGameEventBase::Create;
};

// Internet reachability settled after three equal samples; disable is true when there is no network.
struct NetWorkState : QGameEventBase<NetWorkState> {
    bool disable{};

    static EventPtr<NetWorkState> Create(bool disable) {
        auto event = QGameEventBase::Create();
        event->disable = disable;
        return event;
    }
    using QGameEventBase::Create;
};

// The privilege flag became set; the super sale and the candy shop check their state again.
// Also sent without an event object.
struct IosPrivilegeGot : QGameEventBase<IosPrivilegeGot> {};

// Unlock every feature; the app-flow logic hears it and does nothing.
struct UnlockAllFeature : QGameEventBase<UnlockAllFeature> {};

// Another device has taken over the account; the app-flow logic says so in a message dialog.
struct ShowUserConflict : QGameEventBase<ShowUserConflict> {};

// Force an update from the store address.
struct GameForceUpdate : QGameEventBase<GameForceUpdate> {
    std::string url;

    static EventPtr<GameForceUpdate> Create(std::string url) {
        auto event = QGameEventBase::Create();
        event->url = std::move(url);
        return event;
    }
    using QGameEventBase::Create;
};

}  // namespace GameEvents
