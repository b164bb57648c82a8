/*
 * Connects the garden's record to the game's events. A new period opens the record and is then
 * announced as done, a pop-up request may bring the start dialog, and a won level's water goes
 * through GotWater, which counts the win and pays out a full flower. Progress lives in the
 * player's garden record, so this class holds no state of its own.
 */
#include "game/events/mini_garden/QEventMiniGardenLogic.h"

#include <stdexcept>
#include <string>

#include "base/Log.h"
#include "engine/scene/ComponentClass.h"
#include "game/core/events/QGameEventComponent.h"
#include "game/core/events/catalogue/LiveEventEvents.h"
#include "game/core/events/catalogue/MiniGardenEvents.h"
#include "game/core/events/catalogue/PopupEvents.h"
#include "game/core/events/catalogue/ResourceEvents.h"
#include "game/events/live/QEventHelper.h"
#include "game/events/mini_garden/QMiniGardenHelper.h"
#include "game/home/buttons/QMenuButtonManager.h"
#include "game/home/rewards/QDropHelper.h"
#include "game/playerdata/records/QMiniGardenData.h"
#include "game/ui/dialogs/QGameDialogBase.h"
#include "game/ui/dialogs/QUIManager.h"

int QEventMiniGardenLogic::EventId() const {
    return QEventHelper::GetEventIdByType(QMiniGardenHelper::EVENT_TYPE);
}

void QEventMiniGardenLogic::registerEvents() {
    QMenuButtonManager::Instance().SetVisible(MenuButtonId::MiniGarden, true);
    auto& events = GetEventComp();
    engine::Ref<QEventMiniGardenLogic> self(this);
    events.Listen<GameEvents::EventOpen>([self](GameEvents::EventOpen* e) {
        // A period that merely reopens is not new and leaves the garden's progress as it is. The
        // id test admits only the family's first row in the table.
        if (!self || !e || !e->isNew || e->eventId != self->EventId()) return;
        if (QMiniGardenData* garden = QMiniGardenHelper::MiniGardenData()) garden->Open();
        // Sent after the record is opened, because the event button queries the garden as soon as
        // it hears this.
        self->GetEventComp().Send(GameEvents::EventOpenDone::Create(*e));
    });
    events.Listen<GameEvents::TryPopDialog>([](GameEvents::TryPopDialog* e) {
        if (!e || e->eventType != PopEvent::mini_garden_start) return;
        QMiniGardenData* garden = QMiniGardenHelper::MiniGardenData();
        QGameDialogBase* dialog = nullptr;
        if (garden && QMiniGardenHelper::IsEventRunning() && !garden->isPopStart()) {
            // Set before the push, so a pop-up that fails to show is not offered again while the
            // flag stands.
            garden->SetIsPopStart(true);
            dialog = QEventHelper::PushStartPopup(EventName::MiniGarden, "Main_Mini_Garden_Open_Dialog");
        }
        // The asker is answered in either case, with an empty reference when there is nothing to
        // show.
        if (e->trigger) e->trigger(engine::Ref<QGameDialogBase>(dialog));
    });
    events.Listen<GameEvents::OpenMiniGardenDialog>([](GameEvents::OpenMiniGardenDialog*) {
        QUIManager* manager = QUIManager::Existing();
        if (!manager) return;
        try {
            manager->PushDialog("otherui", "Main_Mini_Garden_Dialog");
        } catch (const std::invalid_argument& error) {
            base::Log::Error(std::string("The mini garden cannot be shown: ") + error.what());
        }
    });
    events.Listen<GameEvents::MiniGardenGotWater>([self](GameEvents::MiniGardenGotWater*) {
        if (self) self->GotWater();
    });
}

void QEventMiniGardenLogic::GotWater() {
    QMiniGardenData* garden = QMiniGardenHelper::MiniGardenData();
    if (!garden) return;
    // The win is entered first, so this level can be the one that fills the flower: with WinTimes
    // 3, a count of 2 returns below and 3 goes on.
    garden->LevelSuccess();
    auto row = QMiniGardenHelper::GetMiniGardenEntry(garden->rewardId());
    if (!row || garden->constantWinTimes() < row->WinTimes()) return;
    // The row was fetched beforehand because claiming moves the record on to the next flower.
    garden->ClaimReward();
    const auto items = QDropHelper::GetDropItems(row->Drop(), false).value_or(QDropHelper::DropDict{});
    for (const auto& [itemId, item] : items)
        GetEventComp().Send(GameEvents::UserAddItem::Create(std::make_shared<const DropItem>(item),
                                                            ResourceSlot::MiniGarden, true));
    QEventHelper::SendEventReward(QMiniGardenHelper::EVENT_TYPE);
}

POMVALE_COMPONENT(QEventMiniGardenLogic, "QEventMiniGardenLogic", QLogicBase)
