#pragma once

// Events of the debug panel, screenshots and the level editor.

#include "game/core/events/QGameEventBase.h"
#include "game/core/types/UIINFO_MODE.h"

#include <string>

namespace GameEvents {

// Show or hide the debug panel (hidden while a screenshot is taken).
struct DebugEnable : QGameEventBase<DebugEnable> {
    bool enable{};

    static EventPtr<DebugEnable> Create(bool enable) {
        auto event = QGameEventBase::Create();
        event->enable = enable;
        return event;
    }
    using QGameEventBase::Create;
};

// Append one line to the debug panel's log.
struct DebugLog : QGameEventBase<DebugLog> {
    std::string log;

    static EventPtr<DebugLog> Create(std::string log) {
        auto event = QGameEventBase::Create();
        event->log = std::move(log);
        return event;
    }
    using QGameEventBase::Create;
};

// Sets one key/value line of the debug panel's table; many features publish read-outs with it.
struct DebugSetValue : QGameEventBase<DebugSetValue> {
    std::string key;
    std::string value;

    static EventPtr<DebugSetValue> Create(std::string key, std::string value) {
        auto event = QGameEventBase::Create();
        event->key = std::move(key);
        event->value = std::move(value);
        return event;
    }
    using QGameEventBase::Create;
};

// Add a command and its answer to the debug panel's table.
struct DebugAdminResponce : QGameEventBase<DebugAdminResponce> {
    std::string cmd;
    std::string resp;

    static EventPtr<DebugAdminResponce> Create(std::string cmd, std::string resp) {
        auto event = QGameEventBase::Create();
        event->cmd = std::move(cmd);
        event->resp = std::move(resp);
        return event;
    }
    using QGameEventBase::Create;
};

// Debug: clear the finished tutorials and load them again.
struct DebugClearIntroData : QGameEventBase<DebugClearIntroData> {};

// Debug or robot player: finish all tutorials.
struct DebugFinishIntro : QGameEventBase<DebugFinishIntro> {};

// Debug: complete a daily task.
struct DebugCompleteATask : QGameEventBase<DebugCompleteATask> {};

// Debug: set the privilege flag. Sent without an event object.
struct DebugIosPrivilege : QGameEventBase<DebugIosPrivilege> {};

// Debug: clear the local notifications and plan them again.
struct DebugNotification : QGameEventBase<DebugNotification> {};

// Debug: the device memory in MB that decides the quality tier.
struct DebugSetRAM : QGameEventBase<DebugSetRAM> {
    int ram{};

    static EventPtr<DebugSetRAM> Create(int ram) {
        auto event = QGameEventBase::Create();
        event->ram = ram;
        return event;
    }
    using QGameEventBase::Create;
};

// Debug: show the language button on the setting page. Sent without an event object.
struct DebugShowLanguageBtn : QGameEventBase<DebugShowLanguageBtn> {};

// Debug: play a story.
struct DebugTriggerStory : QGameEventBase<DebugTriggerStory> {
    int storyId{};

    static EventPtr<DebugTriggerStory> Create(int storyId) {
        auto event = QGameEventBase::Create();
        event->storyId = storyId;
        return event;
    }
    using QGameEventBase::Create;
};

// Debug: set up the background page again.
struct DebugUpdatePuzzle : QGameEventBase<DebugUpdatePuzzle> {};

// Screenshot tool: a capture follows.
struct SetUserForCapScreen : QGameEventBase<SetUserForCapScreen> {};

// Level editor: load a level file.
struct EditorLoadLevel : QGameEventBase<EditorLoadLevel> {
    std::string fileName;

    static EventPtr<EditorLoadLevel> Create(std::string fileName) {
        auto event = QGameEventBase::Create();
        event->fileName = std::move(fileName);
        return event;
    }
    using QGameEventBase::Create;
};

// Level editor: preload the game sounds.
struct EditoPreLoadSound : QGameEventBase<EditoPreLoadSound> {};

}  // namespace GameEvents

namespace DebugEvents {

// Developer read-out of the dialog stack: a dialog was pushed or popped.
struct DebugUIInfo : QGameEventBase<DebugUIInfo> {
    ::UIINFO_MODE uiInfoMode{};
    std::string name;

    static EventPtr<DebugUIInfo> Create(::UIINFO_MODE uiInfoMode, std::string name) {
        auto event = QGameEventBase::Create();
        event->uiInfoMode = uiInfoMode;
        event->name = std::move(name);
        return event;
    }
    using QGameEventBase::Create;
};

// The developer panel shifted the clock.
struct DebugNormalTimeUpdated : QGameEventBase<DebugNormalTimeUpdated> {};

}  // namespace DebugEvents
