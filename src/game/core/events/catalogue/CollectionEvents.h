#pragma once

// Events of the collection of avatars, backgrounds and jigsaw pieces.

#include "game/core/events/QGameEventBase.h"
#include "game/core/types/PuzzleType.h"

namespace GameEvents {

// An avatar was obtained; by completing its jigsaw the menu buttons get a badge.
struct ObtainAvatar : QGameEventBase<ObtainAvatar> {
    int avatarId{};
    bool isCompletePuzzle{};

    static EventPtr<ObtainAvatar> Create(int avatarId, bool isCompletePuzzle) {
        auto event = QGameEventBase::Create();
        event->avatarId = avatarId;
        event->isCompletePuzzle = isCompletePuzzle;
        return event;
    }
    using QGameEventBase::Create;
};

// A background was obtained.
struct ObtainBackground : QGameEventBase<ObtainBackground> {
    int backgroundId{};

    static EventPtr<ObtainBackground> Create(int backgroundId) {
        auto event = QGameEventBase::Create();
        event->backgroundId = backgroundId;
        return event;
    }
    using QGameEventBase::Create;
};

// A jigsaw piece was obtained.
struct ObtainPuzzle : QGameEventBase<ObtainPuzzle> {
    ::PuzzleType puzzleType{};

    static EventPtr<ObtainPuzzle> Create(::PuzzleType puzzleType) {
        auto event = QGameEventBase::Create();
        event->puzzleType = puzzleType;
        return event;
    }
    using QGameEventBase::Create;
};

// A jigsaw changed (the avatar or background id it completes).
struct UpdatePuzzle : QGameEventBase<UpdatePuzzle> {
    ::PuzzleType puzzleType{};
    int puzzleOfId{};

    static EventPtr<UpdatePuzzle> Create(::PuzzleType puzzleType, int puzzleOfId) {
        auto event = QGameEventBase::Create();
        event->puzzleType = puzzleType;
        event->puzzleOfId = puzzleOfId;
        return event;
    }
    using QGameEventBase::Create;
};

// The paid preview of a jigsaw was confirmed.
struct PreViewPuzzle : QGameEventBase<PreViewPuzzle> {};

}  // namespace GameEvents
