#pragma once

#include "engine/gui/RectTransform.h"
#include "engine/gui/UiText.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "game/home/rewards/QDropHelper.h"
#include "game/ui/dialogs/QGameDialogBase.h"

// The level-chest page of the home strip: the chest of a finished level, opened once for free and
// once more after a reward video (or skipped), or the level where the next chest waits. Each
// opening grants a reduced roll of the chest's drop.
class QMainLevelChestDialog : public QGameDialogBase {
public:
    template <typename Builder>
    static void Describe(Builder& c) {
        c.Field("desc", &QMainLevelChestDialog::desc);
        c.Field("btnDesc", &QMainLevelChestDialog::btnDesc);
        c.Field("btnRoot", &QMainLevelChestDialog::btnRoot);
        c.Field("btnOpen", &QMainLevelChestDialog::btnOpen);
        c.Field("btnAd", &QMainLevelChestDialog::btnAd);
        c.Field("btnNext", &QMainLevelChestDialog::btnNext);
        c.Field("chestAnimation", &QMainLevelChestDialog::chestAnimation);
        c.Field("rewardBubbleForAd", &QMainLevelChestDialog::rewardBubbleForAd);
        c.Field("rewardBubble", &QMainLevelChestDialog::rewardBubble);
        c.Field("rewardBubbleForAdGrid", &QMainLevelChestDialog::rewardBubbleForAdGrid);
        c.Field("rewardBubbleGrid", &QMainLevelChestDialog::rewardBubbleGrid);
        c.Method("OnOpen", &QMainLevelChestDialog::OnOpen);
        c.Method("OnWatchAd", &QMainLevelChestDialog::OnWatchAd);
        c.Method("OnNext", &QMainLevelChestDialog::OnNext);
    }

    static constexpr float kSoundDelay = 0.2f;
    static constexpr float kRewardDelay = 0.8f;

    void UpdateUI();
    // A fresh roll of the level's chest at half its counts (a quarter for gems in the reduced-gem
    // group), each at least 1.
    static QDropHelper::DropDict GetRewards(int level);
    // Halves to even, in single precision, never below 1.
    static int ReducedCount(int count, float factor);
    void OnOpen();
    void OnWatchAd();
    void OnNext();
    void OpenChest(int level, engine::GameObject* bubbleAnimation);

    int openChestLevel() const { return _openChestLevel; }
    int chestLevel() const { return _chestLevel; }
    bool isOpening() const { return _isOpening; }

    engine::Ref<engine::UiText> desc;
    engine::Ref<engine::UiText> btnDesc;
    engine::Ref<engine::GameObject> btnRoot;
    engine::Ref<engine::GameObject> btnOpen;
    engine::Ref<engine::GameObject> btnAd;
    engine::Ref<engine::GameObject> btnNext;
    engine::Ref<engine::GameObject> chestAnimation;
    engine::Ref<engine::GameObject> rewardBubbleForAd;
    engine::Ref<engine::GameObject> rewardBubble;
    engine::Ref<engine::RectTransform> rewardBubbleForAdGrid;
    engine::Ref<engine::RectTransform> rewardBubbleGrid;

protected:
    void Start() override;

private:
    void RefreshDot();

    int _openChestLevel = -1;
    int _chestLevel = 0;
    bool _watching = false;
    bool _isOpening = false;
};
