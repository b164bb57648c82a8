/*
 * Runs the tutorial: game events become triggers, a trigger picks a step among the loaded groups,
 * and the end of that step leads to the one that follows. Listen and ListenLevel turn events into
 * calls, LoadIntros fills _introGroups from templates, TriggerOneIntroStep starts a step, and
 * FinishOneIntroStep ends it and looks for the next. The step being shown is held in
 * QIntroHelper::currentStep, which turns new triggers away while it is set. Steps that must wait
 * for a dialog or an unlock animation sit in _introsWaitingExecute until ReleaseWaiting. A
 * tutorial to be repeated after a lost level waits in _tempFinishedIntro for the level's outcome.
 */
#include "game/home/intro/QIntroLogic.h"

#include <fmt/format.h>

#include "base/Log.h"
#include "base/Text.h"
#include "engine/scene/ComponentClass.h"
#include "engine/scene/GameObject.h"
#include "game/config/QTableManager.h"
#include "game/core/events/QGameEventComponent.h"
#include "game/core/events/catalogue/BoardInputEvents.h"
#include "game/core/events/catalogue/BoardProgressEvents.h"
#include "game/core/events/catalogue/DebugPanelEvents.h"
#include "game/core/events/catalogue/DialogEvents.h"
#include "game/core/events/catalogue/HomeEvents.h"
#include "game/core/events/catalogue/LevelEndEvents.h"
#include "game/core/events/catalogue/LevelStartEvents.h"
#include "game/core/events/catalogue/LoginEvents.h"
#include "game/core/events/catalogue/PlayerRecordEvents.h"
#include "game/core/events/catalogue/TutorialEvents.h"
#include "game/core/timers/BehaviourExt.h"
#include "game/gametools/GameRulesContext.h"
#include "game/gametools/QGameTools.h"
#include "game/home/intro/QIntroBase.h"
#include "game/home/intro/QIntroHelper.h"
#include "game/levelflow/QEraseManager.h"
#include "game/levelflow/QEraseMapController.h"
#include "game/match3/model/QEraseMapExtraData.h"
#include "game/match3/model/QEraseRuntimeData.h"
#include "game/playerdata/QAccountManager.h"
#include "game/playerdata/QUserData.h"
#include "game/playerdata/records/QIntroData.h"
#include "game/playerdata/records/QM3UserData.h"
#include "game/ui/resources/QNewResourceManager.h"

namespace {

// Sent after a step is finished, skipped or dropped at the level's end, so that the board takes
// input again; OnOperationEnd sends 0 to hold it back.
constexpr std::uint32_t kAllActions = 15;
// A step's delay must be above this to go through a timer; a delay of 0 shows the step within the
// same call.
constexpr float kNoDelay = 0.01f;

// Null when there is no player. IsFinished then answers false and RecordIntro does nothing, so
// callers need no test of their own.
QIntroData* IntroRecord() {
    QUserData* player = gamerules::Player();
    return player ? &player->introData() : nullptr;
}

bool IsFinished(IntroName name) {
    QIntroData* record = IntroRecord();
    return record && record->IsIntroFinished(name);
}

void RecordIntro(IntroName name) {
    if (QIntroData* record = IntroRecord()) record->FinishIntro(name);
}

// The static is built on first use, so the source can be set before other code here has run.
QIntroLogic::TemplateSource& TemplateSourceSlot() {
    static QIntroLogic::TemplateSource source;
    return source;
}

// A source that has been set replaces the resource manager completely: its result is returned even
// when it is null. Without a source, a missing resource manager gives null.
engine::GameObject* PlaceTemplate(const std::string& path, engine::GameObject* parent) {
    if (const auto& source = TemplateSourceSlot()) return source(path, parent);
    QNewResourceManager* resources = QNewResourceManager::Instance();
    return resources ? resources->LoadFromResource(path, true, parent) : nullptr;
}

// Follows manager, controller and play, and gives null at the first one missing. The result points
// at the controller's own shared pointer and is not a copy, so use it at once and do not store it.
const std::shared_ptr<QEraseRuntimeData>* CurrentPlay() {
    QMatch3::QEraseManager* manager = QMatch3::QEraseManager::Existing();
    QMatch3::QEraseMapController* controller = manager ? manager->eraseController() : nullptr;
    return controller && controller->eraseRuntime() ? &controller->eraseRuntime() : nullptr;
}

}  // namespace

// Listeners -------------------------------------------------------------------------------------

void QIntroLogic::registerEvents() {
    Listen();
    ListenLevel();
    // Loads what the player has not finished as known now; the handlers for loaded and cleared
    // player data call it again.
    LoadIntros();
}

