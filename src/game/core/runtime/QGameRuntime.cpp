/*
 * Brings the game up in stages: Start prepares the platform and the dialog, InitGame fills the
 * task queue and starts its runner, and the finish handler launches a routine that announces the
 * end of loading. Feature code is reached through the hooks of one static wiring object, each read
 * at the moment its stage runs, so a hook set later is missed. Callbacks handed to the platform or
 * the queue that need the component hold an engine::Ref and look it up before use.
 */
#include "game/core/runtime/QGameRuntime.h"

#include <cmath>

#include "base/Log.h"
#include "base/Preferences.h"
#include "engine/gui/RectTransform.h"
#include "engine/scene/ComponentClass.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/World.h"
#include "game/config/QGameConfig.h"
#include "game/config/QTableManager.h"
#include "game/core/events/QEventManager.h"
#include "game/core/events/QGameEventComponent.h"
#include "game/core/events/catalogue/AppFlowEvents.h"
#include "game/core/events/catalogue/PurchaseEvents.h"
#include "game/core/runtime/PlatformTexts.h"
#include "game/core/runtime/RuntimeSettings.h"
#include "game/core/time/QNewTimeUtils.h"
#include "game/core/timers/BehaviourExt.h"
#include "sdk/native/Native.h"

POMVALE_COMPONENT(QGameRuntime, "QGameRuntime", QComponentBase)

namespace {

QStartupWiring& TheWiring() {
    static QStartupWiring wiring;
    return wiring;
}

std::function<void(const std::string&)>& TheTrace() {
    static std::function<void(const std::string&)> trace;
    return trace;
}

}  // namespace

void QGameRuntime::SetWiring(QStartupWiring wiring) { TheWiring() = std::move(wiring); }
const QStartupWiring& QGameRuntime::Wiring() { return TheWiring(); }
void QGameRuntime::SetTrace(std::function<void(const std::string&)> trace) { TheTrace() = std::move(trace); }

void QGameRuntime::TraceLine(const std::string& line) {
    if (TheTrace()) TheTrace()(line);
}

void QGameRuntime::Trace(const std::string& line) const { TraceLine(line); }

std::int64_t QGameRuntime::FrameNow() const {
    // Relative to _startFrame, so start-up begins at 0 however many frames the world had already
    // counted.
    return Owner().GetWorld().GetTime().FrameCount() - _startFrame;
}

void QGameRuntime::Start() {
    // Taken first, because frame numbers are counted from it and the hooks called below may
    // already ask for StartFrame.
    _startFrame = Owner().GetWorld().GetTime().FrameCount();
    BaseInit();
    // The screen stays awake: the window keeps the screen saver off while it is open.
    CreateLoginDialog();
    BehaviourExt::Delay(this, 0.0f, [this] { InitGame(); });
}

void QGameRuntime::BaseInit() {
    // Multi-touch needs no switch: engine input only ever tracks one finger.
    if (engine::Application::IsDevelopment()) engine::Application::SetRunInBackground(true);
    if (QGameConfig::IsProduction()) base::Log::SetEnabled(false);
    // The notice answers on the main thread; the runtime may be gone by then.
    engine::Ref<QGameRuntime> self(this);
    auto agree = [self] {
        if (auto* runtime = self.Get()) runtime->OnGDPRAgreed();
    };
    auto cancel = [self] {
        if (auto* runtime = self.Get()) runtime->OnGDPRCancel();
    };
    auto openLink = [self] {
        if (auto* runtime = self.Get()) runtime->OnGDPROpenUlr();
    };
    // Either way the three answers reach the same lambdas; a hook that is set replaces both native
    // calls, clearing the notifications included.
    if (TheWiring().connectPlatform) {
        TheWiring().connectPlatform(agree, cancel, openLink);
    } else {
        sdk::Native& native = sdk::NativeService::Get();
        native.ClearNotifications();
        native.SetGdprCallbacks(agree, cancel, openLink);
    }
    if (TheWiring().baseInit) TheWiring().baseInit(*this);
}

void QGameRuntime::CreateLoginDialog() {
    if (TheWiring().createLoginDialog) TheWiring().createLoginDialog(*this);
}

void QGameRuntime::InitGame() {
    Trace(fmt::format("InitGame frame {}", FrameNow()));
    // Filled before the runner starts, because Execute takes its first step inside StartRoutine
    // and an empty queue would finish start-up there and then.
    if (TheWiring().addStartupTasks) TheWiring().addStartupTasks(*this);
    engine::Ref<QGameRuntime> self(this);
    // Added before StartRoutine, so that the first progress value, sent in the runner's first
    // step, reaches the bar. The ids are dropped and the handlers stay in the static lists; once
    // the component is gone, the empty reference turns them into no-ops.
    InitTask::AddProgressHandler([self](float progress) {
        if (auto* runtime = self.Get()) runtime->UpdateLoadingUI(progress);
    });
    InitTask::AddFinishHandler([self] {
        if (auto* runtime = self.Get()) runtime->_OnLoadingFinished();
    });
    // The trace counts a task by the progress the loading bar was given as it left, so that the
    // line shows what the player sees rather than a count of its own.
    InitTask::AddRemovedHandler([self](const InitTask& task) {
        auto* runtime = self.Get();
        if (!runtime) return;
        // The runner reports progress before removal, so _lastProgress already includes this task.
        // With 71 tasks of weight 1 the third leaves at 3/71, and 3/71 * 71 rounds to 3;
        // truncation could turn a small float error into 2.
        long shown = std::lround(runtime->_lastProgress * static_cast<float>(InitTask::TotalCount()));
        runtime->Trace(fmt::format("task {}/{} {} frame {}", shown, InitTask::TotalCount(), task.name,
                                   runtime->FrameNow()));
    });
    StartRoutine(InitTask::Execute());
}

