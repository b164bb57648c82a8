/*
 * Turns app-level events into screen changes and follow-up events. registerEvents ties each event
 * to a handler and starts a one-second timer that watches the local day and the network; a second
 * timer, for the game day, starts with the first valid time state. A game start leads either to
 * the first level or to a GameToHome event, whose handler pushes the home dialog and, once that is
 * open, sends the PopCondition that sets off the pop-up queue. Day checks go through the player
 * record, which may be absent, so the handlers cope with a null one.
 */
#include "game/home/QGameLogic.h"

#include <fmt/format.h>

#include "base/Log.h"
#include "engine/input/Input.h"
#include "engine/scene/ComponentClass.h"
#include "engine/scene/SceneManager.h"
#include "game/core/events/QGameEventComponent.h"
#include "game/core/events/catalogue/AnalyticsEvents.h"
#include "game/core/events/catalogue/AppFlowEvents.h"
#include "game/core/events/catalogue/AudioEvents.h"
#include "game/core/events/catalogue/CollectionEvents.h"
#include "game/core/events/catalogue/DebugPanelEvents.h"
#include "game/core/events/catalogue/HomeEvents.h"
#include "game/core/events/catalogue/LevelStartEvents.h"
#include "game/core/events/catalogue/PopupEvents.h"
#include "game/core/events/catalogue/SettingEvents.h"
#include "game/core/events/catalogue/TimeEvents.h"
#include "game/core/runtime/QGameRuntime.h"
#include "game/core/time/QNewTimeUtils.h"
#include "game/core/timers/LoopedCallback.h"
#include "game/core/utils/CommonUtilsTime.h"
#include "game/gametools/QGameTools.h"
#include "game/home/intro/QIntroHelper.h"
#include "game/home/buttons/QMenuButtonManager.h"
#include "game/home/main/QMainDialog.h"
#include "game/online/QBackendManager.h"
#include "game/playerdata/QGameSettings.h"
#include "game/playerdata/QUserData.h"
#include "game/ui/dialogs/QCommonMessageDialog.h"
#include "game/ui/dialogs/QUIManager.h"
#include "game/ui/localization/QLocalizeLabel.h"
#include "sdk/native/Native.h"

// What one home push keeps until its dialog has finished opening.
struct QGameLogic::HomePush {
    // Picks the PopCondition that is sent once the screen has opened.
    GameEvents::GameToHome::Reason reason{};
    engine::Ref<QGameDialogBase> dialog;
    // Latch set by the first OnHomeShown call, so one push cannot start the pop-up queue twice.
    bool shown = false;
};

namespace {

constexpr const char* kHomeBundle = "home";
constexpr const char* kHomeDialog = "Main_Dialog";

// A native service that is not installed counts as offline, and Get() is not called then.
bool InternetReachable() {
    return sdk::NativeService::IsInstalled() && sdk::NativeService::Get().IsInternetReachable();
}

}  // namespace