void QIntroLogic::Listen() {
    // The handlers hold a Ref instead of a bare this and test it first, so that an event arriving
    // after the component is gone does nothing.
    engine::Ref<QIntroLogic> self(this);
    QGameEventComponent& events = GetEventComp();
    // An opening dialog takes two events. DialogPush picks and prepares a step, which then waits;
    // DialogPushFinish with the same dialog name shows it.
    events.Listen<QUIEvents::DialogPush>([self](QUIEvents::DialogPush* event) {
        if (self && event) self->TriggerOneIntroStep(QIntroTrigger::PushDialog(event->dialogName), false);
    });
    events.Listen<QUIEvents::DialogPushFinish>([self](QUIEvents::DialogPushFinish* event) {
        if (self && event)
            self->ReleaseWaiting(QIntroTrigger::PushDialog(event->dialogName), event->dialogName, false);
    });
    events.Listen<GameEvents::ShowHomeDone>([self](GameEvents::ShowHomeDone*) {
        if (self) self->TriggerOneIntroStep(QIntroTrigger::ToHome(), false);
    });
    events.Listen<GameEvents::EraseGameAreaChanged>([self](GameEvents::EraseGameAreaChanged* event) {
        if (!self || !event || !event->runtime) return;
        const QEraseRuntimeData& play = *event->runtime;
        const std::string file = play.extraMapData && play.extraMapData->levelFileName()
                                     ? *play.extraMapData->levelFileName()
                                     : "";
        // The parameter joins the level file and the sub-area: file "level12" with sub-area 1
        // gives "level12_1". Without a file name it is just "_1".
        self->TriggerOneIntroStep(
            QIntroTrigger::MapAreaChanged(fmt::format("{0}_{1}", file, play.goal.subAreaIndex())), false);
    });
    // Until BoosterUnlockAnimationDone removes this entry, a BoosterUnlock trigger whose step
    // names this booster puts the step on the waiting list instead of showing it over the
    // animation.
    events.Listen<GameEvents::PlayBoosterUnlockAnimation>(
        [self](GameEvents::PlayBoosterUnlockAnimation* event) {
            if (self && event) self->_playingUnlockDic[event->boosterId] = true;
        });
    events.Listen<GameEvents::BoosterUnlockAnimationDone>(
        [self](GameEvents::BoosterUnlockAnimationDone* event) {
            if (!self || !event) return;
            // Removed before the release, so that a trigger raised while the waiting steps are
            // shown no longer finds the animation playing.
            self->_playingUnlockDic.erase(event->boosterId);
            self->ReleaseWaiting(QIntroTrigger::BoosterUnlock(event->boosterId), event->boosterId, true);
        });
    events.Listen<QUIEvents::DialogPopFinish>([self](QUIEvents::DialogPopFinish* event) {
        if (self && event)
            self->TriggerOneIntroStep(QIntroTrigger::PopDialogFinish(event->dialogName), false);
    });
    events.Listen<GameEvents::ForceTriggerIntro>([self](GameEvents::ForceTriggerIntro* event) {
        if (self && event) self->ForceStart(event->introName, event->callback);
    });
    events.Listen<GameEvents::EraseStartAnimationDone>([self](GameEvents::EraseStartAnimationDone* event) {
        if (self && event)
            self->TriggerOneIntroStep(QIntroTrigger::EraseStartAnimationDone(event->levelId), false);
    });
    events.Listen<GameEvents::BoosterUnlockIntro>([self](GameEvents::BoosterUnlockIntro* event) {
        if (self && event) self->TriggerOneIntroStep(QIntroTrigger::BoosterUnlock(event->boosterId), false);
    });
    events.Listen<GameEvents::IntroTargetClicked>([self](GameEvents::IntroTargetClicked* event) {
        if (!self || !event) return;
        QIntroBase* step = event->intro.Get();
        // A tap on the target ends the step only when the step agrees; otherwise it stays current
        // and waits for another tap.
        if (!step || !step->CanFinish()) return;
        self->DebugLog("IntroTargetClicked " + step->stepName);
        self->FinishOneIntroStep(*step);
    });
    events.Listen<GameEvents::FriendGetDialogClose>([self](GameEvents::FriendGetDialogClose* event) {
        if (self && event) self->TriggerOneIntroStep(QIntroTrigger::GetFriend(event->friendId), false);
    });
    events.Listen<GameEvents::UserProfilesMergeConflict>([self](GameEvents::UserProfilesMergeConflict*) {
        if (!self) return;
        // The step is dropped here: nothing is recorded and no following step is looked for.
        if (QIntroBase* step = QIntroHelper::currentStep.Get()) step->Finish(false);
        QIntroHelper::currentStep = nullptr;
    });
    events.Listen<GameEvents::PutPuzzle>([self](GameEvents::PutPuzzle*) {
        if (!self) return;
        QIntroBase* step = QIntroHelper::currentStep.Get();
        // Placing a piece ends a step of this one tutorial; a step of another tutorial ignores the
        // event.
        if (step && step->introName == IntroName::Intro_Collection) self->FinishOneIntroStep(*step);
    });
    events.Listen<GameEvents::SkipIntro>([self](GameEvents::SkipIntro*) {
        if (self) self->SkipCurrent();
    });
    events.Listen<GameEvents::DebugFinishIntro>([self](GameEvents::DebugFinishIntro*) {
        if (!self) return;
        if (QIntroData* record = IntroRecord()) record->DebugFinishAllIntro();
        // False, because the record has just been told to finish all tutorials and the prepared
        // one needs no entry of its own.
        self->SkipSteps(false);
    });
    events.Listen<GameEvents::DebugClearIntroData>([self](GameEvents::DebugClearIntroData*) {
        if (!self) return;
        if (QIntroData* record = IntroRecord()) record->DebugClearData();
        // Adds the tutorials that were left out as finished; groups already loaded stay as they
        // are.
        self->LoadIntros();
    });
    events.Listen<GameEvents::UserDataLoaded>([self](GameEvents::UserDataLoaded*) {
        if (!self) return;
        QAccountManager* accounts = QAccountManager::Existing();
        const bool keptDevice = accounts && accounts->lastTimeMergeResult == RecordMergeResult::UseLocal;
        // A step outlives the loading of player data only if the last merge kept the device's
        // record. With another result, or without an account manager, it is closed unrecorded and
        // the board is opened again.
        if (!keptDevice && QIntroHelper::currentStep) {
            QIntroHelper::currentStep->Finish(false);
            QIntroHelper::currentStep = nullptr;
            QIntroBase::SendActionAllowed(kAllActions);
        }
        self->LoadIntros();
    });
    events.Listen<GameEvents::EraseGameSuccess>([self](GameEvents::EraseGameSuccess* event) {
        if (self && event) self->OnLevelSuccess(event->levelId);
    });
    events.Listen<GameEvents::EraseGameFail>([self](GameEvents::EraseGameFail*) {
        if (self) self->OnLevelFail();
    });
    events.Listen<GameEvents::ManualTriggerIntro>([self](GameEvents::ManualTriggerIntro* event) {
        // The parameter is the enum entry's name as text, so Intro_Collection is triggered by
        // "Intro_Collection".
        if (self && event)
            self->TriggerOneIntroStep(
                QIntroTrigger::ManualTrigger(std::string(base::EnumName(event->introName))), false);
    });
}

