/*
 * Prepares a level for play and sends it off with the boosters the player picked. Init fills the
 * title and chooses between targets and candy gift; booster taps then change the selection kept in
 * the items themselves. OnStart reads that selection once, after the refill and energy checks, and
 * sends the play event for the mode. The level row found by GetLevelFileNames must exist before
 * that, or play does nothing. Closing depends on where the dialog was opened from: after a lost
 * play it leaves the match.
 */
#include "game/levelflow/dialogs/QGameLevelStartDialog.h"

#include "engine/gui/EventSystem.h"
#include "engine/scene/ComponentClass.h"
#include "engine/scene/GameObject.h"
#include "game/core/events/QEventManager.h"
#include "game/core/events/QGameEventComponent.h"
#include "game/core/events/catalogue/AudioEvents.h"
#include "game/core/events/catalogue/DebugPanelEvents.h"
#include "game/core/events/catalogue/DialogEvents.h"
#include "game/core/events/catalogue/LevelEndEvents.h"
#include "game/core/events/catalogue/LevelStartEvents.h"
#include "game/core/events/catalogue/ResourceEvents.h"
#include "game/core/runtime/QGameRuntime.h"
#include "game/gametools/QGameTools.h"
#include "game/levelflow/boosters/QBuyBoosterDialog.h"
#include "game/levelflow/boosters/QPreBoosterItem.h"
#include "game/levelflow/dialogs/StartGate.h"
#include "game/playerdata/QUserData.h"
#include "game/playerdata/records/QM3UserData.h"
#include "game/ui/dialogs/QUIManager.h"
#include "game/ui/localization/QLocalizationManager.h"
#include "game/ui/localization/QLocalizeLabel.h"

namespace {

QUserData* Player() {
    QGameRuntime* runtime = QGameRuntime::Existing();
    return runtime ? runtime->UserData().get() : nullptr;
}

void Show(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (engine::GameObject* target = object.Get()) target->SetActive(shown);
}

void Tip(const std::string& text) {
    if (QEventManager* bus = QEventManager::Instance()) bus->Send(GameEvents::PromptShowTip::Create(text));
}

}  // namespace

void QGameLevelStartDialog::Start() {
    QStartDialogBase::Start();
    engine::Ref<QGameLevelStartDialog> self(this);
    // The listener holds a Ref rather than this, so an energy refill reported after the dialog has
    // gone is ignored.
    GetEventComp().Listen<GameEvents::FillEnergy>([self](GameEvents::FillEnergy*) {
        if (self) self->_lastFillEnergyTime = StartGate::Now();
    });
}

// Also stores the level row that OnStart insists on, so it is more than a lookup. It reads
// _levelId, which must be set first, and ignores its argument; an unknown level gives an empty
// list.
std::vector<std::string> QGameLevelStartDialog::GetLevelFileNames(bool) {
    _levelEntry = QTableManager::Instance().GetLevelByID(_levelId);
    if (!_levelEntry) return {};
    return {_levelEntry->LevelFile()};
}

void QGameLevelStartDialog::Init(QGameMode gameMode, int levelId, bool fromGame) {
    BaseInit(gameMode, levelId);
    if (levelStr) {
        if (gameMode == QGameMode::MASTER)
            QLocalizeLabel::SetText(*levelStr, "TID_UI_MATER_TITLE");
        else
            QLocalizeLabel::SetText(*levelStr, "TID_CODE_LEVEL_TITLE", levelId);
    }
    _isFromGame = fromGame;
    PlaySound(fromGame ? "ui_failed_restart" : "ui_open");
    // Must come before ShowCandyGift, which hides the targets again when the gift is open and
    // otherwise relies on them being shown.
    Show(targetRoot, true);
    ShowCandyGift();
}

// Three outcomes: no gift for this player or mode hides both gift panels; an open gift takes the
// place of the targets; a closed one shows its own panel and keeps the targets. With an unlock
// level of 20, a player at level 19 sees neither panel.
void QGameLevelStartDialog::ShowCandyGift() {
    if (!candyGiftInfo) return;
    QUserData* player = Player();
    if (_gameMode == QGameMode::MASTER || !player ||
        player->GetLevel() < QGameTools::GetCandyGiftUnlockLevel() ||
        QGameTools::GetCandyGiftOpenLevel() <= 0) {
        Show(candyGiftInfo, false);
        Show(candyGiftClosed, false);
        return;
    }
    const bool open = QGameTools::IsCandyGiftOpen();
    Show(candyGiftInfo, open);
    Show(candyGiftClosed, !open);
    Show(targetRoot, !open);
}

