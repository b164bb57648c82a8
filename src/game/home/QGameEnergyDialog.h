#pragma once

#include "engine/gui/UiText.h"
#include "engine/scene/Ref.h"
#include "game/ui/dialogs/QGameDialogBase.h"

// The energy pop-up: unlimited energy with its time left, full energy with a play button, or the
// points left with the time to the next one and a refill for gems. It opens from the energy counter
// and from the level start dialogs when energy is short.
class QGameEnergyDialog : public QGameDialogBase {
public:
    template <typename Builder>
    static void Describe(Builder& c) {
        c.Field("title", &QGameEnergyDialog::title);
        c.Field("desc", &QGameEnergyDialog::desc);
        c.Field("energyNum", &QGameEnergyDialog::energyNum);
        c.Field("countDown", &QGameEnergyDialog::countDown);
        c.Field("energyPrice", &QGameEnergyDialog::energyPrice);
        c.Field("countDownRoot", &QGameEnergyDialog::countDownRoot);
        c.Field("energyNormal", &QGameEnergyDialog::energyNormal);
        c.Field("energyUnlimited", &QGameEnergyDialog::energyUnlimited);
        c.Field("imageEnergyNormal", &QGameEnergyDialog::imageEnergyNormal);
        c.Field("imageEnergyEmpty", &QGameEnergyDialog::imageEnergyEmpty);
        c.Field("fillBtn", &QGameEnergyDialog::fillBtn);
        c.Field("playBtn", &QGameEnergyDialog::playBtn);
        c.Method("OnFillFull", &QGameEnergyDialog::OnFillFull);
        c.Method("OnPlay", &QGameEnergyDialog::OnPlay);
    }

    static constexpr float kCountDownInterval = 0.2f;

    // Shows the form the energy is in.
    void Init();
    void UpdateCountDown();
    void OnFillFull();
    void OnPlay();

    engine::Ref<engine::UiText> title;
    engine::Ref<engine::UiText> desc;
    engine::Ref<engine::UiText> energyNum;
    engine::Ref<engine::UiText> countDown;
    engine::Ref<engine::UiText> energyPrice;
    engine::Ref<engine::GameObject> countDownRoot;
    engine::Ref<engine::GameObject> energyNormal;
    engine::Ref<engine::GameObject> energyUnlimited;
    engine::Ref<engine::GameObject> imageEnergyNormal;
    engine::Ref<engine::GameObject> imageEnergyEmpty;
    engine::Ref<engine::GameObject> fillBtn;
    engine::Ref<engine::GameObject> playBtn;

protected:
    void Awake() override;
    void Start() override;

private:
    void DoBuy();

    int _perEnergyRecoverCd = 0;
};