// The handlers that serve a running level.
void QIntroLogic::ListenLevel() {
    engine::Ref<QIntroLogic> self(this);
    QGameEventComponent& events = GetEventComp();
    // A swap, a double tap and a used booster all count as the step's operation and meet in
    // OnOperationEnd. The step itself is finished later, when GameMatchWaitForInput arrives.
    events.Listen<GameEvents::EraseSwapFinish>([self](GameEvents::EraseSwapFinish*) {
        if (self) self->OnOperationEnd();
    });
    events.Listen<GameEvents::DoubleTapFinish>([self](GameEvents::DoubleTapFinish*) {
        if (self) self->OnOperationEnd();
    });
    events.Listen<GameEvents::UseBoosterItemDone>([self](GameEvents::UseBoosterItemDone*) {
        if (self) self->OnOperationEnd();
    });
    events.Listen<GameEvents::GameMatchWaitForInput>([self](GameEvents::GameMatchWaitForInput*) {
        if (self) self->OnWaitForInput();
    });
    events.Listen<GameEvents::IsCoordsValidInFTE>([self](GameEvents::IsCoordsValidInFTE* event) {
        if (!self || !event) return;
        // One cell outside the step's areas refuses the whole list; an empty list is valid.
        bool valid = true;
        for (const QCoordinate& coord : event->coords) {
            if (!self->IsCoordValid(coord)) {
                valid = false;
                break;
            }
        }
        if (event->validCallback) event->validCallback(valid);
    });
    events.Listen<GameEvents::GetIntroLaterTriggered>([self](GameEvents::GetIntroLaterTriggered* event) {
        if (!self || !event) return;
        // The level's own tutorial is asked first, then that of the board booster unlocked at this
        // level. Only a step with clickable cells is accepted, and the callback gets an empty Ref
        // when there is none.
        QIntroBase* step =
            self->GetIntroLaterTriggered(QIntroTrigger::EraseStartAnimationDone(event->levelId), true, false);
        if (!step) {
            if (auto booster = QIntroHelper::GetIntroBoosterByLevel(event->levelId, false))
                step = self->GetIntroLaterTriggered(QIntroTrigger::BoosterUnlock(booster), true, false);
        }
        if (event->callback) event->callback(engine::Ref<QIntroBase>(step));
    });
    events.Listen<GameEvents::EraseStartGame>([self](GameEvents::EraseStartGame* event) {
        if (!self || !event) return;
        // An entry left from an earlier level would keep a booster step waiting for an animation
        // that is over.
        self->_playingUnlockDic.clear();
        // Lets IsIntroLevel know the level before the board has a play to ask.
        self->_startedLevel = event->levelId;
        auto booster = QIntroHelper::GetIntroBoosterByLevel(event->levelId, false);
        // The plane is never lent.
        if (booster && base::EqualsIgnoreCase(*booster, "booster_plane")) return;
        self->LendIntroBooster(booster);
    });
    // Lends the kind of booster that is placed before the level; EraseStartGame lends the kind
    // used on the board. The exception for the plane is not applied here.
    events.Listen<GameEvents::CheckBoosterCountForIntro>(
        [self](GameEvents::CheckBoosterCountForIntro* event) {
            if (self && event)
                self->LendIntroBooster(QIntroHelper::GetIntroBoosterByLevel(event->levelId, true));
        });
    events.Listen<GameEvents::StartDialogClose>([self](GameEvents::StartDialogClose*) {
        if (self) self->_playingUnlockDic.clear();
    });
    events.Listen<GameEvents::EraseEndGame>([self](GameEvents::EraseEndGame*) {
        if (!self) return;
        self->_playingUnlockDic.clear();
        // 0 stands for no started level, and IsIntroLevel then falls back to the player's own
        // level.
        self->_startedLevel = 0;
    });
    events.Listen<GameEvents::IsIntroLevel>([self](GameEvents::IsIntroLevel* event) {
        if (!self || !event) return;
        const bool answer = self->IsIntroLevel();
        if (event->callback) event->callback(answer);
    });
}

