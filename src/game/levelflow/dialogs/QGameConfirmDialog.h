#pragma once

#include <functional>
#include <memory>

#include "engine/gui/RectTransform.h"
#include "engine/gui/UiText.h"
#include "engine/scene/Ref.h"
#include "game/levelflow/QEventLoseReward.h"
#include "game/levelflow/hud/QM3Target.h"
#include "game/ui/dialogs/QGameDialogBase.h"

class QEraseRuntimeData;

// Asks before a running level is left by choice (quit, restart, the back key): the targets still
// open and the energy the play costs; then, one tap at a time, the rewards that leaving would lose.
class QGameConfirmDialog : public QGameDialogBase {
public:
    using Action = std::function<void()>;

    template <typename Builder>
    static void Describe(Builder& c) {
        c.Field("targetTemplate", &QGameConfirmDialog::targetTemplate);
        c.Field("targetGrid", &QGameConfirmDialog::targetGrid);
        c.Field("energyTip", &QGameConfirmDialog::energyTip);
        c.Field("energyLoseDesc", &QGameConfirmDialog::energyLoseDesc);
        c.Field("targetRoot", &QGameConfirmDialog::targetRoot);
        c.Field("miniGardenLoseTip", &QGameConfirmDialog::miniGardenLoseTip);
        c.Field("eventLoseReward", &QGameConfirmDialog::eventLoseReward);
        c.Field("candyGiftLoseTip", &QGameConfirmDialog::candyGiftLoseTip);
        c.Method("OnYes", &QGameConfirmDialog::OnYes);
        c.Method("OnNo", &QGameConfirmDialog::OnNo);
    }

    // Where the energy warning moves once a lose tip takes the panel.
    static constexpr float kLoseDescY = -157.0f;

    virtual void Init(Action onYes, Action onNo);
    virtual void OnYes();
    virtual void OnNo();

    engine::Ref<QMatch3::QM3Target> targetTemplate;
    engine::Ref<engine::RectTransform> targetGrid;
    engine::Ref<engine::GameObject> energyTip;
    engine::Ref<engine::UiText> energyLoseDesc;
    engine::Ref<engine::GameObject> targetRoot;
    engine::Ref<engine::GameObject> miniGardenLoseTip;
    engine::Ref<QMatch3::QEventLoseReward> eventLoseReward;
    engine::Ref<engine::GameObject> candyGiftLoseTip;

private:
    void ShowLoseReward();

    std::shared_ptr<QEraseRuntimeData> _runtime;
    Action _onYes;
    Action _onNo;
    bool _needShowEventLoseReward = false;
    bool _needShowMiniGardenLoseReward = false;
    bool _needShowCandyGiftLoseReward = false;
};
