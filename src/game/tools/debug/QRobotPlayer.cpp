/*
 * Plays the game unattended by looking at the top dialog and the running play and taking the one
 * step that fits. Play is the hub: events, closed dialogs and delayed calls all lead back to it,
 * and it hands over to AIMove when the board needs a move. A step either has an event that will
 * follow it or schedules the next look itself; a new branch must do one of the two, or the robot
 * stands still. Stop sets a flag that both methods test.
 */
#include "game/tools/debug/QRobotPlayer.h"

#include <algorithm>

#include "engine/scene/ComponentClass.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "game/core/events/QGameEventComponent.h"
#include "game/core/events/catalogue/BoardInputEvents.h"
#include "game/core/events/catalogue/DebugPanelEvents.h"
#include "game/core/events/catalogue/DialogEvents.h"
#include "game/core/events/catalogue/LevelStartEvents.h"
#include "game/core/events/catalogue/ResourceEvents.h"
#include "game/core/runtime/QGameRuntime.h"
#include "game/core/timers/BehaviourExt.h"
#include "game/home/main/QMainDialog.h"
#include "game/home/rewards/QCommonRewardFullScreenDialog.h"
#include "game/levelflow/QEraseManager.h"
#include "game/levelflow/QEraseMapController.h"
#include "game/levelflow/dialogs/QGameBonusLevelStartDialog.h"
#include "game/levelflow/dialogs/QGameCompleteDialog.h"
#include "game/levelflow/dialogs/QGameContinueDialog.h"
#include "game/levelflow/dialogs/QGameLevelStartDialog.h"
#include "game/levelflow/dialogs/QGameSuccessDialog.h"
#include "game/levelflow/special/MainGreedyCaveDialog.h"
#include "game/levelflow/special/MainGreedyCaveRewardDialog.h"
#include "game/levelflow/special/MainSaveLilyRewardDialog.h"
#include "game/levelflow/special/MainSaveLilyStartDialog.h"
#include "game/match3/model/QEraseRuntimeData.h"
#include "game/playerdata/QUserData.h"
#include "game/tools/bot/QBotAI.h"
#include "game/ui/dialogs/QUIManager.h"