void QIntroLogic::DebugLog(const std::string& line) {
    GetEventComp().Send(GameEvents::DebugLog::Create(line));
}

// Loading ---------------------------------------------------------------------------------------

void QIntroLogic::LoadIntros() {
    // Can be called again at will: finished and already loaded tutorials are skipped, so no
    // template is placed twice. A template that could not be placed leaves no entry and is tried
    // again on the next call.
    for (const auto& entry : base::EnumEntries<IntroName>()) {
        if (IsFinished(entry.value) || _introGroups.count(entry.value)) continue;
        if (auto group = LoadOneIntro(entry.value)) _introGroups[entry.value] = std::move(group);
    }
}

std::shared_ptr<QIntroLogic::IntroGroup> QIntroLogic::LoadOneIntro(IntroName introName) {
    // One root, made when first needed, holds the copies of all templates.
    if (!introRoot) introRoot = engine::Ref<engine::GameObject>(&engine::GameObject::Create("IntroRoot"));
    engine::GameObject* copy =
        PlaceTemplate(std::string(kTemplateFolder) + std::string(base::EnumName(introName)), introRoot.Get());
    if (!copy) return nullptr;
    auto group = std::make_shared<IntroGroup>();
    group->name = introName;
    group->sceneObject = engine::Ref<engine::GameObject>(copy);
    const std::vector<QIntroBase*> steps = copy->GetComponentsInChildren<QIntroBase>(true);
    // The order in which the components are found is the tutorial's order. With three steps, index
    // 0 is first and index 2 last; a single step is both. A template without steps gives an empty
    // group, which is why the users of introArray test for that before taking its front.
    for (std::size_t i = 0; i < steps.size(); ++i) {
        steps[i]->introName = introName;
        steps[i]->isFirstStep = i == 0;
        steps[i]->isLastStep = i + 1 == steps.size();
        group->introArray.emplace_back(steps[i]);
    }
    return group;
}

void QIntroLogic::SetTemplateSourceForTests(TemplateSource source) {
    TemplateSourceSlot() = std::move(source);
}

// Steps -----------------------------------------------------------------------------------------

bool QIntroLogic::RecordUnstable() const {
    // Without an account manager the data counts as stable, so tutorials still run.
    QAccountManager* accounts = QAccountManager::Existing();
    return accounts && accounts->IsDataUnstable();
}

