/*
 * Turns a tap on the home button into an open-garden event, sent from the network check's callback
 * and only when that reports online.
 */
#include "game/events/mini_garden/QMiniGardenButton.h"

#include "game/core/events/QEventManager.h"
#include "game/core/events/catalogue/MiniGardenEvents.h"
#include "game/gametools/QGameTools.h"

void QMiniGardenButton::OnButton() {
    QGameTools::CheckNetwork([](bool online) {
        if (online) QEventManager::Instance()->Send<GameEvents::OpenMiniGardenDialog>();
    });
}

POMVALE_COMPONENT(QMiniGardenButton, "QMiniGardenButton", QEventUIButton)
