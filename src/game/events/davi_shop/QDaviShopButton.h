#pragma once

#include "engine/gui/UiText.h"
#include "engine/scene/GameObject.h"
#include "game/events/live/QEventUIButton.h"

// The candy shop's home button: a tap opens the shop, and the candies of the last won level count
// up on it when home is reached.
class QDaviShopButton : public QEventUIButton {
public:
    template <typename Builder>
    static void Describe(Builder& c) {
        c.Field("addAnimation", &QDaviShopButton::addAnimation);
        c.Field("addCountLabel", &QDaviShopButton::addCountLabel);
        c.Method("OnButton", &QDaviShopButton::OnButton);
    }

    static constexpr const char* kAddClip = "main_mushroom_add";

    void OnStart() override;
    void OnButton();

    // The object whose clip plays the count-up; it starts hidden.
    engine::Ref<engine::GameObject> addAnimation;
    engine::Ref<engine::UiText> addCountLabel;
};