// Starts at most one step: the first, in group order and then step order, that accepts the
// trigger. Answers false and changes nothing when the player's data is unstable, a step is already
// current or none matches. True means a step was taken, even if it was only put on the waiting
// list. isForce lets finished tutorials take part.
bool QIntroLogic::TriggerOneIntroStep(const QIntroTrigger& trigger, bool isForce) {
    if (RecordUnstable() || QIntroHelper::currentStep) return false;
    QIntroBase* taken = nullptr;
    for (const auto& [name, group] : _introGroups) {
        if (!isForce && IsFinished(name)) continue;
        for (const engine::Ref<QIntroBase>& ref : group->introArray) {
            QIntroBase* step = ref.Get();
            if (step && step->CanExecute(trigger, false)) {
                taken = step;
                break;
            }
        }
        if (taken) break;
    }
    if (!taken) return false;
    // Preparing is not put off with the showing: a step that has to wait is prepared now and
    // executed later.
    taken->Prepare();
    QIntroHelper::prepareStep = engine::Ref<QIntroBase>(taken);
    if (trigger.type == QIntroTrigger::TriggerType::DialogPush) {
        // currentStep stays unset until the dialog has finished opening, so a waiting step does
        // not turn other triggers away.
        _introsWaitingExecute.emplace_back(taken);
    } else if (const auto playing = taken->triggerParam ? _playingUnlockDic.find(*taken->triggerParam)
                                                        : _playingUnlockDic.end();
               trigger.type == QIntroTrigger::TriggerType::BoosterUnlock &&
               playing != _playingUnlockDic.end() && playing->second) {
        // The unlock animation of this booster is still playing. A step without a triggerParam was
        // given end() above and cannot get here, so the parameter can be dereferenced below.
        _introsWaitingExecute.emplace_back(taken);
        GetEventComp().Send(GameEvents::TriggerBoosterUnlockIntro::Create(*taken->triggerParam));
    } else {
        // Set before ShowStep, so that no second step is triggered while this one waits out its
        // delay.
        QIntroHelper::currentStep = engine::Ref<QIntroBase>(taken);
        ShowStep(*taken, false);
    }
    // Sent for waiting steps too: it tells that a step was chosen, not that it is on screen.
    GetEventComp().Send(GameEvents::StartIntro::Create(taken->introName));
    return true;
}

// Executes the step at once or after its delay. The chained flag marks a step that follows another
// one; such a step is also announced with StartOneStepIntro.
void QIntroLogic::ShowStep(QIntroBase& step, bool chained) {
    engine::Ref<QIntroLogic> self(this);
    engine::Ref<QIntroBase> ref(&step);
    // This may run after a delay, so it holds Refs and gives up if the logic or the step has gone
    // in the meantime.
    auto show = [self, ref, chained] {
        if (!self || !ref) return;
        ref->Execute();
        if (chained) {
            self->DebugLog("TriggerNextIntroStep Intro Execute " + ref->stepName);
            self->GetEventComp().Send(GameEvents::StartOneStepIntro::Create(*ref));
        } else {
            self->DebugLog("Intro Execute " + ref->stepName);
        }
    };
    if (step.delayExecuteTime > kNoDelay) {
        BehaviourExt::Delay(this, step.delayExecuteTime, show);
    } else {
        show();
    }
}

// Shows the steps that waited for this dialog or booster. The parameter is compared without regard
// to letter case, and a step without one keeps waiting. With boosterFilter, param must be a
// booster id, since it is looked up in the player's data.
void QIntroLogic::ReleaseWaiting(const QIntroTrigger& trigger, const std::string& param, bool boosterFilter) {
    if (_introsWaitingExecute.empty()) return;
    if (boosterFilter) {
        // A booster in its unlimited period keeps its steps waiting.
        QUserData* player = gamerules::Player();
        if (player && player->m3UserData().IsBoosterUnlimited(param)) return;
    }
    // The matches are moved out before one is executed, so that a change Execute causes in the
    // waiting list cannot disturb the walk over it.
    std::vector<engine::Ref<QIntroBase>> taken;
    for (auto it = _introsWaitingExecute.begin(); it != _introsWaitingExecute.end();) {
        QIntroBase* step = it->Get();
        if (step && step->triggerParam && base::EqualsIgnoreCase(*step->triggerParam, param)) {
            taken.push_back(*it);
            it = _introsWaitingExecute.erase(it);
        } else {
            ++it;
        }
    }
    for (const engine::Ref<QIntroBase>& ref : taken) {
        QIntroBase* step = ref.Get();
        // The conditions may have changed during the wait, so they are tested again. A step
        // refused here has already left the list, and a later event will not retry it.
        if (!step || !step->CanExecute(trigger, false)) continue;
        QIntroHelper::currentStep = ref;
        step->Execute();
    }
}

// The same question as an unforced TriggerOneIntroStep, but nothing is prepared or started. While
// a step is current the answer is false for every trigger.
bool QIntroLogic::CouldTriggerOneIntroStep(const QIntroTrigger& trigger) const {
    if (RecordUnstable() || QIntroHelper::currentStep) return false;
    for (const auto& [name, group] : _introGroups) {
        if (IsFinished(name)) continue;
        for (const engine::Ref<QIntroBase>& ref : group->introArray) {
            if (QIntroBase* step = ref.Get(); step && step->CanExecute(trigger, false)) return true;
        }
    }
    return false;
}

