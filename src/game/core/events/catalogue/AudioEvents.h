#pragma once

// Events of sounds and music.

#include "game/core/events/QGameEventBase.h"
#include "game/core/types/ButtonSound.h"
#include "game/core/types/PreloadType.h"

#include <functional>
#include <string>

namespace GameEvents {

// Play a sound by its resource name in the "audio" table.
struct PlayAudio : QGameEventBase<PlayAudio> {
    std::string audioName;

    static EventPtr<PlayAudio> Create(std::string audioName) {
        auto event = QGameEventBase::Create();
        event->audioName = std::move(audioName);
        return event;
    }
    // The resource of the sound's "audio" row, or "ui_button" when there is no such row (None, Invalid).
    static EventPtr<PlayAudio> Create(::ButtonSound soundType);
    using QGameEventBase::Create;
};

// Play the lobby music, or the level music.
struct PlayMusic : QGameEventBase<PlayMusic> {
    bool isLobby{};

    static EventPtr<PlayMusic> Create(bool isLobby) {
        auto event = QGameEventBase::Create();
        event->isLobby = isLobby;
        return event;
    }
    using QGameEventBase::Create;
};

// Stop the music.
struct PauseMusic : QGameEventBase<PauseMusic> {};

// Preload the sounds of a group, then call callback.
struct PreLoadSound : QGameEventBase<PreLoadSound> {
    ::PreloadType playType{};
    std::function<void()> callback;

    static EventPtr<PreLoadSound> Create(::PreloadType loadType, std::function<void()> callback) {
        auto event = QGameEventBase::Create();
        event->playType = loadType;
        event->callback = std::move(callback);
        return event;
    }
    using QGameEventBase::Create;
};

// Unload the sounds of a group.
struct UnloadSound : QGameEventBase<UnloadSound> {
    ::PreloadType playType{};

    static EventPtr<UnloadSound> Create(::PreloadType playType) {
        auto event = QGameEventBase::Create();
        event->playType = playType;
        return event;
    }
    using QGameEventBase::Create;
};

}  // namespace GameEvents
