#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/gui/RectTransform.h"
#include "engine/gui/SpriteName.h"
#include "engine/gui/UiImage.h"
#include "engine/scene/GameObject.h"
#include "game/ui/dialogs/QGameDialogBase.h"

// The full flower after a won level: the flower of its number glows, its chest opens on what it
// held, and continue leads on once that has played.
class QMainMiniGardenRewardDialog : public QGameDialogBase {
public:
    template <typename Builder>
    static void Describe(Builder& c) {
        c.Field("flowerRoot", &QMainMiniGardenRewardDialog::flowerRoot);
        c.Field("chests", &QMainMiniGardenRewardDialog::chests);
        c.Field("chestImage", &QMainMiniGardenRewardDialog::chestImage);
        c.Field("rewardAnimation", &QMainMiniGardenRewardDialog::rewardAnimation);
        c.Field("rewardGrid", &QMainMiniGardenRewardDialog::rewardGrid);
        c.Method("FlowerGlow", &QMainMiniGardenRewardDialog::FlowerGlow);
        c.Method("OnContinue", &QMainMiniGardenRewardDialog::OnContinue);
    }

    static constexpr const char* kChestClip = "flower_box_open";

    // Shows flower rewardId (from 1) with its chest and its reward; the callback runs once the
    // dialog has closed.
    void Init(int rewardId, std::function<void()> callback);
    // The flower's glow, then the chest opening; continue is accepted once both have played.
    void FlowerGlow();
    void OnContinue();
    bool allDone() const { return _allDone; }

    engine::Ref<engine::GameObject> flowerRoot;
    std::vector<engine::SpriteName> chests;
    engine::Ref<engine::UiImage> chestImage;
    engine::Ref<engine::GameObject> rewardAnimation;
    engine::Ref<engine::RectTransform> rewardGrid;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    std::function<void()> _callback;
    engine::Ref<engine::GameObject> _flowerAnimation;
    std::string _animationName;
    bool _allDone = false;
    std::string _bundleName;
};