// Ends a step in a fixed order: announce it, close it, open the board, record the tutorial if this
// was its end, then start the level or look for the next step.
void QIntroLogic::FinishOneIntroStep(QIntroBase& intro) {
    engine::Ref<QIntroBase> ref(&intro);
    DebugLog("FinishOneIntroStep " + intro.stepName);
    GetEventComp().Send(GameEvents::FinishOneStepIntro::Create(intro));
    // A listener of the event just sent may have destroyed the step, and intro would then refer to
    // a dead object.
    if (!ref) return;
    intro.Finish(false);
    // Cleared before the events and the search below; a trigger raised by a listener would
    // otherwise be refused.
    QIntroHelper::currentStep = nullptr;
    QIntroBase::SendActionAllowed(kAllActions);
    // forceRecord lets a step before the last one count as the tutorial's end; the steps after it
    // are still shown.
    if (intro.isLastStep || intro.forceRecord) {
        const IntroGroup* group = GetIntroGroup(intro);
        QIntroBase* first = group && !group->introArray.empty() ? group->introArray.front().Get() : nullptr;
        // The first step's flag speaks for the whole tutorial. With it set, the record waits for
        // OnLevelSuccess and a lost level forgets it. Without it, or when no group is found, the
        // tutorial is recorded at once.
        if (first && first->repeatWhenLevelFail) {
            _tempFinishedIntro = engine::Ref<QIntroBase>(first);
        } else {
            RecordIntro(intro.introName);
        }
        // Sent in both cases, so it does not prove that the tutorial is in the player's record
        // yet.
        GetEventComp().Send(GameEvents::EndIntroTemp::Create(intro.introName));
    }
    FinishOneStep(intro.stepName);
    // Starting the level takes the place of the search for a following step.
    if (intro.enterLevelWhenFinished) {
        StartCurrentLevel();
        return;
    }
    TriggerNextIntroStep(nullptr, QIntroTrigger::OneStepFinish(intro.stepName));
}

void QIntroLogic::StartCurrentLevel() {
    QUserData* player = gamerules::Player();
    if (!player) return;
    // The level started is the player's current one, whatever level the step itself names.
    const int levelId = player->GetLevel();
    auto row = QTableManager::Instance().GetLevelByID(levelId);
    if (!row) {
        base::Log::Error("Level " + std::to_string(levelId) + " has no row; the tutorial cannot start it");
        return;
    }
    std::vector<std::shared_ptr<const QEraseMapData>> pages;
    for (auto& page : QGameTools::LoadLevelMapDatas(levelId)) pages.push_back(std::move(page));
    GetEventComp().Send(
        GameEvents::ErasePlayLevel::Create(levelId, row->LevelFile(), std::move(pages), {}, false));
}

void QIntroLogic::TriggerNextIntroStep(QIntroBase*, const QIntroTrigger& trigger) {
    // Every match is shown, in finished tutorials too: a step after a forceRecord step still follows.
    std::vector<engine::Ref<QIntroBase>> matches;
    // Collects first and shows afterwards, so that Prepare and Execute run outside the walk over
    // the groups. Unlike TriggerOneIntroStep, this tests neither for unstable data nor for a
    // current step.
    for (const auto& [name, group] : _introGroups) {
        for (const engine::Ref<QIntroBase>& ref : group->introArray) {
            if (QIntroBase* step = ref.Get(); step && step->CanExecute(trigger, false))
                matches.push_back(ref);
        }
    }
    for (const engine::Ref<QIntroBase>& ref : matches) {
        QIntroBase* step = ref.Get();
        if (!step) continue;
        step->Prepare();
        // Each match takes over currentStep in turn: with two matches both are handed to ShowStep
        // and the second stays current.
        QIntroHelper::currentStep = ref;
        ShowStep(*step, true);
    }
}

// Null for a step whose tutorial is not in _introGroups. The group remains owned by the map.
const QIntroLogic::IntroGroup* QIntroLogic::GetIntroGroup(const QIntroBase& step) const {
    auto found = _introGroups.find(step.introName);
    return found == _introGroups.end() ? nullptr : found->second.get();
}

void QIntroLogic::FinishOneStep(const std::string& stepName) {
    // The value stays 1 however often the step ends, since IsIntroStepFinished asks only whether
    // the name is present. This list is kept apart from the player's record.
    if (!_finishedIntroStepDic.count(stepName)) _finishedIntroStepDic[stepName] = 1;
}

