#pragma once

#include "base/Connection.h"
#include "engine/gui/RectTransform.h"
#include "engine/gui/UiText.h"
#include "engine/scene/ComponentClass.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "game/core/base/QComponentBase.h"
#include "game/core/types/MainDialogMenu.h"

// One item of the home menu bar: its icon, its label and the look it has while its page is shown.
class QMainDialogMenuItem : public QComponentBase {
public:
    template <typename Builder>
    static void Describe(Builder& c) {
        c.Field("normal", &QMainDialogMenuItem::normal);
        c.Field("highLight", &QMainDialogMenuItem::highLight);
        c.Field("menu", &QMainDialogMenuItem::menu);
        c.Field("menuLabel", &QMainDialogMenuItem::menuLabel);
        c.Field("menuIcon", &QMainDialogMenuItem::menuIcon);
    }

    // The item's toggle: turning it on opens its page.
    void OnSelected(bool isOn);

    engine::Ref<engine::GameObject> normal;
    engine::Ref<engine::GameObject> highLight;
    MainDialogMenu menu = MainDialogMenu::Home;
    engine::Ref<engine::UiText> menuLabel;
    engine::Ref<engine::RectTransform> menuIcon;

protected:
    void Start() override;

private:
    base::Connection _toggled;
};
