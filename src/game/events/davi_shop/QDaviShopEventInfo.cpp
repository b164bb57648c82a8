/*
 * Shows and hides the explanation panel together with its mask, both hidden at the start.
 */
#include "game/events/davi_shop/QDaviShopEventInfo.h"

void QDaviShopEventInfo::Start() {
    QComponentBase::Start();
    // Without a panel the mask keeps the state it has in the scene.
    if (info) Show(false);
}

void QDaviShopEventInfo::OnClick() { Show(true); }

void QDaviShopEventInfo::OnMask() { Show(false); }

void QDaviShopEventInfo::Show(bool shown) {
    if (engine::GameObject* panel = info.Get()) panel->SetActive(shown);
    if (engine::GameObject* cover = mask.Get()) cover->SetActive(shown);
}

POMVALE_COMPONENT(QDaviShopEventInfo, "QDaviShopEventInfo", QComponentBase)
