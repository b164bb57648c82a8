#pragma once

// Events of the story.

#include "game/core/events/QGameEventBase.h"

#include <functional>
#include <memory>

// What starts a story: its kind and parameter.
class QStoryTrigger;

namespace GameEvents {

// A story started.
struct StartStory : QGameEventBase<StartStory> {
    int storyId{};

    static EventPtr<StartStory> Create(int storyId) {
        auto event = QGameEventBase::Create();
        event->storyId = storyId;
        return event;
    }
    using QGameEventBase::Create;
};

// A story finished.
struct EndStory : QGameEventBase<EndStory> {
    int storyId{};

    static EventPtr<EndStory> Create(int storyId) {
        auto event = QGameEventBase::Create();
        event->storyId = storyId;
        return event;
    }
    using QGameEventBase::Create;
};

// The player skipped the story.
struct SkipStory : QGameEventBase<SkipStory> {
    int mainStoryId{};

    static EventPtr<SkipStory> Create(int mainStoryId) {
        auto event = QGameEventBase::Create();
        event->mainStoryId = mainStoryId;
        return event;
    }
    using QGameEventBase::Create;
};

// The story dialog asks for the next step.
struct TryNextStory : QGameEventBase<TryNextStory> {
    int mainId{};
    int thisStepId{};

    static EventPtr<TryNextStory> Create(int mainStoryId, int thisStoryId) {
        auto event = QGameEventBase::Create();
        event->mainId = mainStoryId;
        event->thisStepId = thisStoryId;
        return event;
    }
    using QGameEventBase::Create;
};

// Start the first unfinished story of a trigger after delay seconds; callback(found) answers at once
// and storyFinishCallback runs when that story ends.
struct TryTriggerStory : QGameEventBase<TryTriggerStory> {
    std::shared_ptr<const QStoryTrigger> trigger;
    std::function<void(bool)> callback;
    std::function<void()> storyFinishCallback;
    float delay{};

    static EventPtr<TryTriggerStory> Create(std::shared_ptr<const QStoryTrigger> trigger,
                                            std::function<void(bool)> callback, float delay,
                                            std::function<void()> storyFinishCallback) {
        auto event = QGameEventBase::Create();
        event->trigger = std::move(trigger);
        event->callback = std::move(callback);
        event->delay = delay;
        event->storyFinishCallback = std::move(storyFinishCallback);
        return event;
    }
    using QGameEventBase::Create;
};

}  // namespace GameEvents