bool QIntroLogic::IsIntroStepFinished(const std::string& stepName) const {
    return _finishedIntroStepDic.count(stepName) > 0;
}

QIntroBase* QIntroLogic::TempFinishedIntro() const { return _tempFinishedIntro.Get(); }

// Level outcome, skip and forced start ----------------------------------------------------------

void QIntroLogic::OnLevelSuccess(int levelId) {
    // The waiting tutorial is recorded only if its first step belongs to the level just won. A
    // step of type EraseStartAnimationDone with parameter "12" is recorded on winning level 12 but
    // not 13; a BoosterUnlock step needs its parameter to be the booster unlocked at that level.
    if (QIntroBase* first = _tempFinishedIntro.Get()) {
        const std::string type = first->triggerType.value_or("");
        const std::string param = first->triggerParam.value_or("");
        if (base::EqualsIgnoreCase(type, "EraseStartAnimationDone")) {
            if (first->triggerParam && base::EqualsIgnoreCase(param, std::to_string(levelId)))
                RecordIntro(first->introName);
        } else if (base::EqualsIgnoreCase(type, "BoosterUnlock")) {
            auto booster = QIntroHelper::GetIntroBoosterByLevel(levelId, false);
            // The booster placed before the level is considered only when the level unlocks none
            // for the board.
            if (!booster) booster = QIntroHelper::GetIntroBoosterByLevel(levelId, true);
            if (booster && first->triggerParam && base::EqualsIgnoreCase(*booster, param))
                RecordIntro(first->introName);
        }
    }
    // The wait ends here whether or not the level matched; without a match nothing is recorded.
    _tempFinishedIntro = nullptr;
    if (QIntroHelper::currentStep) {
        base::Log::Error("EraseGameSuccess currentStep is not finished");
        DropCurrentAtLevelEnd();
    }
}

// A step still current when its level ends is forgotten, not finished; its overlay goes with it
// so that nothing of it stays over the level's end screens, and the board takes every action.
void QIntroLogic::DropCurrentAtLevelEnd() {
    if (QIntroBase* step = QIntroHelper::currentStep.Get()) step->Finish(false);
    QIntroHelper::currentStep = nullptr;
    QIntroBase::SendActionAllowed(kAllActions);
}

void QIntroLogic::OnLevelFail() {
    if (QIntroHelper::currentStep) {
        base::Log::Error("EraseGameFail currentStep is not finished");
        DropCurrentAtLevelEnd();
    }
    // Forgetting the tutorial without recording it is what lets it come again on the next try.
    _tempFinishedIntro = nullptr;
}

void QIntroLogic::SkipCurrent() {
    // Recorded first, because SkipSteps clears currentStep and with it the name to record.
    if (QIntroBase* step = QIntroHelper::currentStep.Get()) RecordIntro(step->introName);
    SkipSteps(true);
}

// Closes the current step or, when there is none, a step that was only prepared. recordPrepared
// decides whether the latter's tutorial is also recorded as finished.
void QIntroLogic::SkipSteps(bool recordPrepared) {
    if (QIntroBase* step = QIntroHelper::currentStep.Get()) {
        step->Finish(false);
        QIntroHelper::currentStep = nullptr;
        // The prepared step is often the current one; clearing both keeps the block below from
        // finishing it a second time.
        QIntroHelper::prepareStep = nullptr;
        QIntroBase::SendActionAllowed(kAllActions);
    }
    if (QIntroBase* prepared = QIntroHelper::prepareStep.Get()) {
        if (recordPrepared) RecordIntro(prepared->introName);
        prepared->Finish(false);
        QIntroHelper::prepareStep = nullptr;
    }
}

// Starts a tutorial at its first step without asking CanExecute, the player's record or the step's
// delay. The callback, if given, learns whether there was a step to start.
void QIntroLogic::ForceStart(IntroName introName, const std::function<void(bool)>& callback) {
    QIntroBase* step = nullptr;
    auto found = _introGroups.find(introName);
    // LoadIntros leaves finished tutorials out, so one that has no group is loaded on demand.
    std::shared_ptr<IntroGroup> group = found != _introGroups.end() ? found->second : LoadOneIntro(introName);
    if (group && !group->introArray.empty()) step = group->introArray.front().Get();
    if (step) {
        step->Prepare();
        QIntroHelper::currentStep = engine::Ref<QIntroBase>(step);
        step->Execute();
    }
    if (callback) callback(step != nullptr);
}

// The level's side ------------------------------------------------------------------------------

