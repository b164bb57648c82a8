#pragma once

#include <functional>
#include <memory>

#include "engine/gui/RectTransform.h"
#include "engine/render/skeleton/SkeletonAnimation.h"
#include "engine/scene/Ref.h"
#include "game/config/QTableManager.h"
#include "game/home/rewards/QDropHelper.h"
#include "game/ui/dialogs/QGameDialogBase.h"

// After a won save-Lily level: Lily, free, dancing over the prize of the level.
class MainSaveLilyRewardDialog : public QGameDialogBase {
public:
    using Callback = std::function<void()>;

    template <typename Builder>
    static void Describe(Builder& c) {
        c.Field("rewardRoot", &MainSaveLilyRewardDialog::rewardRoot);
        c.Field("skeleton", &MainSaveLilyRewardDialog::skeleton);
        c.Method("OnContinue", &MainSaveLilyRewardDialog::OnContinue);
    }

    // granted: the level's prize as the caller rolled and granted it; the dialog shows exactly that.
    void Init(std::shared_ptr<const QTableSaveLily::Entry> row, Callback callback,
              const QDropHelper::DropDict& granted);
    void OnAppearFinished() override;
    void OnContinue();

    bool canContinue() const { return _canContinue; }

    engine::Ref<engine::RectTransform> rewardRoot;
    engine::Ref<engine::SkeletonAnimation> skeleton;

private:
    void InitCharacter();
    void RunCallback();

    bool _canContinue = false;
    Callback _callback;
};