void QGameLogic::registerEvents() {
    // The handlers that use this object hold this Ref and test it first, since an event or a timer
    // tick may come after the component is gone.
    engine::Ref<QGameLogic> self(this);
    QGameEventComponent& events = GetEventComp();
    events.Listen<GameEvents::GameAskForQuit>([self](auto*) {
        if (self) self->AskForQuit();
    });
    events.Listen<GameEvents::DebugIosPrivilege>([self](auto*) {
        if (!self) return;
        self->_iosPrivilege = true;
        // The event below goes out on every debug request, even if the flag was set before;
        // CheckVersionUpdate announces only a change.
        if (QGameRuntime* runtime = QGameRuntime::Existing()) runtime->SetIosPrivilege(true);
        self->GetEventComp().Send(GameEvents::IosPrivilegeGot::Create());
    });
    // Both quit questions end here: AskForQuit's box and QMainQuitDialog send GameQuit instead of
    // quitting themselves.
    events.Listen<GameEvents::GameQuit>([](auto*) { engine::Application::Quit(0); });
    events.Listen<GameEvents::GameStart>([self](auto*) {
        if (self) self->OnGameStart();
    });
    // The counterpart of OnGameToHome, which turns the same setting off again.
    events.Listen<GameEvents::EraseStartGame>([](auto*) {
        if (QGameSettings* settings = QGameSettings::Instance()) settings->SetHighQualityEnabled(true);
    });
    events.Listen<GameEvents::GameToHome>([self](GameEvents::GameToHome* event) {
        if (self && event) self->OnGameToHome(*event);
    });
    events.Listen<GameEvents::GameRestart>([self](auto*) {
        if (self) self->GetEventComp().Send(GameEvents::PopCondition::Create(::PopCondition::game_start));
    });
    events.Listen<GameEvents::ShowUserConflict>([self](auto*) {
        if (self) self->ShowUserConflict();
    });
    events.Listen<QSettingEvents::HighQualityEnabled>([self](QSettingEvents::HighQualityEnabled* event) {
        if (self && event) self->OnHighQuality(event->enabled);
    });
    events.Listen<TimeProps::TimeState>([self](TimeProps::TimeState* event) {
        if (self && event) self->OnTimeState(event->isTimeValid, event->slot);
    });
    events.Listen<GameEvents::ObtainAvatar>([self](GameEvents::ObtainAvatar* event) {
        if (self && event) self->OnObtainAvatar(event->isCompletePuzzle);
    });
    events.Listen<GameEvents::NormalDayRefresh>([](auto*) {});
    events.Listen<GameEvents::UnlockAllFeature>([](auto*) {});

    // The callback's result says whether the timer is done: true once the component is gone, while
    // CheckNetworkState's constant false keeps it sampling.
    _updatePerSecHdl2 =
        engine::Ref<LoopedCallback>(&CommonUtils::ScheduleTimedCallback(SceneObject(), 1.0f, [self] {
            if (!self) return true;
            if (self->RefreshLocalDayChange())
                self->GetEventComp().Send(GameEvents::LocalDayRefresh::Create());
            return self->CheckNetworkState();
        }));
}

void QGameLogic::Update() {
    // currentStep is an optional, so this tests whether a step is set, not its number: step 0
    // blocks the back key too.
    if (QIntroHelper::currentStep || !engine::Input::GetKeyDown(engine::KeyCode::Escape)) return;
    if (QUIManager* manager = QUIManager::Existing()) manager->OnBackKey();
}

// Returns a borrowed pointer, null without a runtime. Callers fetch it anew for each use and don't
// store it.
QUserData* QGameLogic::Record() {
    QGameRuntime* runtime = QGameRuntime::Existing();
    return runtime ? runtime->UserData().get() : nullptr;
}

// --- Game start and the home screen -------------------------------------------------------------

void QGameLogic::OnGameStart() {
    // Without a record the level counts as 1, so the start takes the new-player path.
    QUserData* record = Record();
    const int level = record ? record->GetLevel() : 1;
    if (level <= 1) {
        // A new player goes straight into the first level; home follows its end.
        GetEventComp().Send(GameEvents::EraseDirectlyStart::Create(1, false));
    } else {
        // The home push happens inside this send, but its opening may take longer, so ShowHomeDone
        // can go out while the dialog is still opening.
        GetEventComp().Send(GameEvents::GameToHome::Create(GameEvents::GameToHome::Reason::game_start, 0));
        GetEventComp().Send(GameEvents::ShowHomeDone::Create());
    }
    InitBackendRemoteConfig();
}

void QGameLogic::InitBackendRemoteConfig() {
    QBackendManager::InitRemoteConfigWithDefaultValues({});
    QBackendManager::SyncRemoteConfig();
}

void QGameLogic::OnGameToHome(const GameEvents::GameToHome& event) {
    if (QGameSettings* settings = QGameSettings::Instance()) settings->SetHighQualityEnabled(false);
    // Shared with the opening callback, which may run long after this method has returned.
    auto push = std::make_shared<HomePush>();
    push->reason = event.reason;
    if (QUIManager* manager = QUIManager::Instance()) {
        // Old dialogs go first, so the home screen is pushed onto a cleared stack.
        manager->ClearDialogs();
        engine::Ref<QGameLogic> self(this);
        try {
            // The callback may run inside PushDialog, before this assignment; OnHomeShown then
            // finds dialog empty and has no mask to lift.
            push->dialog =
                engine::Ref<QGameDialogBase>(manager->PushDialog(kHomeBundle, kHomeDialog, [self, push] {
                    if (self) self->OnHomeShown(push);
                }));
        } catch (const std::exception& error) {
            // After a failed push dialog stays empty, so the fallback below takes over.
            base::Log::Exception("home screen", error);
        }
    }
    // Three outcomes: no dialog and not shown runs the queue now; shown during the push needs
    // nothing more; a dialog still opening is masked until its callback arrives.
    if (!push->dialog && !push->shown) {
        // Without a home screen the queue still runs, as the dialog's opening would have run it.
        OnHomeShown(push);
    } else if (!push->shown) {
        // Input waits until the screen has opened; a screen without an opening clip opened already.
        if (auto* home = dynamic_cast<QMainDialog*>(push->dialog.Get())) home->SetMask(true);
    }
    GetEventComp().Send(GameEvents::PlayMusic::Create(true));
    CheckVersionUpdate();
}

