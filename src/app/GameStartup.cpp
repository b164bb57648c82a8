#include "app/GameStartup.h"

#include <fmt/format.h>

#include <algorithm>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "app/BundleLookups.h"
#include "app/CommandLine.h"
#include "app/RunJourney.h"
#include "app/RunLevel.h"
#include "base/Log.h"
#include "base/PostQueue.h"
#include "base/Text.h"
#include "engine/assets/AssetLibrary.h"
#include "engine/gui/Canvas.h"
#include "engine/gui/EventSystem.h"
#include "engine/gui/RectTransform.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Template.h"
#include "engine/scene/World.h"
#include "game/config/QGameConfig.h"
#include "game/config/QTableManager.h"
#include "game/config/TableBundle.h"
#include "game/core/events/catalogue/AudioEvents.h"
#include "game/core/events/catalogue/LevelStartEvents.h"
#include "game/core/runtime/InitTask.h"
#include "game/core/runtime/QGameRuntime.h"
#include "game/events/daily_bonus/QDailyBonusLogic.h"
#include "game/events/daily_task/QDailyTaskLogic.h"
#include "game/events/davi_shop/QEventDaviShopLogic.h"
#include "game/events/endless_treasure/QEventEndlessTreasureLogic.h"
#include "game/events/live/QEventControlLogic.h"
#include "game/events/mini_garden/QEventMiniGardenLogic.h"
#include "game/events/tournament/QEventTournamentLogic.h"
#include "game/home/QGameLogic.h"
#include "game/home/QPopDialogLogic.h"
#include "game/home/intro/QIntroLogic.h"
#include "game/home/rewards/QDropLogic.h"
#include "game/home/story/QStoryLogic.h"
#include "game/levelflow/QEraseGameLogic.h"
#include "game/levelflow/QEraseLogic.h"
#include "game/levelflow/QEraseManager.h"
#include "game/levelflow/QEraseMasterLogic.h"
#include "game/online/QBackendLoginLogic.h"
#include "game/online/QBackendManager.h"
#include "game/online/QMainLoginDialog.h"
#include "game/online/QSocialLogic.h"
#include "game/online/QSocialManager.h"
#include "game/platform/QBILogic.h"
#include "game/platform/QIosIdfaLogic.h"
#include "game/platform/QNewUserFunnelLogic.h"
#include "game/platform/QNotificationLogic.h"
#include "game/platform/QPlatformUtils.h"
#include "game/platform/QQualityManager.h"
#include "game/platform/QRatingLogic.h"
#include "game/platform/QSDKManager.h"
#include "game/platform/QSimulatedServicePages.h"
#include "game/platform/QTrackingManager.h"
#include "game/playerdata/QGameSettings.h"
#include "game/playerdata/QUserData.h"
#include "game/playerdata/QUserDataLogic.h"
#include "game/playerdata/RecordEnvironment.h"
#include "game/shop/ads/QAdLogic.h"
#include "game/shop/iap/QIAPStoreLogic.h"
#include "game/shop/supersale/QSuperSaleLogic.h"
#include "game/tools/debug/QCommonDebugDialog.h"
#include "game/tools/debug/QDebugLogger.h"
#include "game/ui/audio/QAudioLogic.h"
#include "game/ui/audio/QAudioManager.h"
#include "game/ui/dialogs/QDialogTransitionLogic.h"
#include "game/ui/dialogs/QUIManager.h"
#include "game/ui/dialogs/QUIRoot.h"
#include "game/ui/localization/QLocalizationManager.h"
#include "game/ui/overlays/QMainThreadRunner.h"
#include "game/ui/pictures/QRawImageManager.h"
#include "game/ui/resources/QNewResourceManager.h"
#include "sdk/analytics/local/LocalAnalytics.h"
#include "sdk/backend/local/LocalBackend.h"
#include "sdk/native/local/LocalNative.h"
#include "sdk/notifications/local/LocalNotifications.h"
#include "sdk/service/ServiceSettings.h"
#include "sdk/social/Social.h"
#include "sdk/social/local/LocalSocialNetwork.h"

