#pragma once

#include <functional>
#include <memory>

#include "engine/gui/RectTransform.h"
#include "engine/gui/UiText.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Routine.h"
#include "game/config/QTableManager.h"
#include "game/levelflow/QEventLoseReward.h"
#include "game/levelflow/hud/QM3Target.h"
#include "game/ui/dialogs/QGameDialogBase.h"

class QEraseRuntimeData;

// The offer when a play runs out of moves: the targets still open, more moves for gems at a price
// that rises with each purchase in the play, more moves for a video, or giving up; before giving
// up, one tap at a time, the rewards that would be lost.
class QGameContinueDialog : public QGameDialogBase {
public:
    using Answer = std::function<void(bool)>;

    template <typename Builder>
    static void Describe(Builder& c) {
        c.Field("bg1", &QGameContinueDialog::bg1);
        c.Field("bg2", &QGameContinueDialog::bg2);
        c.Field("targetTemplate", &QGameContinueDialog::targetTemplate);
        c.Field("targetGrid", &QGameContinueDialog::targetGrid);
        c.Field("gemCost", &QGameContinueDialog::gemCost);
        c.Field("watchBtn", &QGameContinueDialog::watchBtn);
        c.Field("continueBtn", &QGameContinueDialog::continueBtn);
        c.Field("countDown", &QGameContinueDialog::countDown);
        c.Field("moveRootBuy", &QGameContinueDialog::moveRootBuy);
        c.Field("moveRootVideo", &QGameContinueDialog::moveRootVideo);
        c.Field("targetRoot", &QGameContinueDialog::targetRoot);
        c.Field("miniGardenLoseTip", &QGameContinueDialog::miniGardenLoseTip);
        c.Field("eventLoseReward", &QGameContinueDialog::eventLoseReward);
        c.Field("candyGiftLoseTip", &QGameContinueDialog::candyGiftLoseTip);
        c.Field("moveRVLeftLabel", &QGameContinueDialog::moveRVLeftLabel);
        c.Field("videoAddStepLabel", &QGameContinueDialog::videoAddStepLabel);
        c.Method("OnPurchase", &QGameContinueDialog::OnPurchase);
        c.Method("OnWatch", &QGameContinueDialog::OnWatch);
    }

    // Continues bought in one play beyond this all pay the last row's price.
    static constexpr int kLastPriceRow = 5;
    static constexpr int kCountDownFrom = 9;

    void Init(std::shared_ptr<QEraseRuntimeData> runtime, Answer callback);
    void OnPurchase();
    void OnWatch();
    // The close button and the back key: the next lose tip, or giving up.
    void OnClose() override;
    // The answer to the level rules, at most once.
    void DoCallback(bool watchVideoContinue);
    // Where the added moves fly from: the place of the last purchase or video, else the buy button's.
    engine::GameObject* GetMoveRoot() const;

    const std::shared_ptr<const QTableTimePrice::Entry>& priceRow() const { return _entry; }

    engine::Ref<engine::GameObject> bg1;
    engine::Ref<engine::GameObject> bg2;
    engine::Ref<QMatch3::QM3Target> targetTemplate;
    engine::Ref<engine::RectTransform> targetGrid;
    engine::Ref<engine::UiText> gemCost;
    engine::Ref<engine::GameObject> watchBtn;
    engine::Ref<engine::RectTransform> continueBtn;
    engine::Ref<engine::UiText> countDown;
    engine::Ref<engine::RectTransform> moveRootBuy;
    engine::Ref<engine::RectTransform> moveRootVideo;
    engine::Ref<engine::GameObject> targetRoot;
    engine::Ref<engine::GameObject> miniGardenLoseTip;
    engine::Ref<QMatch3::QEventLoseReward> eventLoseReward;
    engine::Ref<engine::GameObject> candyGiftLoseTip;
    engine::Ref<engine::UiText> moveRVLeftLabel;
    engine::Ref<engine::UiText> videoAddStepLabel;

private:
    void ShowVideoOffer(bool inEditor);
    engine::Routine CountDown();
    // Closes, then hands the play to the level rules with watchAd.
    void EndWith(bool watchAd);

    std::shared_ptr<QEraseRuntimeData> _runtime;
    std::shared_ptr<const QTableTimePrice::Entry> _entry;
    // Shared with the answer that goes out once the dialog is gone.
    std::shared_ptr<Answer> _callback = std::make_shared<Answer>();
    bool _watched = false;
    bool _ending = false;
    bool _needShowEventLoseReward = false;
    bool _needShowMiniGardenLoseReward = false;
    bool _needShowCandyGiftLoseReward = false;
    engine::Ref<engine::GameObject> _moveRoot;
};