namespace robot {

namespace {

QMatch3::QEraseMapController* RunningPlay() {
    QMatch3::QEraseManager* manager = QMatch3::QEraseManager::Existing();
    return manager ? manager->eraseController() : nullptr;
}

// These are dialog names as the push event carries them. A renamed dialog must be changed here
// too, or its opening no longer wakes the robot.
bool IsLevelEndDialog(const std::string& name) {
    return name == "Main_Level_Win" || name == "Main_Level_Success" || name == "Main_Level_No_Move";
}

}  // namespace

// Constructor and destructor are defined here, where QBotAI is a complete type, as a unique_ptr
// needs in order to delete it.
QRobotPlayer::QRobotPlayer() = default;
QRobotPlayer::~QRobotPlayer() = default;

void QRobotPlayer::Start() {
    QComponentBase::Start();
    QGameEventComponent& events = GetEventComp();
    events.Listen<RobotEvents::StopRobotPlayer>([this](RobotEvents::StopRobotPlayer*) { Stop(); });
    events.Listen<GameEvents::EraseStartAnimationDone>(
        [this](GameEvents::EraseStartAnimationDone*) { Play(); });
    events.Listen<GameEvents::EraseWaitForInput>([this](GameEvents::EraseWaitForInput*) {
        // A board that is still animating is left alone; a later event brings the robot back.
        if (QMatch3::QEraseMapController* play = RunningPlay(); play && !play->AnimPlaying()) Play();
    });
    events.Listen<QUIEvents::DialogPushFinish>([this](QUIEvents::DialogPushFinish* event) {
        if (event && IsLevelEndDialog(event->dialogName)) Play();
    });
    events.Send(GameEvents::DebugFinishIntro::Create());
    if (const std::shared_ptr<QUserData>& record = QGameRuntime::Instance()->UserData())
        record->SetRemoveAds(true);
    // The AI must exist before the first Play, because AIMove returns at once without it.
    _ai = std::make_unique<QBotAI>(false);
    Play();
}

// The object goes at the frame's end; from now on no trigger or pending step plays.
void QRobotPlayer::Stop() {
    if (_stopped) return;
    _stopped = true;
    SceneObject().SetActive(false);
    SceneObject().GetWorld().Destroy(SceneObject());
}

void QRobotPlayer::PlayAfter(float seconds) {
    // The robot can be destroyed during the delay, so the callback holds a Ref and tests it
    // instead of using this.
    engine::Ref<QRobotPlayer> self(this);
    BehaviourExt::Delay(this, seconds, [self] {
        if (self) self->Play();
    });
}

void QRobotPlayer::Play() {
    if (_stopped) return;
    QUIManager* manager = QUIManager::Existing();
    QGameDialogBase* top = manager ? manager->GetTop() : nullptr;
    engine::Ref<QRobotPlayer> self(this);
    // Add this handler before the call that closes the dialog; a dialog that closes at once would
    // otherwise go unnoticed and the chain would end.
    auto playOnClose = [self](QGameDialogBase& dialog) {
        dialog.ClosedEvent.Add([self] {
            if (self) self->Play();
        });
    };
    QMatch3::QEraseMapController* play = RunningPlay();
    QMatch3::QEraseManager* erase = QMatch3::QEraseManager::Existing();
    if (erase && erase->IsInM3() && play) {
        // Once the goal is reached, no more moves are made. Each pass presses on through whichever
        // end dialog is on top and looks again after 1 second, or 2.5 after the complete dialog.
        // With an unknown dialog or none, the casts give null and the pass simply waits.
        if (play->eraseRuntime() && play->eraseRuntime()->goal.IsTargetFinished()) {
            float wait = 1.0f;
            if (auto* success = dynamic_cast<QGameSuccessDialog*>(top)) {
                success->OnSkip();
            } else if (auto* complete = dynamic_cast<QGameCompleteDialog*>(top)) {
                complete->OnContinue();
                wait = 2.5f;
            } else if (auto* cave = dynamic_cast<MainGreedyCaveRewardDialog*>(top)) {
                cave->OnContinue();
            } else if (auto* lily = dynamic_cast<MainSaveLilyRewardDialog*>(top)) {
                lily->OnContinue();
            } else if (auto* reward = dynamic_cast<QCommonRewardFullScreenDialog*>(top)) {
                reward->OnClose();
            }
            // TODO(feature): the mini garden's reward dialog is continued the same way once the
            // mini garden lands.
            PlayAfter(wait);
            return;
        }
        if (auto* offer = dynamic_cast<QGameContinueDialog*>(top)) {
            // The offer's price in gems is granted first, so that the purchase just below can be
            // paid whatever the player owns.
            if (const auto& price = offer->priceRow())
                GetEventComp().Send(GameEvents::UserAddItem::Create(ItemType::GEM, price->CostGem(),
                                                                    ResourceSlot::Debug, true));
            playOnClose(*offer);
            offer->OnPurchase();
            return;
        }
        AIMove();
        return;
    }
    if (!top) {
        // Nothing on screen and no play: look again shortly, as the game always comes back home.
        PlayAfter(1.0f);
        return;
    }
    if (dynamic_cast<QMainDialog*>(top)) {
        const std::shared_ptr<QUserData>& record = QGameRuntime::Instance()->UserData();
        // Without a record the robot prepares level 1. The look a second later finds the dialog
        // that this has brought up, if there is one.
        GetEventComp().Send(
            GameEvents::EraseLevelPrepare::Create(record ? record->GetLevel() : 1, false, false));
        PlayAfter(1.0f);
    } else if (auto* start = dynamic_cast<QGameLevelStartDialog*>(top)) {
        // Nothing is scheduled after a start button: the event for the finished start animation
        // calls Play again.
        start->OnStart();
    } else if (auto* bonus = dynamic_cast<QGameBonusLevelStartDialog*>(top)) {
        bonus->OnStart();
    } else if (auto* cave = dynamic_cast<MainGreedyCaveDialog*>(top)) {
        cave->OnStart();
    } else if (auto* lily = dynamic_cast<GameEvents::MainSaveLilyStartDialog*>(top)) {
        lily->OnStart();
    } else {
        // A dialog the robot has no rule for is closed, and its closing leads to the next look at
        // what lies beneath.
        playOnClose(*top);
        top->OnClose();
    }
}

void QRobotPlayer::AIMove() {
    QMatch3::QEraseMapController* play = RunningPlay();
    // The delayed retry below enters here directly, without passing through Play, so every
    // condition is tested again.
    if (_stopped || !play || !play->isWaitingForInput() || !play->eraseFlow() || !_ai) return;
    // The AI is set up from the flow before each move, because the board has changed since the
    // last one.
    _ai->Init(*play->eraseFlow());
    // The leading colons are needed: inside this class, plain AIMove names the method and hides
    // the type.
    const std::optional<::AIMove> move = _ai->GetMove();
    if (!move) return;
    const bool accepted =
        move->type == AIMoveType::SWAP ? play->Swap(move->coFrom, move->coTo) : play->DoubleTap(move->coFrom);
    // After an accepted move the next wait-for-input event continues the play. A refused one sends
    // no such signal, so the robot tries again in a second.
    if (accepted) return;
    engine::Ref<QRobotPlayer> self(this);
    BehaviourExt::Delay(this, 1.0f, [self] {
        if (self) self->AIMove();
    });
}

}  // namespace robot

POMVALE_COMPONENT(robot::QRobotPlayer, "QRobotPlayer", QComponentBase)
