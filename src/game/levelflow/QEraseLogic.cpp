#include "game/levelflow/QEraseLogic.h"

#include "base/EnumNames.h"
#include "base/Log.h"
#include "base/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "game/core/events/QGameEventComponent.h"
#include "game/core/events/catalogue/AudioEvents.h"
#include "game/core/events/catalogue/BoardInputEvents.h"
#include "game/core/events/catalogue/DialogEvents.h"
#include "game/core/events/catalogue/LevelEndEvents.h"
#include "game/core/events/catalogue/LevelStartEvents.h"
#include "game/core/events/catalogue/TutorialEvents.h"
#include "game/levelflow/QEraseManager.h"
#include "game/levelflow/QEraseMapController.h"
#include "game/match3/model/QEraseMapData.h"
#include "game/match3/model/QEraseMapExtraData.h"
#include "game/match3/model/QEraseRandom.h"
#include "game/match3/model/QEraseRuntimeData.h"
#include "game/match3/rules/QErasePool.h"
#include "game/match3/view/QEraseElementPool.h"

namespace QMatch3 {

namespace {

std::optional<std::uint32_t>& PlaySeed() {
    static std::optional<std::uint32_t> seed;
    return seed;
}

}  // namespace

void QEraseLogic::SetPlaySeed(std::optional<std::uint32_t> seed) { PlaySeed() = seed; }

QEraseLogic::QEraseLogic() = default;
QEraseLogic::~QEraseLogic() = default;

void QEraseLogic::registerEvents() {
    auto& events = GetEventComp();
    events.Listen<GameEvents::EraseStartGame>([this](GameEvents::EraseStartGame* e) { OnStartGame(e); });
    events.Listen<GameEvents::EraseEndGame>(
        [this](GameEvents::EraseEndGame* e) { OnEndGame(e && e->restart); });
    events.Listen<GameEvents::EraseSetActionAllowed>([this](GameEvents::EraseSetActionAllowed* e) {
        if (e) _eraseActionMask = e->mask;
    });
    events.Listen<GameEvents::PauseEraseGame>([this](GameEvents::PauseEraseGame*) {
        if (_eraseController) _eraseController->Pause(true);
    });
    events.Listen<GameEvents::EraseAction>([this](GameEvents::EraseAction* e) { OnAction(e); });
    events.Listen<GameEvents::InvalidAction>([this](GameEvents::InvalidAction*) {
        if (_eraseController) _eraseController->HideTapEffect();
    });
    events.Listen<GameEvents::EndIntro>([this](GameEvents::EndIntro*) {
        if (_eraseController && _runtime && _runtime->gameMode == QGameMode::NORMAL &&
            _runtime->levelId <= 20)
            _eraseController->SetHintIntro(true);
    });
    // TODO(feature): give-up and restart (EraseExitManually), continues (EraseIncreaseMove), the
    // booster tutorial and the way home (ExitMatch) come with the rest of the level flow.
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
    const auto& extra = event->extraData;
    const Loading type = extra && extra->greedyCaveCfg() ? Loading::GreedyCave
                         : extra && extra->saveLilyCfg() ? Loading::SaveLily
                                                         : Loading::EnterGame;
    // The start event is pooled: what the overlay's callbacks need is copied out of it.
    auto start = std::make_shared<StartRequest>(
        StartRequest{event->levelId, event->mapDatas, event->extraData, event->usedItems, event->isEditor,
                     event->gameMode, event->endLastGame});
    engine::Ref<QEraseLogic> self(this);
    GetEventComp().Send(GameEvents::LoadingFade::Create(
        type,
        [self, start](std::function<void()> proceed) {
            if (!self) return;
            self->BuildPlay(*start);
            // The views of the level are loaded before the overlay lifts.
            // TODO(feature): the level's sounds are loaded first (UnloadSound, PreLoadSound).
            if (QEraseElementPool* pool = QEraseElementPool::Instance(); pool && !start->mapDatas.empty())
                pool->Preload(*start->mapDatas.back(), std::move(proceed));
            else if (proceed)
                proceed();
        },
        [self] {
            if (!self || !self->_eraseController) return;
            self->_eraseController->StartPlay();
            self->GetEventComp().Send(GameEvents::PlayMusic::Create(false));
        }));
}

void QEraseLogic::BuildPlay(const StartRequest& start) {
    // TODO(feature): every dialog closes and the home bundle is unloaded on the way in.
    if (start.endLastGame)
        GetEventComp().Send(GameEvents::EraseEndGame::Create(true));
    else
        GetEventComp().Send(GameEvents::CloseTip::Create());
    EndUnFinishedErase();
    std::vector<QEraseMapData> pages;
    for (const auto& page : start.mapDatas)
        if (page) pages.push_back(*page);
    if (pages.empty()) {
        base::Log::Error("A play was started without a level record");
        return;
    }
    if (const auto seed = PlaySeed()) {
        QEraseRandom::SetSeed(static_cast<int>(*seed));
        base::Random::Shared().Seed(*seed);
    }
    _runtime = std::make_shared<QEraseRuntimeData>(start.levelId, std::move(pages), start.usedItems,
                                                   start.extraData, start.gameMode, start.isEditor);
    // TODO(feature): the HUD ("Game_Dialog") is pushed here and handed to the controller.
    _gameDialog = nullptr;
    _eraseController = std::make_unique<QEraseMapController>(_runtime, _gameDialog, start.isEditor);
    if (QEraseManager* manager = QEraseManager::Instance())
        manager->SetEraseController(_eraseController.get());
    // TODO(feature): the banner advert and its strip (ResetAdState, ShowBannerAd).
    _eraseController->Init();
    if (start.extraData) _eraseController->SetHintIntro(start.extraData->forceFirstSquare());
}

void QEraseLogic::OnAction(GameEvents::EraseAction* event) {
    if (!event || !_eraseController) return;
    if ((static_cast<std::uint32_t>(event->eventType) & _eraseActionMask) == 0) {
        base::Log::Warning(std::string(base::EnumName(event->eventType)) + " is blocked by action mask!");
        return;
    }
    const QCoordinate cell = event->coordinate;
    switch (event->eventType) {
        case QEraseActionType::DRAG: {
            if (_eraseController->isEditor()) {
                _eraseController->DragElement(cell, event->direction);
                break;
            }
            const QDirection dir = event->direction;
            // The tutorial may keep a drag off cells it has not opened; without a tutorial to ask,
            // nobody answers and the drag goes through.
            auto answered = std::make_shared<bool>(false);
            engine::Ref<QEraseLogic> self(this);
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
            // TODO(feature): with a booster armed the tap uses it on the cell.
            [[fallthrough]];
        case QEraseActionType::DOUBLE_TAP:
            // A single tap on a cell acts exactly as a double tap.
            _eraseController->DoubleTapElement(cell);
            break;
        default:
            break;
    }
}

void QEraseLogic::EndUnFinishedErase() {
    if (_eraseController) {
        GetEventComp().Send(GameEvents::EraseExitGame::Create(_eraseController->eraseRuntime()));
        _eraseController->Release();
        _eraseController.reset();
    }
    if (QEraseManager* manager = QEraseManager::Instance()) manager->SetEraseController(nullptr);
    _runtime.reset();
}

void QEraseLogic::OnEndGame(bool restart) {
    _eraseActionMask = 15;
    if (QEraseElementPool* pool = QEraseElementPool::Existing()) pool->Clear();
    QErasePool::Instance().Clear();
    EndUnFinishedErase();
    GetEventComp().Send(GameEvents::CloseTip::Create());
    // TODO(feature): dialogs close, tweens other than the overlay's stop, and unless restarting
    // the bundles "match3ui", "match3" and "savelily" are unloaded.
    (void)restart;
}

}  // namespace QMatch3

POMVALE_COMPONENT(QMatch3::QEraseLogic, "QMatch3.QEraseLogic", QLogicBase)
