#pragma once

#include <functional>
#include <string>

#include "engine/gui/UiImage.h"
#include "engine/gui/UiText.h"
#include "engine/scene/Ref.h"
#include "game/ui/dialogs/QGameDialogBase.h"

// Buys a pack of one booster for gems. Its callback hears once: success with the gems spent after
// a payment, or failure when the player closes it.
class QBuyBoosterDialog : public QGameDialogBase {
public:
    using Callback = std::function<void(bool success, int gemCost)>;

    template <typename Builder>
    static void Describe(Builder& c) {
        c.Field("icon", &QBuyBoosterDialog::icon);
        c.Field("num", &QBuyBoosterDialog::num);
        c.Field("price", &QBuyBoosterDialog::price);
        c.Field("title", &QBuyBoosterDialog::title);
        c.Field("desc", &QBuyBoosterDialog::desc);
        c.Method("OnBuy3", &QBuyBoosterDialog::OnBuy3);
        c.Method("OnClose", &QBuyBoosterDialog::OnClose);
    }

    // Pushes "Main_Buy_Booster" and fills it; null when it cannot open.
    static QBuyBoosterDialog* Show(const std::string& boosterId, Callback callback);

    void Init(std::string boosterId, Callback callback);
    void InitUI();
    void OnBuy3();
    void BuyBooster(int buyNum, int gemCost);
    void OnClose() override;
    void FinishBuy(bool success, int gemCost);

    engine::Ref<engine::UiImage> icon;
    engine::Ref<engine::UiText> num;
    engine::Ref<engine::UiText> price;
    engine::Ref<engine::UiText> title;
    engine::Ref<engine::UiText> desc;

private:
    std::string _id;
    Callback _callback;
};