void QGameRuntime::UpdateLoadingUI(float progress) {
    // Kept even when no bar is wired, because the removal trace reads it.
    _lastProgress = progress;
    if (TheWiring().loadingProgress) TheWiring().loadingProgress(progress);
}

void QGameRuntime::_OnLoadingFinished() {
    Trace(fmt::format("finish frame {}", FrameNow()));
    StartRoutine(LoadingFinishCo());
}

engine::Routine QGameRuntime::LoadingFinishCo() {
    co_await engine::WaitNextFrame();
    // LoadingFinish goes out before IapInit, and the login hook comes after both. Each trace line
    // follows its step, so the last line written shows how far the sequence got.
    GetEventComp().Send(GameEvents::LoadingFinish::Create());
    Trace(fmt::format("LoadingFinish frame {}", FrameNow()));
    GetEventComp().Send(GameEvents::IapInit::Create());
    Trace(fmt::format("IapInit frame {}", FrameNow()));
    if (TheWiring().startAuth) TheWiring().startAuth();
    Trace(fmt::format("StartAuth frame {}", FrameNow()));
    Trace(fmt::format("player record {}", _userData ? "made" : "none"));
    Trace(fmt::format("time valid {} slot \"{}\" server {}", QNewTimeUtils::isTimeValid(),
                      QNewTimeUtils::timeSlot(), QNewTimeUtils::GetServerTime()));
    for (std::size_t i = 0; i < SceneObject().ChildCount(); ++i) {
        Trace(fmt::format("child {} {}", i + 1, SceneObject().Child(i).Name()));
    }
}

void QGameRuntime::AddNetworkTimeTask() {
    InitTask::AddTask(
        [](InitTask& task) {
            // Done follows as soon as this call returns, so later tasks can run while no network
            // time has arrived and GetServerTime still uses the device clock.
            QNewTimeUtils::GetNtpTime();
            task.Done();
        },
        1, "network time");
}

void QGameRuntime::AddPlayerRecordTask(std::function<void(QGameRuntime&)> createRecord) {
    engine::Ref<QGameRuntime> self(this);
    InitTask::AddTask(
        [self, createRecord](InitTask& task) {
            // Without the runtime or a creator the record is skipped, but Done is still reached,
            // so the queue keeps moving.
            if (auto* runtime = self.Get(); runtime && createRecord) createRecord(*runtime);
            // Sent before any logic exists, so the new-player funnel never hears it: the order is kept.
            if (auto* bus = QEventManager::Instance()) bus->Send(GameEvents::StartLoading::Create());
            task.Done();
        },
        1, "player record");
}

void QGameRuntime::AddLogicTask(const QLogicClass& logic) {
    engine::Ref<QGameRuntime> self(this);
    // The class description is captured by value, because the task runs after this call has
    // returned and the caller's object may be gone. Its short name labels the trace line and also
    // names the child object.
    InitTask::AddTask(
        [self, logic](InitTask& task) {
            if (auto* runtime = self.Get()) runtime->AddLogicActive(logic);
            task.Done();
        },
        1, logic.shortName);
}

void QGameRuntime::AddGDPRTask() {
    // Start-up does not wait for the player's answer to the privacy notice.
    InitTask::AddTask([](InitTask& task) { task.Done(); }, 1, "privacy notice");
}

std::shared_ptr<const QTableGameConfig::Entry> QGameRuntime::TableGameConfig() {
    if (!_tableGameConfig) _tableGameConfig = QTableManager::Instance().GetGameConfigByID("group01");
    return _tableGameConfig;
}

engine::RectTransform* QGameRuntime::Canvas() {
    if (auto* canvas = _canvas.Get()) return canvas;
    engine::GameObject* object = Owner().GetWorld().Find("Canvas");
    engine::RectTransform* found = object ? object->GetComponent<engine::RectTransform>() : nullptr;
    // A failed search stores an empty reference, so the next call searches again.
    _canvas = engine::Ref<engine::RectTransform>(found);
    return found;
}

void QGameRuntime::RateApp() {
    GetEventComp().Send(GameEvents::LeaveApplication::Create(LeaveApplicationReason::RateApp));
    sdk::NativeService::Get().RateApp(std::string(QGameConfig::AppId));
}

void QGameRuntime::ShowGDPR() {
    // The platform shows these as they are, so they go out translated (the key itself when no
    // localization runs yet).
    auto text = [](std::string_view key) { return platformtexts::Translate(key); };
    sdk::GdprTexts texts;
    texts.title = text("TID_UI_IMPORTANT_INFO");
    texts.message = text("TID_UI_PRIVACY_INTRO_DESC");
    texts.linkTitle = text("TID_UI_PRIVACY_POLICY_URL");
    texts.linkAddress = RuntimeSettings::PrivacyPolicyUrl();
    texts.agreeText = text("TID_UI_AGREE");
    sdk::NativeService::Get().ShowSystemGdpr(texts);
}

void QGameRuntime::OnGDPRAgreed() {
    // The flag covers this run only, while the preference written below is kept for later ones.
    _isGDPRAgreeThisTime = true;
    if (_gdprTask) {
        _gdprTask->Done();
        _gdprTask.reset();
    }
    base::Preferences::Shared().SetInt("VORN_GDPR_AGRE_KEY", 1);
}
