#pragma once

#include "engine/gui/RectTransform.h"
#include "engine/gui/UiText.h"
#include "engine/scene/GameObject.h"
#include "game/ui/dialogs/QGameDialogBase.h"

// The candy shop: the next reward of the track with its candy price, the time the period has
// left, and a buy button. A tap on the candy counter goes to the player's level and back.
class QMainDaviShopDialog : public QGameDialogBase {
public:
    template <typename Builder>
    static void Describe(Builder& c) {
        c.Field("countDownLabel", &QMainDaviShopDialog::countDownLabel);
        c.Field("candyPriceLabel", &QMainDaviShopDialog::candyPriceLabel);
        c.Field("plus", &QMainDaviShopDialog::plus);
        c.Field("rewardGrid", &QMainDaviShopDialog::rewardGrid);
        c.Method("OnBuy", &QMainDaviShopDialog::OnBuy);
    }

    // Shows the reward on offer: its items with a plus sign after the first, and its price.
    void Init();
    void OnBuy();
    int rewardId() const { return _rewardId; }

    engine::Ref<engine::UiText> countDownLabel;
    engine::Ref<engine::UiText> candyPriceLabel;
    engine::Ref<engine::GameObject> plus;
    engine::Ref<engine::RectTransform> rewardGrid;

protected:
    void Start() override;

private:
    void UpdateCountDown();

    int _rewardId = 0;
};