// One handler serves all the booster buttons, so it first finds which item's button was pressed.
// Then the first case that fits wins: locked or unlimited gives a tip, owned toggles the
// selection, and none left opens the purchase.
void QGameLevelStartDialog::OnClickBooster() {
    GetEventComp().Send(GameEvents::PlayAudio::Create(ButtonSound::Button));
    engine::EventSystem* events = engine::EventSystem::Current();
    // A button is not selectable: the tapped one is the press being clicked.
    engine::GameObject* pressed = events ? events->Selected() : nullptr;
    if (!pressed && events) pressed = events->Pointer().pointerPress.Get();
    QPreBoosterItem* item = nullptr;
    for (const auto& candidate : _boosterItemList) {
        if (candidate && candidate->button && pressed == &candidate->button->Owner()) item = candidate.Get();
    }
    if (!item) return;
    if (item->ani) item->ani->Play("Start_daoju_selected");
    auto row = QTableManager::Instance().GetM3BoosterByID(item->boosterId);
    QUserData* player = Player();
    if (!row || !player) return;
    const QM3UserData& data = player->m3UserData();
    const bool unlocked = data.IsBoosterUnlocked(row->Id());
    if (!unlocked) {
        Tip(QLocalizationManager::Instance()->Translate("TID_CODE_UNLOCK_ITEM", row->UnlockLevel()));
        return;
    }
    // There is nothing to toggle here, as GetUsedBoosters adds an unlimited booster whether
    // selected or not.
    if (data.IsBoosterUnlimited(row->Id())) {
        Tip(QLocalizationManager::Instance()->Translate("TID_UI_UNLIMITED_DESC"));
        return;
    }
    if (QPreBoosterItem::BoosterCount(row->Id()) > 0) {
        item->selected = !item->selected;
        item->UpdateUI(*row, false);
        return;
    }
    // The purchase may be answered after this dialog and its items have gone, hence the Ref. A
    // success selects the booster at once, without another tap.
    engine::Ref<QPreBoosterItem> target(item);
    QBuyBoosterDialog::Show(row->Id(), [target, row](bool success, int) {
        if (!success || !target) return;
        if (target->ani) target->ani->Play("Start_daoju_complete");
        target->selected = true;
        target->UpdateUI(*row, false);
    });
}

// The flag in each entry tells unlimited use (true) from one taken from the stock (false). Given
// an unlimited booster, a selected one with 2 left and a selected one with 0 left, the result
// holds the first two. The stock is read again here because it may have changed since the tap.
std::vector<BoosterItem> QGameLevelStartDialog::GetUsedBoosters() const {
    std::vector<BoosterItem> used;
    QUserData* player = Player();
    if (!player) return used;
    for (const auto& item : _boosterItemList) {
        if (!item) continue;
        if (player->m3UserData().IsBoosterUnlimited(item->boosterId))
            used.emplace_back(item->boosterId, true);
        else if (item->selected && QPreBoosterItem::BoosterCount(item->boosterId) > 0)
            used.emplace_back(item->boosterId, false);
    }
    return used;
}

void QGameLevelStartDialog::OnStart() {
    if (_isStart) return;
    // After a refill at 100.0, a tap at 100.6 is ignored and one at 101.2 goes through.
    if (StartGate::Now() - _lastFillEnergyTime < kRefillGuardSeconds || !_levelEntry) return;
    // Returns with _isStart still false, so play can be tapped again once there is energy.
    if (!QGameTools::IsEnergyEnough()) {
        StartGate::OpenEnergyDialog(*this);
        return;
    }
    std::vector<BoosterItem> used = GetUsedBoosters();
    // The maps are loaded again only when the level introduces a booster and the player takes
    // none; in the other cases the ones already held are used.
    auto records = !IntroBoosterOfLevel(_levelId).empty() && used.empty() ? LoadMapDatas() : _eraseMapDatas;
    // Set before the event goes out, so a second tap while it is being handled cannot start the
    // level twice.
    _isStart = true;
    // Handling the play event may destroy this dialog, so after the send it is touched only
    // through this Ref.
    engine::Ref<QGameLevelStartDialog> self(this);
    QEventManager* bus = QEventManager::Instance();
    if (bus) {
        if (_gameMode == QGameMode::MASTER)
            bus->Send(
                GameEvents::ErasePlayMaster::Create(_levelId, _mainLevelFileName, records, used, false));
        else
            bus->Send(
                GameEvents::ErasePlayLevel::Create(_levelId, _mainLevelFileName, records, used, _isFromGame));
    }
    if (self) self->closeSound = ButtonSound::None;
}

// The close event goes out in both cases. After a lost play there is no level to fall back to, so
// closing also exits the match, once the dialog is popped or at once if it cannot be.
void QGameLevelStartDialog::OnClose() {
    GetEventComp().Send(GameEvents::StartDialogClose::Create());
    if (!_isFromGame) {
        QStartDialogBase::OnClose();
        return;
    }
    // The mode is copied because the lambda may run when the dialog no longer exists.
    const QGameMode mode = _gameMode;
    auto home = [mode] {
        if (QEventManager* bus = QEventManager::Instance())
            bus->Send(GameEvents::ExitMatch::Create(mode, false, 0));
    };
    QUIManager* manager = dialogManager();
    if (!manager || !manager->PopDialog(this, home)) home();
}

void QGameLevelStartDialog::OnShowTool() { GetEventComp().Send(GameEvents::DebugEnable::Create(true)); }
void QGameLevelStartDialog::OnHideTool() { GetEventComp().Send(GameEvents::DebugEnable::Create(false)); }

POMVALE_COMPONENT(QGameLevelStartDialog, "QGameLevelStartDialog", QStartDialogBase)
