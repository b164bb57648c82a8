/*
 * Keeps one event button in step with its family. The listeners and the first call in OnStart lead
 * to InitVisible, which sets whether the object is active, and mostly on to UpdateOneSecond, which
 * writes the countdown. The one-second timer touches only the text, so the button appears or goes
 * through events alone; a tap is passed on as an event.
 */
#include "game/events/live/QEventUIButton.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/GameObject.h"
#include "game/config/QTableManager.h"
#include "game/core/events/QGameEventComponent.h"
#include "game/core/events/catalogue/LiveEventEvents.h"
#include "game/core/events/catalogue/PlayerRecordEvents.h"
#include "game/core/time/QNewTimeUtils.h"
#include "game/core/utils/CommonUtilsTime.h"
#include "game/events/live/QEventHelper.h"
#include "game/ui/localization/CommonUtilsLocalization.h"
#include "game/ui/localization/QLocalizeLabel.h"

void QEventUIButton::Start() {
    QComponentBase::Start();
    OnStart();
}

void QEventUIButton::OnStart() {
    auto& events = GetEventComp();
    engine::Ref<QEventUIButton> self(this);
    // Visibility comes first because UpdateOneSecond leaves the text alone while the object is
    // inactive.
    auto refresh = [self] {
        if (!self) return;
        self->InitVisible();
        self->UpdateOneSecond();
    };
    events.Listen<GameEvents::UserDataLoaded>([refresh](GameEvents::UserDataLoaded*) { refresh(); });
    events.Listen<GameEvents::EventOpenDone>([self, refresh](GameEvents::EventOpenDone* e) {
        if (self && e && QEventHelper::IsThisTypeEvent(e->eventId, base::EnumName(self->eventName)))
            refresh();
    });
    events.Listen<GameEvents::EventClose>([self](GameEvents::EventClose* e) {
        if (self && e && QEventHelper::IsThisTypeEvent(e->eventId, base::EnumName(self->eventName)))
            self->InitVisible();
    });
    events.Listen<GameEvents::EventOpenDialogClose>([self, refresh](GameEvents::EventOpenDialogClose* e) {
        if (self && e && e->eventName == self->eventName) refresh();
    });
    refresh();
    // A true result ends the timer once the button is gone.
    CommonUtils::ScheduleTimedCallback(SceneObject(), 1.0f,
                                       [self] { return !self || self->UpdateOneSecond(); });
}

// The false leaves the network out of the question, so being offline does not by itself hide the
// button.
void QEventUIButton::InitVisible() { SceneObject().SetActive(QEventHelper::IsEventOpen(eventName, false)); }

bool QEventUIButton::UpdateOneSecond() {
    engine::UiText* label = countdownLabel.Get();
    if (!SceneObject().ActiveInHierarchy() || !label) return false;
    const int id = QEventHelper::GetEventIdByType(base::EnumName(eventName));
    auto row = QTableManager::Instance().GetEventByID(id);
    const double remain = QEventHelper::GetEventRemainTime(eventName);
    // The remaining time is 0 before the start; a period that has begun shows its time to the end
    // and the end text a second after it.
    const bool started =
        row && QEventHelper::GetEventStartTime(eventName) <= QNewTimeUtils::GetServerUTCDateTime();
    // A missing row needs its test in started: its start is the epoch, long past, and its
    // remaining time is 0, so the times alone would show a countdown. With a row, -0.6 still shows
    // zero and -1.2 the end text.
    if (started && remain >= -1.0)
        QLocalizeLabel::SetText(*label,
                                CommonUtils::DurationToHMS(static_cast<std::int64_t>(std::max(remain, 0.0))));
    else
        QLocalizeLabel::SetText(*label, "TID_UI_EVENT_END");
    return false;
}

void QEventUIButton::OnClick() { GetEventComp().Send(GameEvents::OpenEventMainDialog::Create(eventName)); }

POMVALE_COMPONENT(QEventUIButton, "QEventUIButton", QComponentBase)
