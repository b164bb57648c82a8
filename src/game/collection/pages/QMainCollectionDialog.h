#pragma once

#include <glm/vec3.hpp>
#include <vector>

#include "base/EnumNames.h"
#include "engine/scene/Ref.h"
#include "game/core/base/QComponentBase.h"
#include "game/ui/dialogs/QGameDialogBase.h"

class QCommonRewardBubble;
class QMainAvatarPage;
class QMainBackgroundPage;
class QMainCollectionDialog;

POMVALE_ENUM(CollectionMenu, int, Background = 0, Avatar = 1)

// A tab button of the collection page.
class QCollectionMenu : public QComponentBase {
public:
    template <typename Builder>
    static void Describe(Builder& c) {
        c.Field("normal", &QCollectionMenu::normal);
        c.Field("highlight", &QCollectionMenu::highlight);
        c.Field("menu", &QCollectionMenu::menu);
        c.Method("OnMenu", &QCollectionMenu::OnMenu);
    }

    void Init(QMainCollectionDialog& parent) { _parentDialog = &parent; }
    void OnMenu();

    engine::Ref<engine::GameObject> normal;
    engine::Ref<engine::GameObject> highlight;
    CollectionMenu menu = CollectionMenu::Background;

private:
    engine::Ref<QMainCollectionDialog> _parentDialog;
};

// The home screen's collection page: a tab of the backgrounds the levels' pieces can complete and
// a tab of the avatars to be won piece by piece.
class QMainCollectionDialog : public QGameDialogBase {
public:
    template <typename Builder>
    static void Describe(Builder& c) {
        c.Field("menus", &QMainCollectionDialog::menus);
        c.Field("backgroundPage", &QMainCollectionDialog::backgroundPage);
        c.Field("avatarPage", &QMainCollectionDialog::avatarPage);
        c.Field("rewardBubble", &QMainCollectionDialog::rewardBubble);
    }

    void Init(CollectionMenu menu);
    void OnMenu(CollectionMenu menu);
    // A fresh roll of a background's completion reward, shown in the bubble over its chest.
    void ShowRewardBubble(int backgroundId, glm::vec3 chestPos);
    CollectionMenu lastMenu() const { return _lastMenu; }

    std::vector<engine::Ref<QCollectionMenu>> menus;
    engine::Ref<QMainBackgroundPage> backgroundPage;
    engine::Ref<QMainAvatarPage> avatarPage;
    engine::Ref<QCommonRewardBubble> rewardBubble;

protected:
    void Start() override;

private:
    bool _isInited = false;
    CollectionMenu _lastMenu = CollectionMenu::Background;
};
