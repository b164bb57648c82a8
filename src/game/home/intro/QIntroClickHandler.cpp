/*
 * Turns a pointer click on its element into an IntroTargetClicked event that carries the current
 * step, read from the shared QIntroHelper. Without a current step, or when the list does not name
 * it, the click is dropped.
 */
#include "game/home/intro/QIntroClickHandler.h"

#include <algorithm>

#include "game/core/events/QGameEventComponent.h"
#include "game/core/events/catalogue/TutorialEvents.h"
#include "game/home/intro/QIntroHelper.h"

void QIntroClickHandler::OnPointerClick(engine::PointerEventData&) {
    QIntroBase* step = QIntroHelper::currentStep.Get();
    if (bindIntroSteps.empty() || !step) return;
    if (std::find(bindIntroSteps.begin(), bindIntroSteps.end(), step->stepName) == bindIntroSteps.end())
        return;
    GetEventComp().Send(GameEvents::IntroTargetClicked::Create(QIntroHelper::currentStep));
}

POMVALE_COMPONENT(QIntroClickHandler, "QIntroClickHandler", QComponentBase)
