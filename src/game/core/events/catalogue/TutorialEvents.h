#pragma once

// Events of the tutorial.

#include <concepts>
#include <functional>
#include <string>
#include <vector>

#include "engine/scene/Ref.h"
#include "game/core/events/QGameEventBase.h"
#include "game/core/types/IntroName.h"
#include "game/core/types/QCoordinate.h"

// One step of a tutorial.
class QIntroBase;

namespace GameEvents {

// A tutorial started.
struct StartIntro : QGameEventBase<StartIntro> {
    ::IntroName introName{};

    static EventPtr<StartIntro> Create(::IntroName introName) {
        auto event = QGameEventBase::Create();
        event->introName = introName;
        return event;
    }
    using QGameEventBase::Create;
};

// A tutorial was recorded as finished in the player record.
struct EndIntro : QGameEventBase<EndIntro> {
    ::IntroName introName{};

    static EventPtr<EndIntro> Create(::IntroName introName) {
        auto event = QGameEventBase::Create();
        event->introName = introName;
        return event;
    }
    using QGameEventBase::Create;
};

// The last step of a tutorial finished.
struct EndIntroTemp : QGameEventBase<EndIntroTemp> {
    ::IntroName introName{};

    static EventPtr<EndIntroTemp> Create(::IntroName introName) {
        auto event = QGameEventBase::Create();
        event->introName = introName;
        return event;
    }
    using QGameEventBase::Create;
};

// A tutorial step started.
struct StartOneStepIntro : QGameEventBase<StartOneStepIntro> {
    ::IntroName introName{};
    std::string step;

    // From a tutorial step (a QIntroBase): its tutorial and its step name.
    template <typename Step>
    requires requires(const Step& step) {
        { step.introName } -> std::convertible_to<::IntroName>;
        { step.stepName } -> std::convertible_to<std::string>;
    }
    static EventPtr<StartOneStepIntro> Create(const Step& intro) {
        auto event = QGameEventBase::Create();
        event->introName = intro.introName;
        event->step = intro.stepName;
        return event;
    }
    using QGameEventBase::Create;
};

// A tutorial step finished.
struct FinishOneStepIntro : QGameEventBase<FinishOneStepIntro> {
    ::IntroName introName{};
    std::string step;

    // From a tutorial step (a QIntroBase): its tutorial and its step name.
    template <typename Step>
    requires requires(const Step& step) {
        { step.introName } -> std::convertible_to<::IntroName>;
        { step.stepName } -> std::convertible_to<std::string>;
    }
    static EventPtr<FinishOneStepIntro> Create(const Step& intro) {
        auto event = QGameEventBase::Create();
        event->introName = intro.introName;
        event->step = intro.stepName;
        return event;
    }
    using QGameEventBase::Create;
};

// Run the first step of a tutorial whatever its trigger; the tutorial answers through callback.
struct ForceTriggerIntro : QGameEventBase<ForceTriggerIntro> {
    ::IntroName introName{};
    std::function<void(bool)> callback;

    static EventPtr<ForceTriggerIntro> Create(::IntroName introName, std::function<void(bool)> callback) {
        auto event = QGameEventBase::Create();
        event->introName = introName;
        event->callback = std::move(callback);
        return event;
    }
    using QGameEventBase::Create;
};

// Fire the manual trigger of a tutorial.
struct ManualTriggerIntro : QGameEventBase<ManualTriggerIntro> {
    ::IntroName introName{};

    static EventPtr<ManualTriggerIntro> Create(::IntroName introName) {
        auto event = QGameEventBase::Create();
        event->introName = introName;
        return event;
    }
    using QGameEventBase::Create;
};

// The player skipped the tutorial.
struct SkipIntro : QGameEventBase<SkipIntro> {};

// A target bound to the running step was clicked, or a tap-to-continue step's overlay was tapped;
// the tutorial decides whether the step ends.
struct IntroTargetClicked : QGameEventBase<IntroTargetClicked> {
    engine::Ref<QIntroBase> intro;

    static EventPtr<IntroTargetClicked> Create(engine::Ref<QIntroBase> intro) {
        auto event = QGameEventBase::Create();
        event->intro = std::move(intro);
        return event;
    }
    using QGameEventBase::Create;
};

// Asks whether a tutorial step runs at this level start; the tutorial calls callback.
struct IsIntroLevel : QGameEventBase<IsIntroLevel> {
    std::function<void(bool)> callback;

