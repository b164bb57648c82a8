#pragma once

#include <string>
#include <vector>

#include "engine/gui/UiText.h"
#include "engine/scene/Ref.h"
#include "game/core/base/QComponentBase.h"
#include "game/ui/dialogs/QGameDialogBase.h"

namespace engine {
class GameObject;
class RectTransform;
class UiImage;
}  // namespace engine

// One avatar of the avatar grid: its picture and, until it is owned, its pieces won.
class QAvatarFragmentItem : public QComponentBase {
public:
    template <typename Builder>
    static void Describe(Builder& c) {
        c.Field("countLabel", &QAvatarFragmentItem::countLabel);
        c.Field("avatarImage", &QAvatarFragmentItem::avatarImage);
        c.Field("countRoot", &QAvatarFragmentItem::countRoot);
        c.Field("ownFlag", &QAvatarFragmentItem::ownFlag);
        c.Field("fragmentFlag", &QAvatarFragmentItem::fragmentFlag);
        c.Field("redPoint", &QAvatarFragmentItem::redPoint);
        c.Method("OnClick", &QAvatarFragmentItem::OnClick);
    }

    void Init(int avatarId, bool setAvatar);
    void OnClick();
    bool IsOwn() const;
    int avatarId() const { return _avatarId; }

    engine::Ref<engine::UiText> countLabel;
    engine::Ref<engine::UiImage> avatarImage;
    engine::Ref<engine::GameObject> countRoot;
    engine::Ref<engine::GameObject> ownFlag;
    engine::Ref<engine::GameObject> fragmentFlag;
    engine::Ref<engine::GameObject> redPoint;

protected:
    void Start() override;

private:
    int _avatarId = 0;
};

// The avatar tab: a grid of the avatars won piece by piece, those still to win first.
class QMainAvatarPage : public QComponentBase {
public:
    template <typename Builder>
    static void Describe(Builder& c) {
        c.Field("avatarTemplate", &QMainAvatarPage::avatarTemplate);
        c.Field("avatarGrid", &QMainAvatarPage::avatarGrid);
    }

    void Init();
    // Below zero when a comes first; avatars still to win come first, each group by id.
    static int CompareAvatar(int a, int b);
    // The avatars the grid shows for a count, in order.
    static std::vector<int> GridIds(int avatarCount);

    engine::Ref<QAvatarFragmentItem> avatarTemplate;
    engine::Ref<engine::RectTransform> avatarGrid;

protected:
    void Start() override;
};

// An owned avatar shown large.
class QMainAvatarBigShowDialog : public QGameDialogBase {
public:
    template <typename Builder>
    static void Describe(Builder& c) {
        c.Field("avatarImage", &QMainAvatarBigShowDialog::avatarImage);
        c.Field("backImage", &QMainAvatarBigShowDialog::backImage);
    }

    void Init(int avatarId);

    engine::Ref<engine::UiImage> avatarImage;
    engine::Ref<engine::UiImage> backImage;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    std::string _spritePath;
    std::string _spritePath2;
};