void QIntroLogic::OnOperationEnd() {
    QIntroBase* step = QIntroHelper::currentStep.Get();
    if (!step) return;
    // Holds the board until FinishOneIntroStep opens it again with kAllActions.
    if (step->blockAfterOperation) QIntroBase::SendActionAllowed(0);
    // Such a step is not closed by the operation, but waits for its tap.
    if (step->tapContinue) return;
    // currentStep is left set on purpose: OnWaitForInput still needs it to finish the step once
    // the board is ready again.
    if (step->HasClickableCells()) step->Finish(true);
}

void QIntroLogic::OnWaitForInput() {
    const std::shared_ptr<QEraseRuntimeData>* play = CurrentPlay();
    QIntroBase* step = QIntroHelper::currentStep.Get();
    // The board can also wait for input without the player having acted; isUserOperation keeps
    // such a wait from ending the step.
    if (!play || !(*play)->isUserOperation || !step || !step->HasClickableCells()) return;
    DebugLog("EraseWaitForInput");
    FinishOneIntroStep(*step);
}

bool QIntroLogic::IsCoordValid(QCoordinate coord) const {
    const QIntroBase* step = QIntroHelper::currentStep.Get();
    // Without a step, or with a step that sets no areas, every cell is allowed. A list that is
    // present but empty allows none.
    if (!step || !step->clickableCoords) return true;
    const float x = static_cast<float>(coord.x);
    const float y = static_cast<float>(coord.y);
    for (const IntroArea& area : *step->clickableCoords) {
        // Both ends belong to the area: x 2 with width 3 covers columns 2 to 4, as 2 + 3 - 1 = 4,
        // and width 1 is a single column. Rows work the same way with y and height.
        if (area.x <= x && x <= area.x + area.width - 1 && area.y <= y && y <= area.y + area.height - 1)
            return true;
    }
    return false;
}

bool QIntroLogic::IsIntroLevel() const {
    const std::shared_ptr<QEraseRuntimeData>* play = CurrentPlay();
    // A play in another mode is never a tutorial level, whatever its number.
    if (play && (*play)->gameMode != QGameMode::NORMAL) return false;
    // The start's triggers carry the level being played: asked about another level (a replay, a
    // designer's start), the answer would hold the start boosters back for a tutorial that never
    // comes. Without a play the player's current level is the one asked about.
    QUserData* player = gamerules::Player();
    const int level = play                ? (*play)->levelId
                      : _startedLevel > 0 ? _startedLevel
                      : player            ? player->GetLevel()
                                          : 0;
    // The booster's tutorial is asked about first, then the level's own. While a step is current
    // both answers are false.
    if (auto booster = QIntroHelper::GetIntroBoosterByLevel(level, false);
        booster && CouldTriggerOneIntroStep(QIntroTrigger::BoosterUnlock(booster)))
        return true;
    return CouldTriggerOneIntroStep(QIntroTrigger::EraseStartAnimationDone(level));
}

// Foretells the tutorial a trigger would start, without preparing it. A group is judged by its
// first step alone, while TriggerOneIntroStep tries every step. With onlyHaveCoords the result is
// the first step of that group with clickable cells, which may be a later one; a group without
// such a step is passed over.
QIntroBase* QIntroLogic::GetIntroLaterTriggered(const QIntroTrigger& trigger, bool onlyHaveCoords,
                                                bool ignorePrecondition) const {
    for (const auto& [name, group] : _introGroups) {
        if (IsFinished(name) || group->introArray.empty()) continue;
        QIntroBase* first = group->introArray.front().Get();
        if (!first || !first->CanExecute(trigger, ignorePrecondition)) continue;
        if (!onlyHaveCoords) return first;
        for (const engine::Ref<QIntroBase>& ref : group->introArray) {
            if (QIntroBase* step = ref.Get(); step && step->HasClickableCells()) return step;
        }
    }
    return nullptr;
}

// Gives the player one temporary booster for a coming tutorial if they have none of it. The step
// is looked up with its precondition ignored.
void QIntroLogic::LendIntroBooster(const std::optional<std::string>& booster) {
    QIntroBase* step = GetIntroLaterTriggered(QIntroTrigger::BoosterUnlock(booster), false, true);
    if (!step) return;
    QUserData* player = gamerules::Player();
    if (!player) return;
    // A step level of 0 or below fits every player. A step for level 12 lends only while the
    // player's own level is 12, so replaying level 12 later lends nothing.
    if (step->level > 0 && player->GetLevel() != step->level) return;
    if (!step->triggerParam || step->triggerParam->empty()) return;
    QM3UserData& m3 = player->m3UserData();
    // A count of 0 gets one booster; a count of 2 is left alone.
    if (m3.GetBoosterCount(*step->triggerParam, false) <= 0) m3.AddTempBooster(*step->triggerParam, 1);
}

POMVALE_COMPONENT(QIntroLogic, "QIntroLogic", QLogicBase)