    static EventPtr<IsIntroLevel> Create(std::function<void(bool)> callback) {
        auto event = QGameEventBase::Create();
        event->callback = std::move(callback);
        return event;
    }
    using QGameEventBase::Create;
};

// Asks which tutorial step runs at the start of a level or at a booster unlock; the tutorial calls
// callback with the step, or null.
struct GetIntroLaterTriggered : QGameEventBase<GetIntroLaterTriggered> {
    int levelId{};
    std::function<void(engine::Ref<QIntroBase>)> callback;

    static EventPtr<GetIntroLaterTriggered> Create(int levelId,
                                                   std::function<void(engine::Ref<QIntroBase>)> callback) {
        auto event = QGameEventBase::Create();
        event->levelId = levelId;
        event->callback = std::move(callback);
        return event;
    }
    using QGameEventBase::Create;
};

// Asks whether the player may act on these cells in the current tutorial step.
struct IsCoordsValidInFTE : QGameEventBase<IsCoordsValidInFTE> {
    std::vector<::QCoordinate> coords;
    std::function<void(bool)> validCallback;

    static EventPtr<IsCoordsValidInFTE> Create(std::vector<::QCoordinate> coords,
                                               std::function<void(bool)> validCallback) {
        auto event = QGameEventBase::Create();
        event->coords = std::move(coords);
        event->validCallback = std::move(validCallback);
        return event;
    }
    using QGameEventBase::Create;
};

// Tutorial trigger: a friend dialog closed.
struct FriendGetDialogClose : QGameEventBase<FriendGetDialogClose> {
    int friendId{};

    static EventPtr<FriendGetDialogClose> Create(int friendId) {
        auto event = QGameEventBase::Create();
        event->friendId = friendId;
        return event;
    }
    using QGameEventBase::Create;
};

// Fire the booster-unlock trigger of a booster.
struct BoosterUnlockIntro : QGameEventBase<BoosterUnlockIntro> {
    std::string boosterId;

    static EventPtr<BoosterUnlockIntro> Create(std::string boosterId) {
        auto event = QGameEventBase::Create();
        event->boosterId = std::move(boosterId);
        return event;
    }
    using QGameEventBase::Create;
};

// A level start dialog opened; a booster-unlock step may lend one booster.
struct CheckBoosterCountForIntro : QGameEventBase<CheckBoosterCountForIntro> {
    int levelId{};

    static EventPtr<CheckBoosterCountForIntro> Create(int levelId) {
        auto event = QGameEventBase::Create();
        event->levelId = levelId;
        return event;
    }
    using QGameEventBase::Create;
};

// A booster button starts its unlock animation.
struct PlayBoosterUnlockAnimation : QGameEventBase<PlayBoosterUnlockAnimation> {
    std::string boosterId;

    static EventPtr<PlayBoosterUnlockAnimation> Create(std::string boosterName) {
        auto event = QGameEventBase::Create();
        event->boosterId = std::move(boosterName);
        return event;
    }
    using QGameEventBase::Create;
};

// A booster button finished its unlock animation.
struct BoosterUnlockAnimationDone : QGameEventBase<BoosterUnlockAnimationDone> {
    std::string boosterId;

    static EventPtr<BoosterUnlockAnimationDone> Create(std::string boosterName) {
        auto event = QGameEventBase::Create();
        event->boosterId = std::move(boosterName);
        return event;
    }
    using QGameEventBase::Create;
};

// A booster-unlock step waits for that booster's unlock animation.
struct TriggerBoosterUnlockIntro : QGameEventBase<TriggerBoosterUnlockIntro> {
    std::string boosterId;

    static EventPtr<TriggerBoosterUnlockIntro> Create(std::string boosterId) {
        auto event = QGameEventBase::Create();
        event->boosterId = std::move(boosterId);
        return event;
    }
    using QGameEventBase::Create;
};

// A jigsaw piece was placed.
struct PutPuzzle : QGameEventBase<PutPuzzle> {};

// An improvement started.
struct StartImprove : QGameEventBase<StartImprove> {};

// An improvement succeeded.
struct ImproveSuccess : QGameEventBase<ImproveSuccess> {};

}  // namespace GameEvents
