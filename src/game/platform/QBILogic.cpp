/*
 * Passes analytics events on to the tracking manager, with one listener per event type set up in
 * registerEvents. A handler looks the manager up when its event arrives and drops the event if
 * there is none, so nothing is queued for later. The handlers capture nothing, so no state links
 * one event to the next. Item gains and spendings share LogResource, which also needs the item's
 * table row.
 */
#include "game/platform/QBILogic.h"

#include <fmt/format.h>

#include "base/EnumNames.h"
#include "engine/scene/ComponentClass.h"
#include "game/config/QGameConfig.h"
#include "game/config/QTableManager.h"
#include "game/core/events/QGameEventComponent.h"
#include "game/core/events/catalogue/AnalyticsEvents.h"
#include "game/platform/QTrackingManager.h"

POMVALE_COMPONENT(QBILogic, "QBILogic", QLogicBase)

namespace {

QTrackingManager* Tracking() { return QTrackingManager::Instance(); }

// Spelled with a capital because the text becomes part of an event name: a successful
// BI_ServerTime with slot s is logged as serverTime:True:s.
std::string TrueFalse(bool value) { return value ? "True" : "False"; }

// A gain or spending of an item with a row: its kind names the currency.
void LogResource(bool add, int itemId, int itemCount, ResourceSlot slot) {
    auto row = QTableManager::Instance().GetItemByID(itemId);
    // Without a row there is no type to name the currency, so an unknown item id logs nothing.
    if (!row) return;
    if (QTrackingManager* tracking = Tracking()) {
        // The count is passed as it comes, for gains and spendings alike; only the add flag tells
        // them apart.
        tracking->LogResourceEvent(add, std::string(base::EnumName(row->Type())),
                                   static_cast<float>(itemCount), slot);
    }
}

}  // namespace

void QBILogic::registerEvents() {
    using namespace GameEvents;
    QGameEventComponent& events = GetEventComp();
    events.Listen<BI_Login>([](BI_Login* e) {
        QTrackingManager* tracking = Tracking();
        if (!e || !tracking) return;
        tracking->LogEvent("login", TrackingParams{{"method", e->method}, {"success", e->success}});
        // A failed login is logged twice: as a login event with success false, and as an error
        // with its text.
        if (!e->success) tracking->LogErrorEvent("login", e->error);
    });
    events.Listen<BI_PlayLevel>([](BI_PlayLevel* e) {
        if (!e || !Tracking()) return;
        Tracking()->LogEvent("PlayLevel", TrackingParams{{"result", e->success},
                                                         {"useBooster", e->useBooster},
                                                         {"playLevel", e->playLevel},
                                                         {"shuffCount", e->shuffCount},
                                                         {"failedCount", e->failedCount},
                                                         {"easyModeMoveUsed", e->easyModeMoveUsed}});
    });
    events.Listen<BI_AddItem>([](BI_AddItem* e) {
        if (e) LogResource(true, e->itemId, e->itemCount, e->slot);
    });
    events.Listen<BI_CostItem>([](BI_CostItem* e) {
        if (e) LogResource(false, e->itemId, e->itemCount, e->slot);
    });
    events.Listen<BI_Iap>([](BI_Iap* e) {
        if (!e || !Tracking()) return;
        Tracking()->LogEvent("Iap", TrackingParams{{"iapStoreId", e->iapStoreId},
                                                   {"packageName", e->packageName},
                                                   {"version", QGameConfig::AppVersion},
                                                   {"oldGem", static_cast<std::int64_t>(e->oldGemCount)}});
    });
    events.Listen<BI_ServerTime>([](BI_ServerTime* e) {
        if (e && Tracking())
            Tracking()->LogEvent(fmt::format("serverTime:{}:{}", TrueFalse(e->success), e->slot));
    });
    // The event object is not read, so unlike the other handlers this one has no null check on it.
    events.Listen<BI_BadTime>([](BI_BadTime*) {
        if (Tracking()) Tracking()->LogEvent("badTime");
    });
    events.Listen<BI_ShowInterstitialAd>([](BI_ShowInterstitialAd* e) {
        // The slot is part of the event name, so each slot counts as an event of its own.
        if (e && Tracking()) Tracking()->LogEvent("interstitialAd:" + e->slot);
    });
    events.Listen<BI_ShowRewardAd>([](BI_ShowRewardAd* e) {
        if (e && Tracking()) Tracking()->LogEvent("rewardAd:" + e->slot, 1.0f);
    });
    events.Listen<BI_ShowAdFailed>([](BI_ShowAdFailed* e) {
        if (e && Tracking()) Tracking()->LogEvent("showAdFailed:" + e->adType + e->reason, 1.0f);
    });
    events.Listen<BI_IapError>([](BI_IapError* e) {
        // The error code travels as the event's value, not in its name.
        if (e && Tracking()) Tracking()->LogEvent("iapError", static_cast<float>(e->errorCode));
    });
    events.Listen<BI_LogError>([](BI_LogError* e) {
        if (e && Tracking()) Tracking()->LogErrorEvent(e->slot, e->error);
    });
    events.Listen<BI_EventOpen>([](BI_EventOpen* e) {
        if (!e || !Tracking()) return;
        Tracking()->LogEvent(
            "EventOpen", TrackingParams{{"eventName", e->eventName}, {"eventUniqueId", e->eventUniqueId}});
    });
    events.Listen<BI_EventReward>([](BI_EventReward* e) {
        if (!e || !Tracking()) return;
        Tracking()->LogEvent(
            "EventReward", TrackingParams{{"eventName", e->eventName}, {"eventUniqueId", e->eventUniqueId}});
    });
}
