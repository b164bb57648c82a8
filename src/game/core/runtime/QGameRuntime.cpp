#include "game/core/runtime/QGameRuntime.h"

#include "base/Log.h"
#include "base/Preferences.h"
#include "engine/scene/ComponentClass.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/World.h"
#include "game/core/events/QEventManager.h"
#include "game/core/events/QGameEventComponent.h"
#include "game/core/events/catalogue/AppFlowEvents.h"
#include "game/core/events/catalogue/PurchaseEvents.h"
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

void QGameRuntime::Trace(const std::string& line) const {
    if (TheTrace()) TheTrace()(line);
}

std::int64_t QGameRuntime::FrameNow() const { return Owner().GetWorld().GetTime().FrameCount() - _startFrame; }

void QGameRuntime::Start() {
    _startFrame = Owner().GetWorld().GetTime().FrameCount();
    BaseInit();
    // TODO(feature): keep the screen awake once the platform window offers it.
    CreateLoginDialog();
    BehaviourExt::Delay(this, 0.0f, [this] { InitGame(); });
}

void QGameRuntime::BaseInit() {
    // TODO(feature): multi-touch off once engine input offers the switch.
    if (engine::Application::IsDevelopment()) engine::Application::SetRunInBackground(true);
    // TODO(feature): switch all logging off when the build settings' BuildEnv is "production".
    sdk::Native& native = sdk::NativeService::Get();
    native.ClearNotifications();
    engine::Ref<QGameRuntime> self(this);
    // The notice answers on the main thread; the runtime may be gone by then.
    native.SetGdprListener([self](sdk::GdprAnswer answer) {
        QGameRuntime* runtime = self.Get();
        if (!runtime) return;
        switch (answer) {
        case sdk::GdprAnswer::Agree: runtime->OnGDPRAgreed(); break;
        case sdk::GdprAnswer::Cancel: runtime->OnGDPRCancel(); break;
        case sdk::GdprAnswer::OpenLink: runtime->OnGDPROpenUlr(); break;
        }
    });
    if (TheWiring().baseInit) TheWiring().baseInit(*this);
}

void QGameRuntime::CreateLoginDialog() {
    if (TheWiring().createLoginDialog) TheWiring().createLoginDialog(*this);
}

void QGameRuntime::InitGame() {
    Trace(fmt::format("InitGame frame {}", FrameNow()));
    if (TheWiring().addStartupTasks) TheWiring().addStartupTasks(*this);
    engine::Ref<QGameRuntime> self(this);
    InitTask::AddProgressHandler([self](float progress) {
        if (auto* runtime = self.Get()) runtime->UpdateLoadingUI(progress);
    });
    InitTask::AddFinishHandler([self] {
        if (auto* runtime = self.Get()) runtime->_OnLoadingFinished();
    });
    InitTask::AddRemovedHandler([self](const InitTask& task) {
        auto* runtime = self.Get();
        if (!runtime) return;
        ++runtime->_removedTasks;
        runtime->Trace(fmt::format("task {}/{} {} frame {}", runtime->_removedTasks, InitTask::TotalCount(), task.name,
                                   runtime->FrameNow()));
    });
    StartRoutine(InitTask::Execute());
}

void QGameRuntime::UpdateLoadingUI(float progress) {
    if (TheWiring().loadingProgress) TheWiring().loadingProgress(progress);
}

void QGameRuntime::_OnLoadingFinished() {
    Trace(fmt::format("finish frame {}", FrameNow()));
    StartRoutine(LoadingFinishCo());
}

engine::Routine QGameRuntime::LoadingFinishCo() {
    co_await engine::WaitNextFrame();
    GetEventComp().Send(GameEvents::LoadingFinish::Create());
    Trace(fmt::format("LoadingFinish frame {}", FrameNow()));
    GetEventComp().Send(GameEvents::IapInit::Create());
    Trace(fmt::format("IapInit frame {}", FrameNow()));
    if (TheWiring().startAuth) TheWiring().startAuth();
    Trace(fmt::format("StartAuth frame {}", FrameNow()));
    for (std::size_t i = 0; i < SceneObject().ChildCount(); ++i) {
        Trace(fmt::format("child {} {}", i + 1, SceneObject().Child(i).Name()));
    }
}

void QGameRuntime::AddNetworkTimeTask() {
    InitTask::AddTask(
        [](InitTask& task) {
            QNewTimeUtils::GetNtpTime();
            task.Done();
        },
        1, "network time");
}

void QGameRuntime::AddPlayerRecordTask(std::function<void(QGameRuntime&)> createRecord) {
    engine::Ref<QGameRuntime> self(this);
    InitTask::AddTask(
        [self, createRecord](InitTask& task) {
            if (auto* runtime = self.Get(); runtime && createRecord) createRecord(*runtime);
            // Sent before any logic exists, so the new-player funnel never hears it: the order is kept.
            if (auto* bus = QEventManager::Instance()) bus->Send(GameEvents::StartLoading::Create());
            task.Done();
        },
        1, "player record");
}

void QGameRuntime::AddLogicTask(const QLogicClass& logic) {
    engine::Ref<QGameRuntime> self(this);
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

engine::GameObject* QGameRuntime::Canvas() {
    if (auto* canvas = _canvas.Get()) return canvas;
    engine::GameObject* found = Owner().GetWorld().Find("Canvas");
    _canvas = engine::Ref<engine::GameObject>(found);
    return found;
}

void QGameRuntime::RateApp() {
    GetEventComp().Send(GameEvents::LeaveApplication::Create(LeaveApplicationReason::RateApp));
    // TODO(feature): the app id comes from the build settings' AppId once they land.
    sdk::NativeService::Get().RateApp("com.pomvale.game");
}

void QGameRuntime::ShowGDPR() {
    // TODO(feature): translate the four texts once localization lands; until then the keys show.
    sdk::GdprTexts texts;
    texts.title = "TID_UI_IMPORTANT_INFO";
    texts.message = "TID_UI_PRIVACY_INTRO_DESC";
    texts.linkTitle = "TID_UI_PRIVACY_POLICY_URL";
    texts.linkAddress = RuntimeSettings::PrivacyPolicyUrl();
    texts.agreeText = "TID_UI_AGREE";
    sdk::NativeService::Get().ShowSystemGdpr(texts);
}

void QGameRuntime::OnGDPRAgreed() {
    _isGDPRAgreeThisTime = true;
    if (_gdprTask) {
        _gdprTask->Done();
        _gdprTask.reset();
    }
    base::Preferences::Shared().SetInt("VORN_GDPR_AGRE_KEY", 1);
}
