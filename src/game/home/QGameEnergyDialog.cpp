/*
 * Shows the player's energy in one of three forms, unlimited, full or recovering, and handles the
 * refill and play buttons. Init picks the form and switches texts and objects, while a repeating
 * timer runs UpdateCountDown for the time left and falls back to Init once energy is full. An
 * energy event also runs Init. The buttons change no player data here: they send events through
 * the bus, or open the gem shop when gems are short.
 */
#include "game/home/QGameEnergyDialog.h"

#include <stdexcept>
#include <string>

#include "base/Log.h"
#include "engine/scene/ComponentClass.h"
#include "engine/scene/GameObject.h"
#include "game/core/events/QEventManager.h"
#include "game/core/events/QGameEventComponent.h"
#include "game/core/events/catalogue/LevelStartEvents.h"
#include "game/core/events/catalogue/ResourceEvents.h"
#include "game/core/runtime/QGameRuntime.h"
#include "game/core/time/QNewTimeUtils.h"
#include "game/core/utils/CommonUtilsTime.h"
#include "game/gametools/QGameTools.h"
#include "game/playerdata/EnergyData.h"
#include "game/playerdata/QUserData.h"
#include "game/playerdata/UserDataProps.h"
#include "game/ui/dialogs/QUIManager.h"
#include "game/ui/localization/CommonUtilsLocalization.h"
#include "game/ui/localization/QLocalizeLabel.h"

namespace {

// Null without a runtime or a player record, so each use below checks the result first.
QUserData* Player() {
    QGameRuntime* runtime = QGameRuntime::Existing();
    return runtime ? runtime->UserData().get() : nullptr;
}

// An object that isn't set is skipped, here and in the two label helpers, so a template may leave
// some of them out.
void Show(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (engine::GameObject* target = object.Get()) target->SetActive(shown);
}

void SetPlain(const engine::Ref<engine::UiText>& label, std::string text) {
    if (engine::UiText* target = label.Get()) target->SetText(std::move(text));
}

void SetKey(const engine::Ref<engine::UiText>& label, std::string_view key) {
    if (engine::UiText* target = label.Get()) QLocalizeLabel::SetText(*target, key);
}

}  // namespace

void QGameEnergyDialog::Awake() {
    QGameDialogBase::Awake();
    openSound = ButtonSound::Open;
    closeSound = ButtonSound::Close;
    hideFlyFx = true;
}

void QGameEnergyDialog::Start() {
    QGameDialogBase::Start();
    // The callbacks hold this reference and test it before use, because they can be called after
    // the dialog is gone.
    engine::Ref<QGameEnergyDialog> self(this);
    GetEventComp().Listen<UserDataProps::Energy>([self](UserDataProps::Energy*) {
        if (self) self->Init();
    });
    // The recovery time of one point is read once and kept for UpdateCountDown; without a player
    // it stays 0.
    if (QUserData* player = Player()) _perEnergyRecoverCd = player->energyData().recoverCd();
    CommonUtils::ScheduleTimedCallback(Owner(), kCountDownInterval, [self] {
        // True ends the timer once the dialog is gone; false keeps it running.
        if (!self) return true;
        self->UpdateCountDown();
        return false;
    });
    // Fills the label at once instead of leaving it unset until the first tick, 0.2 seconds later.
    UpdateCountDown();
    SetPlain(energyPrice, std::to_string(QGameTools::GetEnergyRefillPrice()));
}

