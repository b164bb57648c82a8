/*
 * Prepares the world of the live-event tests and turns what the events announce into lines of text
 * that a test can compare. The constructor clears state shared between tests, loads small tables
 * and subscribes to the event bus, and each listener appends to one log. At moves the clocks,
 * Scheduler creates the component that opens and closes events, and Take hands over the log. Table
 * rows and the time should be set before Scheduler is first called, because the component checks
 * the events as it wakes.
 */
#include "EventsFixture.h"

#include "engine/scene/GameObject.h"
#include "game/core/events/catalogue/AnalyticsEvents.h"
#include "game/core/events/catalogue/CandyShopEvents.h"
#include "game/core/events/catalogue/LiveEventEvents.h"
#include "game/core/events/catalogue/ResourceEvents.h"
#include "game/core/time/QNewTimeUtils.h"
#include "game/events/davi_shop/QDaviShopHelper.h"
#include "game/events/live/QEventControlLogic.h"
#include "game/home/buttons/QMenuButtonManager.h"

namespace eventstest {

EventsFixture::EventsFixture() {
    // The button manager and the candy counter are static state, so values left by an earlier test
    // would otherwise carry over.
    QMenuButtonManager::Reset();
    QDaviShopHelper::candyAddCount = 0;
    for (const char* table : {"event", "event_davi_shop", "mini_garden"}) LoadTable(table, "[]");
    // Minimum equals maximum in both groups, so every roll is known: 50 coins from 101 and 3 gems
    // from 201.
    LoadTable("drop_group", R"([
      {"id": 101, "note": "", "item_type": "COIN", "item_id": 1, "drop_same": 0, "min": 50, "max": 50},
      {"id": 201, "note": "", "item_type": "GEM", "item_id": 2, "drop_same": 0, "min": 3, "max": 3}])");
    // Drop 3101 therefore gives 50 coins, and 3102 gives 50 coins and then 3 gems.
    LoadTable("drop", R"([
      {"id": 3101, "note": "", "drop_1": 101, "drop_2": 0, "drop_3": 0, "drop_4": 0, "drop_5": 0},
      {"id": 3102, "note": "", "drop_1": 101, "drop_2": 201, "drop_3": 0, "drop_4": 0, "drop_5": 0}])");
    auto* bus = QEventManager::Instance();
    // The unique id names the period, as in "open 1 new 20240305"; "again" marks a period that is
    // reopened.
    Keep(bus->Listen<GameEvents::EventOpen>([this](GameEvents::EventOpen* e) {
        log.push_back("open " + std::to_string(e->eventId) + (e->isNew ? " new " : " again ") +
                      std::to_string(e->eventUniqueId));
    }));
    Keep(bus->Listen<GameEvents::EventClose>(
        [this](GameEvents::EventClose* e) { log.push_back("close " + std::to_string(e->eventId)); }));
    Keep(bus->Listen<GameEvents::EventOpenDone>(
        [this](GameEvents::EventOpenDone* e) { log.push_back("done " + std::to_string(e->eventId)); }));
    Keep(bus->Listen<GameEvents::UserAddItem>([this](GameEvents::UserAddItem* e) {
        log.push_back("add " + std::to_string(e->itemId) + " x" + std::to_string(e->count));
    }));
    Keep(bus->Listen<GameEvents::BI_EventOpen>([this](GameEvents::BI_EventOpen* e) {
        log.push_back("bi open " + e->eventName + " " + std::to_string(e->eventUniqueId));
    }));
    Keep(bus->Listen<GameEvents::BI_EventReward>([this](GameEvents::BI_EventReward* e) {
        log.push_back("bi reward " + e->eventName + " " + std::to_string(e->eventUniqueId));
    }));
    Keep(bus->Listen<GameEvents::EventAddScoreAnimation>([this](GameEvents::EventAddScoreAnimation* e) {
        log.push_back("score " + std::to_string(e->score));
    }));
}

// The bus outlives the fixture and the listeners capture this, so they have to be removed here or
// a later event would write to a destroyed log.
EventsFixture::~EventsFixture() {
    for (auto& listener : listeners_) QEventManager::Instance()->RemoveListener(listener);
}

// The first call supplies the server time itself; later calls move the clocks beneath it.
void EventsFixture::At(const base::DateTime& utc) {
    const std::int64_t target = utc.ToUnixSeconds();
    if (!QNewTimeUtils::isTimeValid()) {
        QNewTimeUtils::SyncServerTime(target);
        return;
    }
    // Seconds become microseconds: one minute forward is a step of 60,000,000. Both clocks take
    // the same step, so wall time and up time stay in line.
    const std::int64_t step = (target - QNewTimeUtils::GetServerTime()) * 1'000'000;
    // On failure this returns from At with the clocks unmoved, but the calling test goes on.
    ASSERT_GE(step, 0) << "the clock only goes forward";
    wall_->Advance(step);
    upTime_->Advance(step);
}

QEventControlLogic& EventsFixture::Scheduler() {
    if (!scheduler_) scheduler_ = &engine::GameObject::Create("scheduler").AddComponent<QEventControlLogic>();
    return *scheduler_;
}

std::vector<std::string> EventsFixture::Take() {
    std::vector<std::string> taken;
    // The swap leaves log empty, so the next call returns just the newer lines.
    taken.swap(log);
    return taken;
}

}  // namespace eventstest
