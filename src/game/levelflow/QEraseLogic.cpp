/*
 * Turns game events into the life of one play: a start event is copied into a StartRequest, the
 * loading overlay calls back to build runtime, HUD and controller in that order, and the
 * controller starts once the overlay has gone. While a controller exists, frame ticks, board
 * gestures and continues are forwarded to it. Without one they do nothing, so the controller
 * pointer doubles as the "play is open" flag. Ending goes through OnEndGame and
 * EndUnFinishedErase, and a new start runs the latter again before building. The manager holds
 * only a raw pointer to the controller, set after building and cleared on teardown.
 */
#include "game/levelflow/QEraseLogic.h"

#include <stdexcept>

#include "base/EnumNames.h"
#include "base/Log.h"
#include "base/Random.h"
#include "engine/anim/TweenManager.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "game/core/events/QGameEventComponent.h"
#include "game/core/events/catalogue/AdEvents.h"
#include "game/core/events/catalogue/AppFlowEvents.h"
#include "game/core/events/catalogue/AudioEvents.h"
#include "game/core/events/catalogue/BoardInputEvents.h"
#include "game/core/events/catalogue/DialogEvents.h"
#include "game/core/events/catalogue/HomeEvents.h"
#include "game/core/events/catalogue/LevelEndEvents.h"
#include "game/core/events/catalogue/LevelStartEvents.h"
#include "game/core/events/catalogue/TutorialEvents.h"
#include "game/core/timers/BehaviourExt.h"
#include "game/core/types/QEraseExitOption.h"
#include "game/gametools/QGameTools.h"
#include "game/levelflow/QEraseManager.h"
#include "game/levelflow/QEraseMapController.h"
#include "game/levelflow/hud/QEraseGameDialog.h"
#include "game/match3/effects/QVibrations.h"
#include "game/match3/model/QEraseMapData.h"
#include "game/match3/model/QEraseMapExtraData.h"
#include "game/match3/model/QEraseRandom.h"
#include "game/match3/model/QEraseRuntimeData.h"
#include "game/match3/rules/QErasePool.h"
#include "game/match3/view/QEraseElementPool.h"
#include "game/ui/dialogs/QUIManager.h"
#include "game/ui/resources/QNewResourceManager.h"

