#pragma once

// Events of start-up and the application flow.

#include "game/core/events/QGameEventBase.h"
#include "game/core/types/LeaveApplicationReason.h"

namespace GameEvents {

// The player-record start-up task ran; the new-player funnel would record "start_loading".
struct StartLoading : QGameEventBase<StartLoading> {};

// The start-up queue has finished (sent one frame after its last task, together with IapInit).
struct LoadingFinish : QGameEventBase<LoadingFinish> {};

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

}  // namespace GameEvents