namespace app {
namespace {

// Set by --dev: the makers' developer panel and log buffer are created at start-up.
bool gDevelopmentRun = false;

// The logic components in their creation order.
std::vector<QLogicClass> LogicClasses() {
    return {
        QLogicClass::Of<QBILogic>(),
        QLogicClass::Of<QNewUserFunnelLogic>(),
        QLogicClass::Of<QAudioLogic>(),
        QLogicClass::Of<QBackendLoginLogic>(),
        QLogicClass::Of<QAdLogic>(),
        QLogicClass::Of<QIosIdfaLogic>(),
        QLogicClass::Of<QGameLogic>(),
        QLogicClass::Of<QUserDataLogic>(),
        QLogicClass::Of<QMatch3::QEraseLogic>(),
        QLogicClass::Of<QMatch3::QEraseGameLogic>(),
        QLogicClass::Of<QMatch3::QEraseMasterLogic>(),
        QLogicClass::Of<QDropLogic>(),
        QLogicClass::Of<QSocialLogic>(),
        QLogicClass::Of<QPopDialogLogic>(),
        QLogicClass::Of<QDialogTransitionLogic>(),
        QLogicClass::Of<QRatingLogic>(),
        QLogicClass::Of<QDailyBonusLogic>(),
        QLogicClass::Of<QDailyTaskLogic>(),
        QLogicClass::Of<QIntroLogic>(),
        QLogicClass::Of<QIAPStoreLogic>(),
        QLogicClass::Of<QEventControlLogic>(),
        QLogicClass::Of<QEventDaviShopLogic>(),
        QLogicClass::Of<QEventMiniGardenLogic>(),
        QLogicClass::Of<GameEvents::tournament::QEventTournamentLogic>(),
        QLogicClass::Of<GameEvents::endless_treasure::QEventEndlessTreasureLogic>(),
        QLogicClass::Of<QSuperSaleLogic>(),
        QLogicClass::Of<QNotificationLogic>(),
    };
}

// A task that reports done when its work says so, possibly frames later; the trace shows by how
// many frames that put its leaving off, which the start-up frame count depends on. A task done at
// once leaves at the runner's next step; one done in a later frame leaves at that frame's step.
void AddWaitingTask(QGameRuntime& runtime, std::string name,
                    std::function<void(std::function<void()> done)> work) {
    engine::Ref<QGameRuntime> self(&runtime);
    InitTask::AddTask(
        [self, name, work](InitTask& task) {
            std::int64_t started = engine::World::Current().GetTime().FrameCount();
            std::weak_ptr<InitTask> weak = task.shared_from_this();
            work([weak, started, name] {
                auto held = weak.lock();
                if (!held) return;
                held->Done();
                const std::int64_t later = engine::World::Current().GetTime().FrameCount() - started;
                const std::int64_t waited = later > 0 ? later - 1 : 0;
                QGameRuntime::TraceLine(fmt::format("waited {} frames {}", name, waited));
            });
        },
        1, name);
}

void AddTask(std::string name, std::function<void()> work) {
    InitTask::AddTask(
        [work](InitTask& task) {
            if (work) work();
            task.Done();
        },
        1, std::move(name));
}

// Keeps the runtime's audio manager for as long as the runtime lives, so that its sources and
// clips go before the mixer does.
class RuntimeAudio : public engine::Component {
public:
    explicit RuntimeAudio(engine::Transform& root) : manager_(std::make_unique<QAudioManager>(root)) {}
    QAudioManager& Manager() { return *manager_; }

protected:
    void OnDestroy() override {
        if (QAudioLogic::RuntimeManager() == manager_.get()) QAudioLogic::SetRuntimeManager(nullptr);
        manager_.reset();
    }

private:
    std::unique_ptr<QAudioManager> manager_;
};

engine::Routine WaitForBackendCheck(std::function<void()> done) {
    while (!QBackendManager::IsInited()) co_await engine::WaitNextFrame();
    done();
}

void AddStartupTasks(QGameRuntime& runtime) {
    // One task per registered table except "string", which the loading dialog loaded already.
    QTableManager::Instance().AddLoadTableTasks(QTableManager::stringTableKey);
    runtime.AddNetworkTimeTask();
    AddTask("social", [] {
        if (QSocialManager* social = QSocialManager::Instance()) social->Init({SocialPlatformType::Facebook});
    });
    AddWaitingTask(runtime, "backend", [&runtime](std::function<void()> done) {
        if (QBackendManager::IsInited()) {
            done();
        } else if (QBackendManager::IsIniting()) {
            // Another caller started the check, and only that caller hears its end.
            runtime.StartRoutine(WaitForBackendCheck(std::move(done)));
        } else {
            QBackendManager::Init(std::move(done));
        }
    });
    AddTask("tracking", [] { QTrackingManager::Init(); });
    runtime.AddPlayerRecordTask([](QGameRuntime& owner) {
        auto record = std::make_shared<QUserData>();
        QUserDataLogic::LoadFromLocal(*record);
        owner.SetUserData(std::move(record));
    });
    AddTask("prompt overlay", [] {
        if (QUIManager* manager = QUIManager::Existing())
            manager->LoadTemplate("otherui", "Common_Prompt_Layer");
    });
    AddTask("developer panel", [] {
        // Only a run that asked for the makers' tools gets them; a player's run never does.
        if (!gDevelopmentRun) return;
        QDebugLogger::Init();
        QCommonDebugDialog::Load();
    });
    AddTask("match-3 manager", [] { QMatch3::QEraseManager::Init(); });
    AddWaitingTask(runtime, "audio", [&runtime](std::function<void()> done) {
        QAudioManager& audio =
            runtime.SceneObject().AddComponent<RuntimeAudio>(runtime.transform()).Manager();
        runtime.SetAudioManager(&audio);
        QAudioLogic::SetRuntimeManager(&audio);
        runtime.StartRoutine(audio.PreloadAudioAsync(PreloadType::Lobby, std::move(done)));
    });
    for (const QLogicClass& logic : LogicClasses()) runtime.AddLogicTask(logic);
    runtime.AddGDPRTask();
}

void CreateLoginDialog(QGameRuntime&) {
    QQualityManager::Init();
    QLocalizationManager& localization = *QLocalizationManager::Instance();
    localization.Init();
    // The string table follows the language in use.
    QTableManager::Instance().SetSources(
        {TableBundle::FromDataFolder(), [] {
             QLocalizationManager* current = QLocalizationManager::Existing();
             return current ? current->CurrentLang() : std::string(QLocalizationManager::DEFAULT_LANG);
         }});
    // The device settings start after the localisation: they switch it to the saved language, or
    // once per native version to the device language.
    QGameSettings::Instance()->Init();
    QTableManager::Instance().LoadOneTable(QTableManager::stringTableKey);
    QLocalizationManager::UpdateStringTable();
    // The start screen stood before the texts were read: its labels show them now.
    localization.SetCurrentLang(localization.CurrentLang());
    if (QUIManager* manager = QUIManager::Instance()) {
        try {
            manager->PushDialog("otherui", "Main_Login_Dialog");
        } catch (const std::exception& error) {
            base::Log::Exception("loading screen", error);
        }
    }
}

constexpr const char* kSplash = "splash/Main_Splash";

// The queue is done: the loading screen starts the login, which opens the game on the device
// record. A level asked for on the command line starts instead, on the record as it is.
void StartAuth() {
    if (LevelRunAsked()) {
        // The level takes the screen from the loading screen.
        if (QUIManager* manager = QUIManager::Existing()) manager->ClearDialogs();
        StartLevelRun();
        StartJourney();
        return;
    }
    StartJourney();
    QMainLoginDialog::StartAuth();
}

// The main scene until scenes come from bundles: the event system, the UI root, the story (which
// the start-up list does not create) and the runtime, which pushes the loading screen in its first
// frame.
void BuildMainScene(engine::World& world) {
    static engine::World* drained = nullptr;
    if (drained != &world) {
        drained = &world;
        world.AddSystem(engine::FramePhase::Input, [](engine::World&) { base::PostQueue::Main().Drain(); });
    }
    // The window's touches reach the UI through the event system, before anything else sees them.
    engine::GameObject::Create("EventSystem").AddComponent<engine::EventSystem>();
    auto& canvas = engine::GameObject::Create("Canvas");
    canvas.SetActive(false);
    canvas.AddComponent<engine::RectTransform>().SetSize(engine::RectTransform::kCanvasSize);
    canvas.AddComponent<engine::Canvas>();
    QUIRoot::Build(canvas);
    engine::GameObject::Create("QStoryLogic").AddComponent<QStoryLogic>();
    auto& runtimeObject = engine::GameObject::Create("QGameRuntime");
    runtimeObject.AddComponent<QGameRuntime>();
}

struct StartupOptions {
    bool offline = false;
    bool development = false;
    std::vector<std::string> sdk;
    std::vector<std::string> trace;
    std::string assetsDir;
    std::string backendDir;
    sdk::LocalNative::Options native;
};

void Apply(const StartupOptions& options) {
    if (!options.assetsDir.empty()) engine::AssetLibrary::SetDataFolder(options.assetsDir);
    if (options.offline) sdk::ServiceSettings::SetAllOffline();
    gDevelopmentRun = options.development;
    for (const std::string& assignment : options.sdk) {
        std::string error;
        if (!sdk::ServiceSettings::Apply(assignment, error)) throw CLI::ValidationError("--sdk", error);
    }
    sdk::LocalNative::Options native = options.native;
    if (!native.recoverDeviceId) native.recoverDeviceId = [] { return QUserDataLogic::OnlySavedDeviceId(); };
    sdk::NativeService::Install(std::make_unique<sdk::LocalNative>(native));
    sdk::LocalBackend::Options backend;
    backend.environment = QGameConfig::BuildEnv;
    if (!options.backendDir.empty()) backend.storeFolder = options.backendDir;
    backend.checkCredential = &sdk::LocalSocialNetwork::CheckCredential;
    sdk::BackendService::Install(std::make_unique<sdk::LocalBackend>(backend));
    sdk::NotificationService::Install(std::make_unique<sdk::LocalNotifications>());
    sdk::AnalyticsService::Install(std::make_unique<sdk::LocalAnalytics>());
    sdk::LocalAds::Options ads;
    ads.present = QSimulatedServicePages::AdPage();
    sdk::AdsService::Install(std::make_unique<sdk::LocalAds>(ads));
    sdk::LocalStore::Options store;
    store.country = native.country;
    store.confirm = QSimulatedServicePages::StorePage();
    // The simulated store's price list is the shop table's dollar prices.
    store.dollarPrice = [](const std::string& productId) -> std::optional<float> {
        float dollars = 0.0f;
        if (!playerdata::FindIapPriceByProductIdIgnoreCase(productId, dollars)) return std::nullopt;
        return dollars;
    };
    sdk::StoreService::Install(std::make_unique<sdk::LocalStore>(store));
    sdk::SocialService::Install(std::make_unique<sdk::LocalSocialNetwork>());
    const auto traced = [&](const char* what) {
        return std::find(options.trace.begin(), options.trace.end(), what) != options.trace.end();
    };
    if (traced("startup")) QGameRuntime::SetTrace([](const std::string& line) { std::cout << line << '\n'; });
    SetJourneyTraces(traced("flow"), traced("play"));
}

}  // namespace

void InstallDefaultServices(const std::string& deviceLanguage) {
    StartupOptions options;
    if (!deviceLanguage.empty()) options.native.language = deviceLanguage;
    Apply(options);
}

void WireStartup() {
    QStartupWiring wiring;
    wiring.baseInit = [](QGameRuntime&) {
        QNewResourceManager::Instance()->Init();
        QRawImageManager::Instance()->Init();
        QMainThreadRunner::Init();
    };
    wiring.connectPlatform = [](std::function<void()> agree, std::function<void()> cancel,
                                std::function<void()> openLink) {
        QPlatformUtils::Instance().ClearNotifications(nullptr);
        // The native library's reports, the privacy notice's among them, reach the SDK manager.
        QSDKManager::Instance()->SetGdprCallbacks(std::move(agree), std::move(cancel), std::move(openLink));
    };
    wiring.createLoginDialog = CreateLoginDialog;
    wiring.addStartupTasks = AddStartupTasks;
    wiring.loadingProgress = [](float progress) {
        if (QMainLoginDialog* dialog = QMainLoginDialog::instance()) dialog->SetLoadingProgress(progress);
    };
    wiring.startAuth = StartAuth;
    QGameRuntime::SetWiring(std::move(wiring));
}

// Extends the run command, which registers before it ("run" sorts before "run startup").
void AddStartupOptions(CLI::App& root) {
    // The first scene: the splash loads "Main" behind its logo.
    engine::SceneManager::RegisterScene("Splash", [](engine::World&) {
        if (std::shared_ptr<const engine::Template> splash = LoadTemplate(kSplash)) {
            engine::Instantiate(*splash);
        } else {
            base::Log::Warningf("no splash: the bundles lack {} (run scripts/build)", kSplash);
            engine::SceneManager::LoadScene("Main");
        }
    });
    engine::SceneManager::RegisterScene("Main", [](engine::World& world) {
        WireStartup();
        BuildMainScene(world);
        InstallJourney(world);
    });
    CLI::App* run = root.get_subcommand("run");
    auto options = std::make_shared<StartupOptions>();
    run->add_flag("--offline", options->offline, "Every outside service offline");
    run->add_flag(
        "--dev", options->development,
        "A development run: the developer panel (its GM button at the top left) and the debug log buffer");
    run->add_option("--sdk", options->sdk, "A stand-in service's fault mode: SERVICE=none|fail|hang|offline");
    run->add_option("--assets-dir", options->assetsDir,
                    "Read-only data folder that holds AssetBundles_android/ (default: the build's own)");
    run->add_option(
        "--backend-dir", options->backendDir,
        "Folder of the simulated backend's accounts, records and database (default: in the data folder); "
        "two data folders that share it are two devices of one service");
    run->add_option("--trace", options->trace,
                    "Print a trace (may repeat): startup (the start-up tasks), flow (the dialogs' events), "
                    "play (touches that no UI element caught)")
        ->check(CLI::IsMember({"startup", "flow", "play"}));
    run->add_option("--lang", options->native.language, "The device language as the platform spells it")
        ->capture_default_str();
    run->add_option("--country", options->native.country, "The device's two-letter country code")
        ->capture_default_str();
    run->add_option("--notch", options->native.notchPixels, "Pixels of a simulated cut-out at the top");
    run->add_option("--memory", options->native.memoryMb, "The device memory in MB")->capture_default_str();
    run->add_option("--os-version", options->native.osVersion, "The device's system version text")
        ->capture_default_str();
    run->parse_complete_callback([options] { Apply(*options); });
}

POMVALE_COMMAND("run startup", AddStartupOptions)

}  // namespace app
