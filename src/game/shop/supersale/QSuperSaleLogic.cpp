/*
 * Connects the super sale record to game events and a one-second timer. registerEvents subscribes
 * and starts the timer; from then on the handlers and Tick change the record through
 * QSuperSaleHelper::Data and announce it with SuperSaleStateChanged. The handlers send that event
 * even without a player record, while Tick sends it only when the record's own Tick returns true.
 */
#include "game/shop/supersale/QSuperSaleLogic.h"

#include "engine/scene/ComponentClass.h"
#include "game/core/events/QGameEventComponent.h"
#include "game/core/events/catalogue/AppFlowEvents.h"
#include "game/core/events/catalogue/DebugPanelEvents.h"
#include "game/core/events/catalogue/PurchaseEvents.h"
#include "game/core/time/QNewTimeUtils.h"
#include "game/core/timers/QTimerManager.h"
#include "game/gametools/QGameTools.h"
#include "game/home/buttons/QMenuButtonManager.h"
#include "game/playerdata/records/QSuperSaleData.h"
#include "game/shop/supersale/QSuperSaleHelper.h"

void QSuperSaleLogic::registerEvents() {
    QGameEventComponent& events = GetEventComp();
    engine::Ref<QSuperSaleLogic> self(this);
    events.Listen<GameEvents::SuperSaleTrigger>([self](GameEvents::SuperSaleTrigger*) {
        if (self) self->OnTrigger();
    });
    events.Listen<GameEvents::BuySuperSale>([self](GameEvents::BuySuperSale*) {
        if (self) self->OnBuy();
    });
    events.Listen<GameEvents::GameToHome>([self](GameEvents::GameToHome*) {
        if (self) self->OnPrivilege();
    });
    events.Listen<GameEvents::IosPrivilegeGot>([self](GameEvents::IosPrivilegeGot*) {
        if (self) self->OnPrivilege();
    });
    QTimerManager::ScheduleTimedCallback(Owner(), 1.0f, [self] {
        if (!self) return true;
        self->Tick();
        return false;
    });
    // The first tick runs at once, so a change that is already due does not wait for the timer.
    Tick();
}

void QSuperSaleLogic::SendStateChanged() { GetEventComp().Send(GameEvents::SuperSaleStateChanged::Create()); }

// The trigger time is set before the attempt and cleared again once a sale opens, so a value that
// stays means the last trigger opened none.
void QSuperSaleLogic::OnTrigger() {
    QGameTools::lastSuperSaleTriggerTime = QNewTimeUtils::GetLocalNowTime();
    QSuperSaleData* data = QSuperSaleHelper::Data();
    const bool opened = data && data->TriggerSuperSale();
    SendStateChanged();
    if (!opened) return;
    QGameTools::lastSuperSaleTriggerTime = 0;
    QMenuButtonManager::Instance().SetNotify(QMenuButtonManager::MenuButtonId::SuperSale, true);
}

void QSuperSaleLogic::OnBuy() {
    if (QSuperSaleData* data = QSuperSaleHelper::Data()) data->BuySuperSale();
    SendStateChanged();
}

void QSuperSaleLogic::OnPrivilege() {
    if (QSuperSaleData* data = QSuperSaleHelper::Data()) data->IosPrivilegeTrigger(data->Current());
    SendStateChanged();
}

void QSuperSaleLogic::Tick() {
    QSuperSaleData* data = QSuperSaleHelper::Data();
    if (!data || !QNewTimeUtils::isTimeValid()) return;
    // One Moment serves both the privilege test and the tick, so both judge the same state.
    const QSuperSaleData::Moment at = data->Current();
    // While the sale is privileged the record is not ticked at all.
    if (at.privileged) return;
    if (data->Tick(at)) {
        SendStateChanged();
        QGameTools::lastSuperSaleTriggerTime = 0;
    }
}

POMVALE_COMPONENT(QSuperSaleLogic, "QSuperSaleLogic", QLogicBase)
