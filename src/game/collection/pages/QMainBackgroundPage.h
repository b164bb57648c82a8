#pragma once

#include <glm/vec2.hpp>
#include <optional>
#include <string>
#include <vector>

#include "engine/gui/UiText.h"
#include "engine/scene/Ref.h"
#include "game/core/base/QComponentBase.h"

namespace engine {
class GameObject;
class RecyclingListView;
class RectTransform;
class UiImage;
}  // namespace engine

// The tutorial's target among the background entries: its step and the background it points at.
struct BackgroundIntroCfg {
    std::string step;
    int itemId = 0;
};

// One background of the collection list: its picture and name, and either its progress (or a lock
// before its first piece), or, once owned, the button that makes it the home background.
class QBackgroundItem : public QComponentBase {
public:
    template <typename Builder>
    static void Describe(Builder& c) {
        c.Field("indexLabel", &QBackgroundItem::indexLabel);
        c.Field("bgNameLabel", &QBackgroundItem::bgNameLabel);
        c.Field("bgImage", &QBackgroundItem::bgImage);
        c.Field("progressRoot", &QBackgroundItem::progressRoot);
        c.Field("progressLabel", &QBackgroundItem::progressLabel);
        c.Field("progressMask", &QBackgroundItem::progressMask);
        c.Field("progressFull", &QBackgroundItem::progressFull);
        c.Field("newPuzzleHint", &QBackgroundItem::newPuzzleHint);
        c.Field("completeRoot", &QBackgroundItem::completeRoot);
        c.Field("maskBlack", &QBackgroundItem::maskBlack);
        c.Field("chestRoot", &QBackgroundItem::chestRoot);
        c.Field("completeLabel", &QBackgroundItem::completeLabel);
        c.Field("viewBtn", &QBackgroundItem::viewBtn);
        c.Field("viewGrey", &QBackgroundItem::viewGrey);
        c.Field("root", &QBackgroundItem::root);
        c.Method("OnClick", &QBackgroundItem::OnClick);
        c.Method("OnChest", &QBackgroundItem::OnChest);
    }

    void Init();
    void SetItemData(int index, int id, const BackgroundIntroCfg* introCfg);
    void OnClick();
    void ChangeBackground(int backgroundId);
    void OnChest();
    void GoToHomePage();
    void HomeUIAppear();
    void RemoveIntro();
    void ReleaseSprite();
    int backgroundId() const { return _backgroundId; }
    // Whole percent of the pieces on their own slots, truncated.
    static int ProgressPercent(int rightPieces, int fragment);

    engine::Ref<engine::UiText> indexLabel;
    engine::Ref<engine::UiText> bgNameLabel;
    engine::Ref<engine::UiImage> bgImage;
    engine::Ref<engine::GameObject> progressRoot;
    engine::Ref<engine::UiText> progressLabel;
    engine::Ref<engine::RectTransform> progressMask;
    engine::Ref<engine::RectTransform> progressFull;
    engine::Ref<engine::GameObject> newPuzzleHint;
    engine::Ref<engine::GameObject> completeRoot;
    engine::Ref<engine::GameObject> maskBlack;
    engine::Ref<engine::GameObject> chestRoot;
    engine::Ref<engine::GameObject> completeLabel;
    engine::Ref<engine::GameObject> viewBtn;
    engine::Ref<engine::GameObject> viewGrey;
    engine::Ref<engine::GameObject> root;

protected:
    void OnDestroy() override;

private:
    int _backgroundId = 0;
    int _index = 0;
    bool _isChangingBg = false;
    bool _listening = false;
    std::string _spritePath;
};

// The background tab: a recycling list of the backgrounds the levels' pieces can complete, in
// table order, closed by an entry of its own.
class QMainBackgroundPage : public QComponentBase {
public:
    template <typename Builder>
    static void Describe(Builder& c) {
        c.Field("listView", &QMainBackgroundPage::listView);
        c.Field("introStep", &QMainBackgroundPage::introStep);
        c.Field("introItemId", &QMainBackgroundPage::introItemId);
    }

    static constexpr int kClosingId = 999;

    void Init();
    void OnGetItemByIndex(engine::RecyclingListView& list, int index, engine::GameObject& row);
    void ScrollTo(int index);
    const std::vector<int>& shownIds() const { return _backgroundList; }
    // The ids the list shows for a count of backgrounds, and the first of them not owned (0 when
    // all are).
    static std::vector<int> ListIds(int bgCount, int& firstNotOwned);

    engine::Ref<engine::RecyclingListView> listView;
    std::string introStep;
    int introItemId = 0;

protected:
    void Start() override;

private:
    std::vector<int> _backgroundList;
    bool _inited = false;
};