void QGameLogic::OnHomeShown(const std::shared_ptr<HomePush>& push) {
    // Must come before the sends below, which would otherwise be repeated by a second call.
    if (push->shown) return;
    push->shown = true;
    if (auto* home = dynamic_cast<QMainDialog*>(push->dialog.Get())) home->SetMask(false);
    using Reason = GameEvents::GameToHome::Reason;
    // Only these three reasons start a pop-up run, for example m3_success sends m3_pass. Any other
    // reason skips the queue but still reports the level info.
    switch (push->reason) {
        case Reason::game_start:
            GetEventComp().Send(GameEvents::PopCondition::Create(::PopCondition::game_start));
            break;
        case Reason::m3_fail:
            GetEventComp().Send(GameEvents::PopCondition::Create(::PopCondition::m3_fail));
            break;
        case Reason::m3_success:
            GetEventComp().Send(GameEvents::PopCondition::Create(::PopCondition::m3_pass));
            break;
        default:
            break;
    }
    QBackendManager::SendUserLevelInfo();
}

void QGameLogic::CheckVersionUpdate() {
    QGameRuntime* runtime = QGameRuntime::Existing();
    // The flag is read before and after InitIosPrivilege, so the event marks only a change from
    // off to on. Without a runtime both reads are false and nothing is sent.
    const bool before = runtime && runtime->iosPrivilege();
    QGameTools::InitIosPrivilege();
    const bool after = runtime && runtime->iosPrivilege();
    if (!before && after) GetEventComp().Send(GameEvents::IosPrivilegeGot::Create());
    if (QGameTools::IsVersionUpdate()) NotifyVersionUpdate();
}

void QGameLogic::NotifyVersionUpdate() {
    QMenuButtonManager::Instance().SetNotify(MenuButtonId::Setting, true);
    QMenuButtonManager::Instance().SetNotify(MenuButtonId::Update, true);
}

void QGameLogic::OnObtainAvatar(bool isCompletePuzzle) {
    if (!isCompletePuzzle) return;
    // The settings page on screen shows the new avatar already.
    const QMainDialog* home = QMainDialog::Instance();
    // With no home dialog, or another menu open, the badges are set.
    if (home && home->GetCurrentMenu() == MainDialogMenu::Setting) return;
    QMenuButtonManager::Instance().SetNotify(MenuButtonId::Avatar, true);
    QMenuButtonManager::Instance().SetNotify(MenuButtonId::Setting, true);
}

// --- Quitting -----------------------------------------------------------------------------------

void QGameLogic::AskForQuit() {
    engine::Ref<QGameLogic> self(this);
    // Only the button quits: the close button (and the back key, which presses it) reports the
    // close index and keeps the game.
    QCommonMessageDialog* box = QCommonMessageDialog::Show(
        true,
        [self](int index) {
            // Index and Ref are both checked because the answer comes later, when this component
            // may be gone.
            if (index != QCommonMessageDialog::CLOSE_INDEX && self)
                self->GetEventComp().Send(GameEvents::GameQuit::Create());
        },
        true);
    if (!box) return;
    if (auto* title = box->titleLabel.Get()) QLocalizeLabel::SetText(*title, "TID_UI_QUIT_GAME_TITLE");
    if (auto* message = box->messageLabel.Get()) QLocalizeLabel::SetText(*message, "TID_UI_QUIT_GAME_DESC");
    if (auto* button = box->buttonOneLabel.Get()) QLocalizeLabel::SetText(*button, "TID_UI_LEVEL_EXIT_QUIT");
}

