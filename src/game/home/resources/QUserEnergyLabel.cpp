/*
 * Keeps the energy counter in step with the player's record. Energy events pass the points through
 * Sync, while UpdateCountDown redraws icons, plus and timer from the record. It runs after an
 * event, on a 0.2 s schedule and once at the end of Start, so the display is filled before the
 * first tick.
 */
#include "game/home/resources/QUserEnergyLabel.h"

#include "engine/gui/UiText.h"
#include "engine/scene/GameObject.h"
#include "game/core/events/QGameEventComponent.h"
#include "game/core/runtime/QGameRuntime.h"
#include "game/core/utils/CommonUtilsTime.h"
#include "game/playerdata/EnergyData.h"
#include "game/playerdata/QUserData.h"
#include "game/playerdata/RecordEnvironment.h"
#include "game/playerdata/UserDataProps.h"
#include "game/ui/localization/CommonUtilsLocalization.h"

namespace {

constexpr float kCountDownSeconds = 0.2f;

const EnergyData* PlayerEnergy() {
    QGameRuntime* runtime = QGameRuntime::Existing();
    const QUserData* record = runtime ? runtime->UserData().get() : nullptr;
    return record ? &record->energyData() : nullptr;
}

void Show(engine::GameObject* object, bool shown) {
    if (object) object->SetActive(shown);
}

}  // namespace

void QUserEnergyLabel::Start() {
    _curEnergy = engine::Ref<engine::UiText>(Owner().GetComponent<engine::UiText>());
    // Without a text on this object the points are not followed, but the countdown set up below
    // still runs.
    if (_curEnergy) {
        Init();
        engine::Ref<QUserEnergyLabel> self(this);
        GetEventComp().Listen<UserDataProps::Energy>([self](UserDataProps::Energy* value) {
            if (!self || !value || !self->_curEnergy) return;
            // A pending pause holds back only the number; the icons and the timer are refreshed
            // regardless.
            self->Sync(*self->_curEnergy, value->currentCount, {});
            self->UpdateCountDown();
        });
        if (_hasInitValue) Sync(*_curEnergy, _initValue, {});
    }
    if (const EnergyData* energy = PlayerEnergy()) _perEnergyRecoverCd = energy->recoverCd();
    engine::Ref<QUserEnergyLabel> self(this);
    CommonUtils::ScheduleTimedCallback(Owner(), kCountDownSeconds, [self] {
        // The callback answers true only once the label is gone, and false while it still has work
        // to do.
        if (!self) return true;
        self->UpdateCountDown();
        return false;
    });
    UpdateCountDown();
}

void QUserEnergyLabel::UpdateCountDown() {
    const EnergyData* energy = PlayerEnergy();
    if (!energy) return;
    engine::UiText* count = _curEnergy.Get();
    engine::UiText* timer = countDown.Get();
    // Unlimited energy is tested before full energy, so it wins when both hold. Only the text
    // component is disabled, which leaves the label's object active.
    if (energy->isUnlimitedEnergy()) {
        if (count) count->SetEnabled(false);
        Show(unlimitedEnergyIcon.Get(), true);
        Show(normalEnergyIcon.Get(), false);
        if (timer) timer->SetText(CommonUtils::DurationToHMS(energy->GetUnlimitedEnergyRemainTime()));
        Show(plus.Get(), false);
        return;
    }
    if (count) count->SetEnabled(true);
    Show(unlimitedEnergyIcon.Get(), false);
    Show(normalEnergyIcon.Get(), true);
    if (energy->isFullEnergy()) {
        Show(plus.Get(), false);
        if (timer) timer->SetText(CommonUtils::Localization("TID_UI_ENERGY_FULL"));
        return;
    }
    // Recovery time plus start time is the moment the next point is due; taking off the current
    // time leaves the wait. With 1800, a start at 10000 and a clock at 10600, 1200 remain.
    const std::int64_t left = _perEnergyRecoverCd + energy->CdStartByLocalStableTime() -
                              playerdata::Environment().localStableTime();
    if (timer) timer->SetText(CommonUtils::DurationToHMS(left));
    Show(plus.Get(), true);
}

POMVALE_COMPONENT(QUserEnergyLabel, "QUserEnergyLabel", QUserResourceTarget)
