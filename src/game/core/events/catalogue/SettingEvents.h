#pragma once

// Observable values of the device settings; their owner is the settings of the player data.

#include "game/core/events/QGameEventBase.h"

#include <string>

namespace QSettingEvents {

// The current language code.
struct CurrentLanguage : QGameEventBase<CurrentLanguage> {
    std::string lang;

    static EventPtr<CurrentLanguage> Create(std::string lang) {
        auto event = QGameEventBase::Create();
        event->lang = std::move(lang);
        return event;
    }
    using QGameEventBase::Create;
};

// Whether music plays.
struct MusicEnabled : QGameEventBase<MusicEnabled> {
    bool enabled{};

    static EventPtr<MusicEnabled> Create(bool enabled) {
        auto event = QGameEventBase::Create();
        event->enabled = enabled;
        return event;
    }
    using QGameEventBase::Create;
};

// Whether sound effects play.
struct SoundEnabled : QGameEventBase<SoundEnabled> {
    bool enabled{};

    static EventPtr<SoundEnabled> Create(bool enabled) {
        auto event = QGameEventBase::Create();
        event->enabled = enabled;
        return event;
    }
    using QGameEventBase::Create;
};

// Whether the device vibrates.
struct VibrationsEnabled : QGameEventBase<VibrationsEnabled> {
    bool enabled{};

    static EventPtr<VibrationsEnabled> Create(bool enabled) {
        auto event = QGameEventBase::Create();
        event->enabled = enabled;
        return event;
    }
    using QGameEventBase::Create;
};

// Whether local notifications are planned.
struct NotificationEnabled : QGameEventBase<NotificationEnabled> {
    bool enabled{};

    static EventPtr<NotificationEnabled> Create(bool enabled) {
        auto event = QGameEventBase::Create();
        event->enabled = enabled;
        return event;
    }
    using QGameEventBase::Create;
};

// High quality: the app-flow logic runs at 60 frames a second when on and 30 when off.
struct HighQualityEnabled : QGameEventBase<HighQualityEnabled> {
    bool enabled{};

    static EventPtr<HighQualityEnabled> Create(bool enabled) {
        auto event = QGameEventBase::Create();
        event->enabled = enabled;
        return event;
    }
    using QGameEventBase::Create;
};

}  // namespace QSettingEvents
