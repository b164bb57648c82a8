#pragma once

// Events of challenge stages and the energy status of a play, which nothing sends.

#include "game/core/events/QGameEventBase.h"

namespace GameEvents {

// Give a challenge stage its move back.
struct EraseChallengeGiveMoveBack : QGameEventBase<EraseChallengeGiveMoveBack> {};

// Restart a challenge stage at a level.
struct EraseChallengeRestart : QGameEventBase<EraseChallengeRestart> {
    int stageId{};
    int levelIndex{};

    static EventPtr<EraseChallengeRestart> Create(int stageId, int levelIndex) {
        auto event = QGameEventBase::Create();
        event->stageId = stageId;
        event->levelIndex = levelIndex;
        return event;
    }
    using QGameEventBase::Create;
};

// Whether energy is unlimited for a play.
struct EraseGameEnergyStatus : QGameEventBase<EraseGameEnergyStatus> {
    bool isUnlimited{};

    static EventPtr<EraseGameEnergyStatus> Create(bool status) {
        auto event = QGameEventBase::Create();
        event->isUnlimited = status;
        return event;
    }
    using QGameEventBase::Create;
};

}  // namespace GameEvents