namespace QMatch3 {

namespace {

// A function-local static: one seed for the whole process, created on first use and shared by
// every instance of the component.
std::optional<std::uint32_t>& PlaySeed() {
    static std::optional<std::uint32_t> seed;
    return seed;
}

}  // namespace

// Takes effect at the next BuildPlay; a play already running keeps its random sequence. Passing an
// empty optional stops the reseeding.
void QEraseLogic::SetPlaySeed(std::optional<std::uint32_t> seed) { PlaySeed() = seed; }

QEraseLogic::QEraseLogic() = default;
// Defined here because the header only forward-declares QEraseMapController, and destroying the
// unique_ptr needs the complete type.
QEraseLogic::~QEraseLogic() = default;

void QEraseLogic::registerEvents() {
    auto& events = GetEventComp();
    events.Listen<GameEvents::EraseStartGame>([this](GameEvents::EraseStartGame* e) { OnStartGame(e); });
    events.Listen<GameEvents::EraseExitManually>([this](GameEvents::EraseExitManually* e) {
        if (!e || !_eraseController) return;
        // The exit event always carries the give-up bit; a restart comes with it set as well.
        const auto bits = static_cast<std::int32_t>(e->option);
        // Test the restart bit first. With both bits set the option is RESTART, with only the
        // give-up bit it is MANUALLY_EXIT; testing give-up first would turn every restart into an
        // exit.
        const QEraseExitOption option = (bits & static_cast<std::int32_t>(QEraseExitOption::RESTART)) != 0
                                            ? QEraseExitOption::RESTART
                                            : QEraseExitOption::MANUALLY_EXIT;
        _eraseController->EndGame(static_cast<std::uint32_t>(option));
    });
    // A null event counts as a plain end, not a restart, so the play's bundles are then unloaded
    // too.
    events.Listen<GameEvents::EraseEndGame>(
        [this](GameEvents::EraseEndGame* e) { OnEndGame(e && e->restart); });
    events.Listen<GameEvents::EraseSetActionAllowed>([this](GameEvents::EraseSetActionAllowed* e) {
        if (e) _eraseActionMask = e->mask;
    });
    events.Listen<GameEvents::PauseEraseGame>([this](GameEvents::PauseEraseGame*) {
        if (_eraseController) _eraseController->Pause(true);
    });
    events.Listen<GameEvents::TriggerBoosterUnlockIntro>([](GameEvents::TriggerBoosterUnlockIntro*) {});
    events.Listen<GameEvents::EraseAction>([this](GameEvents::EraseAction* e) { OnAction(e); });
    events.Listen<GameEvents::InvalidAction>([this](GameEvents::InvalidAction*) {
        if (_eraseController) _eraseController->HideTapEffect();
    });
    events.Listen<GameEvents::EraseIncreaseMove>([this](GameEvents::EraseIncreaseMove* e) {
        if (e) OnIncreaseMove(e->move, e->booster, e->boosterBeside);
    });
    // The hint intro after a tutorial is limited to normal play up to and including level 20:
    // level 20 still gets it, level 21 does not.
    events.Listen<GameEvents::EndIntro>([this](GameEvents::EndIntro*) {
        if (_eraseController && _runtime && _runtime->gameMode == QGameMode::NORMAL &&
            _runtime->levelId <= 20)
            _eraseController->SetHintIntro(true);
    });
    events.Listen<GameEvents::ExitMatch>([this](GameEvents::ExitMatch* e) {
        if (e) OnExitMatch(e->gameMode, e->success, e->gemReward);
    });
}

void QEraseLogic::Update() {
    if (_eraseController) _eraseController->Update(Owner().GetWorld().GetTime().DeltaTime());
}

void QEraseLogic::FixedUpdate() {
    if (_eraseController) _eraseController->FixedUpdate();
}

void QEraseLogic::OnStartGame(GameEvents::EraseStartGame* event) {
    if (!event) return;
    using Loading = GameEvents::LoadingFade::LoadingType;
    // The overlay's look follows the extra data. The greedy cave config is checked first, so it
    // wins when both configs are present; no extra data gives the ordinary EnterGame overlay.
    const auto& extra = event->extraData;
    const Loading type = extra && extra->greedyCaveCfg() ? Loading::GreedyCave
                         : extra && extra->saveLilyCfg() ? Loading::SaveLily
                                                         : Loading::EnterGame;
    // The start event is pooled: what the overlay's callbacks need is copied out of it.
    auto start = std::make_shared<StartRequest>(
        StartRequest{event->levelId, event->mapDatas, event->extraData, event->usedItems, event->isEditor,
                     event->gameMode, event->endLastGame});
    // The callbacks run later, when this component may be gone, so they hold a Ref and test it
    // instead of capturing this.
    engine::Ref<QEraseLogic> self(this);
    GetEventComp().Send(GameEvents::LoadingFade::Create(
        type,
        [self, start](std::function<void()> proceed) {
            if (!self) return;
            self->BuildPlay(*start);
            // The level's sounds, then the views of the level, are loaded before the overlay lifts.
            auto preloadViews = [start, proceed = std::move(proceed)]() mutable {
                if (QEraseElementPool* pool = QEraseElementPool::Instance(); pool && !start->mapDatas.empty())
                    pool->Preload(*start->mapDatas.back(), std::move(proceed));
                else if (proceed)
                    proceed();
            };
            // Lobby sounds go first, then the game sounds load, and their completion starts the
            // view preload. Only the end of that chain calls proceed, which lets the overlay lift;
            // with no pool or no pages, proceed is called directly.
            self->GetEventComp().Send(GameEvents::UnloadSound::Create(PreloadType::Lobby));
            self->GetEventComp().Send(
                GameEvents::PreLoadSound::Create(PreloadType::Game, std::move(preloadViews)));
        },
        [self] {
            // There is no controller here when BuildPlay stopped early for lack of pages, so
            // neither the play nor its music starts.
            if (!self || !self->_eraseController) return;
            self->_eraseController->StartPlay();
            self->GetEventComp().Send(GameEvents::PlayMusic::Create(false));
        }));
}

// Order matters: the old play is closed first, then the random sources are seeded, then the
// runtime, HUD and controller are created, each needing the one before. Init comes last, once the
// HUD knows its bottom inset.
void QEraseLogic::BuildPlay(const StartRequest& start) {
    if (QUIManager* stack = QUIManager::Existing()) stack->ClearDialogs();
    // Ending the last game comes back to OnEndGame of this component, with restart set so that the
    // match bundles stay loaded for the new play. OnEndGame closes the tip itself, hence the
    // separate CloseTip in the other branch.
    if (start.endLastGame)
        GetEventComp().Send(GameEvents::EraseEndGame::Create(true));
    else
        GetEventComp().Send(GameEvents::CloseTip::Create());
    if (QNewResourceManager* resources = QNewResourceManager::Instance())
        resources->UnloadAssetBundle("home", true);
    // Catches a play left open when endLastGame was not set. After OnEndGame there is no
    // controller left, and the call merely clears pointers that are already empty.
    EndUnFinishedErase();
    // The first level is played straight after the first start, when nothing is left over yet.
    if (start.levelId != 1) ReleaseUnusedAssets();
    // The play gets its own copies of the level records, so the shared const originals stay
    // untouched. Null entries are dropped and the order is kept: {A, null, B} becomes two pages, A
    // then B.
    std::vector<QEraseMapData> pages;
    for (const auto& page : start.mapDatas)
        if (page) pages.push_back(*page);
    if (pages.empty()) {
        base::Log::Error("A play was started without a level record");
        return;
    }
    // Seeding comes before the runtime and controller are built, so that whatever they draw while
    // being set up already belongs to the repeatable sequence.
    if (const auto seed = PlaySeed()) {
        QEraseRandom::SetSeed(static_cast<int>(*seed));
        base::Random::Shared().Seed(*seed);
    }
    _runtime = std::make_shared<QEraseRuntimeData>(start.levelId, std::move(pages), start.usedItems,
                                                   start.extraData, start.gameMode, start.isEditor);
    _gameDialog = PushGameDialog();
    // The HUD pointer may be null here when the dialog could not be shown; the play is built all
    // the same, and the HUD setup below is skipped.
    _eraseController = std::make_unique<QEraseMapController>(_runtime, _gameDialog.Get(), start.isEditor);
    if (QEraseManager* manager = QEraseManager::Instance())
        manager->SetEraseController(_eraseController.get());
    if (QEraseGameDialog* hud = _gameDialog.Get()) {
        // The ad rules answer at once; the banner's answer decides the HUD's bottom inset.
        bool bannerShown = false;
        // An editor play asks for no ads, so bannerShown stays false for it. The callback writes
        // to a local variable by reference and must therefore run before Send returns.
        if (!start.isEditor) {
            GetEventComp().Send(GameEvents::ResetAdState::Create());
            GetEventComp().Send(
                GameEvents::ShowBannerAd::Create([&bannerShown](bool shown) { bannerShown = shown; }));
        }
        hud->InitBannerBg(bannerShown);
        if (start.isEditor && hud->bottomBlack) hud->bottomBlack->Owner().SetActive(false);
    }
    _eraseController->Init();
    if (start.extraData) _eraseController->SetHintIntro(start.extraData->forceFirstSquare());
}

// Returns null in three cases: no dialog stack exists, the pushed dialog is of another class, or
// PushDialog throws std::invalid_argument. Other exceptions pass through to the caller.
QEraseGameDialog* QEraseLogic::PushGameDialog() {
    QUIManager* stack = QUIManager::Existing();
    if (!stack) return nullptr;
    try {
        return dynamic_cast<QEraseGameDialog*>(stack->PushDialog("match3ui", "Game_Dialog"));
    } catch (const std::invalid_argument& error) {
        base::Log::Error(std::string("The level HUD cannot be shown: ") + error.what());
        return nullptr;
    }
}

void QEraseLogic::OnAction(GameEvents::EraseAction* event) {
    if (!event || !_eraseController) return;
    // An action passes when its type shares at least one bit with the mask. The default 15 opens
    // the four lowest bits; a mask of 0 blocks every action.
    if ((static_cast<std::uint32_t>(event->eventType) & _eraseActionMask) == 0) {
        base::Log::Warning(std::string(base::EnumName(event->eventType)) + " is blocked by action mask!");
        return;
    }
    const QCoordinate cell = event->coordinate;
    switch (event->eventType) {
        case QEraseActionType::DRAG: {
            // Editor drags skip the tutorial question and go straight to the board.
            if (_eraseController->isEditor()) {
                _eraseController->DragElement(cell, event->direction);
                break;
            }
            const QDirection dir = event->direction;
            // The tutorial may keep a drag off cells it has not opened; without a tutorial to ask,
            // nobody answers and the drag goes through.
            auto answered = std::make_shared<bool>(false);
            engine::Ref<QEraseLogic> self(this);
            // Both cells of the swap are asked about, the touched one and its neighbour in the
            // drag direction. A "not valid" answer still sets answered, which is what keeps the
            // fallback below from dragging anyway.
            GetEventComp().Send(GameEvents::IsCoordsValidInFTE::Create(
                {cell, cell + dir}, [self, answered, cell, dir](bool valid) {
                    *answered = true;
                    if (valid && self && self->_eraseController)
                        self->_eraseController->DragElement(cell, dir);
                }));
            if (!*answered) _eraseController->DragElement(cell, dir);
            break;
        }
        case QEraseActionType::TAP:
            // With a booster armed, the tap aims the booster and never reaches the normal tap
            // handling. Only a successful use is reported as UseBoosterItemDone; a miss gives
            // sound and vibration when the controller asks for a fail tip.
            if (_eraseController->boosterButtonPressed()) {
                std::string boosterId;
                bool showFailTip = false;
                const bool used = _eraseController->BoosterTapElement(cell, boosterId, showFailTip);
                if (used) {
                    GetEventComp().Send(GameEvents::UseBoosterItemDone::Create(true, boosterId, false));
                } else if (showFailTip) {
                    GetEventComp().Send(GameEvents::PlayAudio::Create("m3_keep"));
                    QVibrations::VibrationsWarning();
                }
                // The HUD is told about the outcome whether or not the booster was used, as long
                // as the controller named one.
                if (!boosterId.empty())
                    if (QEraseGameDialog* hud = _gameDialog.Get())
                        hud->FinishBooster(boosterId, used, showFailTip);
                break;
            }
            [[fallthrough]];
        case QEraseActionType::DOUBLE_TAP:
            // A single tap on a cell acts exactly as a double tap.
            _eraseController->DoubleTapElement(cell);
            break;
        default:
            break;
    }
}

// EraseExitGame is sent while the controller still lives, so listeners receive the runtime of the
// play being closed. Safe to repeat: without a controller, no event goes out.
void QEraseLogic::EndUnFinishedErase() {
    if (_eraseController) {
        GetEventComp().Send(GameEvents::EraseExitGame::Create(_eraseController->eraseRuntime()));
        _eraseController->Release();
        _eraseController.reset();
    }
    if (QEraseManager* manager = QEraseManager::Instance()) manager->SetEraseController(nullptr);
    // Drops only this component's share; a listener that kept the shared_ptr from the exit event
    // keeps the runtime alive.
    _runtime.reset();
}

void QEraseLogic::OnIncreaseMove(int amount, const std::vector<std::string>& boosters, bool boosterBeside) {
    if (!_eraseController || !_runtime) return;
    // The same amount counts as time on a TIME map and as moves on any other. An amount of 5 adds
    // 5 to one of the two, before Continue resumes the board and learns which it was.
    const bool isMove = _runtime->mode() != QMapMode::TIME;
    if (isMove)
        _runtime->AddMove(amount, false);
    else
        _runtime->AddTime(amount, false);
    _eraseController->Continue(boosters, boosterBeside, isMove, amount);
}

void QEraseLogic::OnEndGame(bool restart) {
    // Read before the teardown, because EndUnFinishedErase destroys the controller that knows it.
    const bool editor = _eraseController && _eraseController->isEditor();
    if (QUIManager* stack = QUIManager::Existing()) stack->ClearDialogs();
    // Back to the default, so a restriction set during this play does not carry over into the
    // next.
    _eraseActionMask = 15;
    if (QEraseElementPool* pool = QEraseElementPool::Existing()) pool->Clear();
    QErasePool::Instance().Clear();
    EndUnFinishedErase();
    GetEventComp().Send(GameEvents::CloseTip::Create());
    // The loading overlay, a flying resource and a fading sound run on past the play.
    engine::TweenManager::Instance().KillAllExcept({engine::TweenId("prompt_fly_res"),
                                                    engine::TweenId("screen_fade_tween"),
                                                    engine::TweenId("audio_stop_fade_tween")});
    // A restart needs the same bundles again at once, so only a real end of a non-editor play
    // unloads them.
    if (editor || restart) return;
    if (QNewResourceManager* resources = QNewResourceManager::Instance())
        for (const char* bundle : {"match3ui", "match3", "saveLily"})
            resources->UnloadAssetBundle(bundle, true);
}

void QEraseLogic::ReleaseUnusedAssets() {
    if (QNewResourceManager* resources = QNewResourceManager::Instance()) resources->UnloadUnusedAssets();
}

// The switch to home happens behind the overlay: the play is torn down before GameToHome is sent,
// and the overlay waits for the lobby sounds because proceed is handed to their preload.
void QEraseLogic::OnExitMatch(QGameMode gameMode, bool success, int gemReward) {
    (void)gameMode;
    QGameTools::lastSuperSaleTriggerTime = 0;
    GetEventComp().Send(GameEvents::HideBannerAd::Create());
    engine::Ref<QEraseLogic> self(this);
    GetEventComp().Send(GameEvents::LoadingFade::Create(
        GameEvents::LoadingFade::LoadingType::QuitGame,
        [self, success, gemReward](std::function<void()> proceed) {
            if (!self) return;
            auto& events = self->GetEventComp();
            events.Send(GameEvents::EraseEndGame::Create(false));
            if (QUIManager* stack = QUIManager::Existing()) stack->ClearDialogs();
            using Reason = GameEvents::GameToHome::Reason;
            // Gems travel home only with a win: a loss with gemReward 10 still sends 0.
            events.Send(GameEvents::GameToHome::Create(success ? Reason::m3_success : Reason::m3_fail,
                                                       success ? gemReward : 0));
            // By then the play's objects are gone at a frame's end, and with them their holds.
            BehaviourExt::Delay(self.Get(), kReleaseDelayOnExit, [] { ReleaseUnusedAssets(); });
            events.Send(GameEvents::UnloadSound::Create(PreloadType::Game));
            events.Send(GameEvents::PreLoadSound::Create(PreloadType::Lobby, std::move(proceed)));
        },
        [self] {
            if (self) self->GetEventComp().Send(GameEvents::ShowHomeDone::Create());
        }));
}

}  // namespace QMatch3

POMVALE_COMPONENT(QMatch3::QEraseLogic, "QMatch3.QEraseLogic", QLogicBase)