// Can run many times while the dialog is open and the form can change between runs, so each branch
// both shows its own objects and hides those of the other forms.
void QGameEnergyDialog::Init() {
    QUserData* player = Player();
    if (!player) return;
    const EnergyData& energy = player->energyData();
    SetPlain(energyNum, std::to_string(energy.curValue()));
    engine::GameObject* numObject = energyNum ? &energyNum->Owner() : nullptr;
    // Tested before the full state, so unlimited energy decides the form whatever the points are.
    // UpdateCountDown keeps the same order, and the two must agree or the label would not fit the
    // form.
    if (energy.isUnlimitedEnergy()) {
        SetKey(title, "TID_CODE_ENERGY_UNLIMITED_TITLE");
        SetKey(desc, "TID_CODE_ENERGY_UNLIMITED_DESC");
        Show(countDownRoot, true);
        Show(energyUnlimited, true);
        Show(playBtn, true);
        Show(energyNormal, false);
        Show(fillBtn, false);
    } else if (energy.isFullEnergy()) {
        SetKey(title, "TID_CODE_ENERGY_FULL_TITLE");
        SetKey(desc, "TID_CODE_ENERGY_FULL_DESC");
        Show(energyNormal, true);
        Show(playBtn, true);
        Show(imageEnergyNormal, true);
        Show(countDownRoot, false);
        Show(energyUnlimited, false);
        Show(fillBtn, false);
        Show(imageEnergyEmpty, false);
        if (numObject) numObject->SetActive(true);
    } else {
        SetKey(title, "TID_CODE_ENERGY_REFILL_TITLE");
        SetKey(desc, "TID_CODE_ENERGY_REFILL_DESC");
        Show(countDownRoot, true);
        Show(energyNormal, true);
        Show(fillBtn, true);
        Show(energyUnlimited, false);
        Show(playBtn, false);
        // With no points left the empty picture replaces the normal one and the number is hidden,
        // so no "0" is shown.
        const bool empty = energy.isEmptyEnergy();
        Show(imageEnergyEmpty, empty);
        Show(imageEnergyNormal, !empty);
        if (numObject) numObject->SetActive(!empty);
    }
}

void QGameEnergyDialog::UpdateCountDown() {
    QUserData* player = Player();
    if (!player) return;
    const EnergyData& energy = player->energyData();
    if (energy.isUnlimitedEnergy()) {
        SetPlain(countDown, CommonUtils::DurationToHMS(energy.GetUnlimitedEnergyRemainTime()));
    } else if (energy.isFullEnergy()) {
        // Moves the dialog to its full form even if no energy event arrived. It repeats on each
        // tick while energy is full, so Init must stay cheap and give the same result when run
        // again.
        Init();
        Show(countDownRoot, false);
    } else {
        // Time left is the recovery time plus its start, minus now: with 1800, a start of 1000 and
        // a present time of 1600, 1200 remain. Start and now both have to come from the local
        // stable clock, or the difference means nothing.
        const std::int64_t left =
            _perEnergyRecoverCd + energy.CdStartByLocalStableTime() - QNewTimeUtils::GetLocalStableTime();
        SetPlain(countDown, CommonUtils::DurationToHMS(left));
    }
}

void QGameEnergyDialog::OnFillFull() {
    QUserData* player = Player();
    if (!player) return;
    // Having exactly the price is enough.
    if (player->GetGems() >= QGameTools::GetEnergyRefillPrice()) {
        DoBuy();
        return;
    }
    // Whoever waits for this dialog to close hears of it once the shop has closed.
    std::vector<Callback> waiting = ReturnClosedEvent();
    QGameDialogBase* shop = nullptr;
    // A shop that can't be opened is reported by exception or by a null result; both leave the
    // pointer null and lead to the same branch below.
    try {
        shop = QGameTools::HandleGemNotEnough(ResourceSlot::BuyEnergy);
    } catch (const std::invalid_argument& missing) {
        base::Log::Error(std::string("no gem shop to open: ") + missing.what());
    }
    if (shop) {
        for (Callback& callback : waiting) shop->ClosedEvent.Add(std::move(callback));
    } else {
        // No shop could open: nobody would ever be told, so tell them now.
        for (Callback& callback : waiting)
            if (callback) callback();
    }
    // Comes last, after the waiting callbacks have been handed to the shop or called.
    CloseDialog();
}

// Only announces the refill: taking the gems and adding the energy are left to whoever listens for
// FillEnergy.
void QGameEnergyDialog::DoBuy() {
    QUIManager* manager = dialogManager();
    auto fill = [] {
        if (QEventManager* bus = QEventManager::Instance()) bus->Send(GameEvents::FillEnergy::Create());
    };
    // The event is handed over with the closing of the dialog. If there is no manager, or it
    // reports that it popped nothing, the event is sent directly so that the purchase isn't lost.
    if (!manager || !manager->PopDialog(this, fill)) fill();
}

void QGameEnergyDialog::OnPlay() {
    QUIManager* manager = dialogManager();
    auto play = [] {
        // The player is looked up when the callback runs, so the level sent is the one current at
        // that moment; without a player nothing is sent.
        QUserData* player = Player();
        if (!player) return;
        if (QEventManager* bus = QEventManager::Instance())
            bus->Send(GameEvents::EraseLevelPrepare::Create(player->GetLevel(), false, false));
    };
    if (!manager || !manager->PopDialog(this, play)) play();
}

POMVALE_COMPONENT(QGameEnergyDialog, "QGameEnergyDialog", QGameDialogBase)
