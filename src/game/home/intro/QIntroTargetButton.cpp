/*
 * Puts a tutorial report in front of or behind a button's own click handlers. Start takes the
 * handlers off the button and connects OnClick in their place, OnClick runs both parts in the
 * chosen order, and Recover puts the handlers back.
 */
#include "game/home/intro/QIntroTargetButton.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "game/core/events/QGameEventComponent.h"
#include "game/core/events/catalogue/TutorialEvents.h"
#include "game/home/intro/QIntroHelper.h"

void QIntroTargetButton::Start() {
    engine::Button* button = Owner().GetComponent<engine::Button>();
    // A filled oldBtnClick means the handlers are already taken; taking again would replace them
    // with this component's own.
    if (!addClick || !button || oldBtnClick) return;
    oldBtnClick = button->TakeClick();
    engine::Ref<QIntroTargetButton> self(this);
    _connection = button->OnClick().Connect([self] {
        if (QIntroTargetButton* target = self.Get()) target->OnClick();
    });
}

void QIntroTargetButton::OnClick() {
    // The order matters because ReportClick reads the current step when it runs, and the old
    // handlers may change it.
    if (afterButtonClick) {
        RunOldClick();
        ReportClick();
    } else {
        ReportClick();
        RunOldClick();
    }
}

void QIntroTargetButton::Recover() {
    engine::Button* button = Owner().GetComponent<engine::Button>();
    if (!oldBtnClick || !button) return;
    _connection.Disconnect();
    button->RestoreClick(std::move(*oldBtnClick));
    // Emptied so that a second Recover does nothing.
    oldBtnClick.reset();
}

void QIntroTargetButton::ReportClick() {
    QIntroBase* step = QIntroHelper::currentStep.Get();
    if (!step) return;
    if (std::find(bindIntroSteps.begin(), bindIntroSteps.end(), step->stepName) == bindIntroSteps.end())
        return;
    GetEventComp().Send(GameEvents::IntroTargetClicked::Create(QIntroHelper::currentStep));
}

void QIntroTargetButton::RunOldClick() {
    engine::Button* button = Owner().GetComponent<engine::Button>();
    if (button && oldBtnClick) button->InvokeClick(*oldBtnClick);
}

POMVALE_COMPONENT(QIntroTargetButton, "QIntroTargetButton", QComponentBase)