void QGameLogic::ShowUserConflict() {
    QUIManager* manager = QUIManager::Instance();
    if (!manager) return;
    // Clears before showing, so that the conflict box itself isn't cleared away.
    manager->ClearDialogsTillLevel(1);
    // The callback is empty: the answer triggers nothing here.
    QCommonMessageDialog* box = QCommonMessageDialog::Show(false, {}, false);
    if (!box) return;
    if (auto* title = box->titleLabel.Get()) QLocalizeLabel::SetText(*title, "TID_UI_OTHER_LOGIN_TITLE");
    if (auto* message = box->messageLabel.Get()) QLocalizeLabel::SetText(*message, "TID_UI_OTHER_LOGIN");
    if (auto* button = box->buttonOneLabel.Get()) QLocalizeLabel::SetText(*button, "TID_UI_CONFIRM");
}

// --- Frame rate ---------------------------------------------------------------------------------

void QGameLogic::OnHighQuality(bool enabled) {
    engine::Application::SetTargetFrameRate(enabled ? 60 : 30);
    // Logs the rate read back from the engine, not the one requested.
    base::Log::Info(fmt::format("[Game Quality]: frameRate={}", engine::Application::TargetFrameRate()));
}

// --- Days ---------------------------------------------------------------------------------------

void QGameLogic::OnTimeState(bool isTimeValid, const std::string& slot) {
    // An invalid time leaves the stored day and a running timer as they are.
    if (!isTimeValid) return;
    // Each valid time state starts a new timer below; without this stop, several would run side by
    // side.
    if (LoopedCallback* running = _updatePerSecHdl.Get()) running->Stop();
    // This first check reports either result, whereas the timer below reports only a change.
    if (RefreshNormalDayChange()) {
        GetEventComp().Send(GameEvents::NormalDayRefresh::Create());
    } else {
        GetEventComp().Send(GameEvents::NormalDayNotRefresh::Create());
    }
    engine::Ref<QGameLogic> self(this);
    _updatePerSecHdl =
        engine::Ref<LoopedCallback>(&CommonUtils::ScheduleTimedCallback(SceneObject(), 1.0f, [self] {
            if (self && self->RefreshNormalDayChange())
                self->GetEventComp().Send(GameEvents::NormalDayRefresh::Create());
            return !self;
        }));
    GetEventComp().Send(GameEvents::BI_ServerTime::Create(true, slot));
}

// False until the first valid time state has started the timer.
bool QGameLogic::HasGameDayTimer() const {
    const LoopedCallback* running = _updatePerSecHdl.Get();
    return running && running->IsRunning();
}

// A true result uses up the change: the new day is stored, so the next call on that day returns
// false. The caller must therefore send the event itself.
bool QGameLogic::RefreshNormalDayChange() {
    QUserData* record = Record();
    if (!record) return false;
    const int day = QNewTimeUtils::TimeToDateInt(QNewTimeUtils::GetRefreshDataTime());
    // Tests for a different day, not a later one, so a clock set back also counts as a change.
    if (day == record->lastRefreshTime()) return false;
    record->SetLastRefreshTime(day);
    return true;
}

bool QGameLogic::RefreshLocalDayChange() {
    QUserData* record = Record();
    if (!record) return false;
    const int day = QNewTimeUtils::TimeToDateInt(QNewTimeUtils::GetLocalNowTimeDate());
    // Compared with a field of its own, so neither day check uses up the other's change.
    if (day == record->lastRefreshLocalTime()) return false;
    record->SetLastRefreshLocalTime(day);
    return true;
}

// --- Network ------------------------------------------------------------------------------------

bool QGameLogic::CheckNetworkState() {
    const bool offline = !InternetReachable();
    if (offline) {
        ++_disableCount;
    } else {
        ++_accessCount;
    }
    if (offline != _lastState) {
        _disableCount = 0;
        _accessCount = 0;
    } else if (_disableCount == 3) {
        GetEventComp().Send(GameEvents::NetWorkState::Create(true));
    }
    if (_accessCount == 3) GetEventComp().Send(GameEvents::NetWorkState::Create(false));
    // Copied after the reset, so readers see 0 on the sample that changed state.
    QGameTools::disableCount = _disableCount;
    _lastState = offline;
    return false;
}

POMVALE_COMPONENT(QGameLogic, "QGameLogic", QLogicBase)
