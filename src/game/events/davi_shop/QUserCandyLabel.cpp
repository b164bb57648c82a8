/*
 * Writes the candy count to the text on its own object. Start finds that text, subscribes to
 * SyncCandyCount and draws once; later events run Sync again.
 */
#include "game/events/davi_shop/QUserCandyLabel.h"

#include <string>

#include "engine/scene/GameObject.h"
#include "game/core/events/QGameEventComponent.h"
#include "game/core/events/catalogue/CandyShopEvents.h"
#include "game/events/davi_shop/QDaviShopHelper.h"
#include "game/playerdata/records/QDaviShopData.h"

void QUserCandyLabel::Start() {
    QComponentBase::Start();
    label = SceneObject().GetComponent<engine::UiText>();
    // Without a text there is nothing to update, so no listener is added.
    if (!label) return;
    engine::Ref<QUserCandyLabel> self(this);
    GetEventComp().Listen<GameEvents::SyncCandyCount>([self](GameEvents::SyncCandyCount*) {
        if (self) self->Sync();
    });
    Sync();
}

void QUserCandyLabel::Sync() {
    engine::UiText* text = label.Get();
    QDaviShopData* shop = QDaviShopHelper::DaviShopData();
    // Shows 0 while there is no shop record.
    if (text) text->SetText(std::to_string(shop ? shop->CandyCount() : 0));
}

POMVALE_COMPONENT(QUserCandyLabel, "QUserCandyLabel", QComponentBase)
