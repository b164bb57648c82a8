/*
 * Draws the level-chest page and carries out its openings. UpdateUI works out which chest the page
 * stands for and stores it in _openChestLevel and _chestLevel, which the button handlers then act
 * on, so it must run before they are used. The free opening and the one after a video both end in
 * OpenChest, which claims, grants and then plays the animation. Progress lives in the player's
 * chest data, and the page is redrawn from it when the level, the user data or a claim changes.
 */
#include "game/events/level_chest/QMainLevelChestDialog.h"

#include <cmath>

#include "engine/scene/ComponentClass.h"
#include "game/config/QTableManager.h"
#include "game/core/events/QGameEventComponent.h"
#include "game/core/events/catalogue/AdEvents.h"
#include "game/core/events/catalogue/DailyEvents.h"
#include "game/core/events/catalogue/LevelStartEvents.h"
#include "game/core/events/catalogue/PlayerRecordEvents.h"
#include "game/core/timers/BehaviourExt.h"
#include "game/events/DailyDialogs.h"
#include "game/gametools/GameRulesContext.h"
#include "game/gametools/QGameTools.h"
#include "game/home/buttons/QMenuButtonManager.h"
#include "game/home/rewards/QCommonRewardFullScreenDialog.h"
#include "game/home/rewards/RewardViews.h"
#include "game/playerdata/QLevelChestData.h"
#include "game/playerdata/QUserData.h"
#include "game/playerdata/UserDataProps.h"
#include "game/ui/localization/QLocalizeLabel.h"

namespace {

// An unset or vanished object is skipped, so callers need not check their references.
void Show(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (engine::GameObject* target = object.Get()) target->SetActive(shown);
}

// Null while there is no player; callers look it up at each use and do not keep the pointer.
QLevelChestData* Chests() {
    QUserData* player = gamerules::Player();
    return player ? &player->levelChestData() : nullptr;
}

// Opened twice (or skipped after the free opening): nothing more to take.
bool IsDone(const QLevelChestData& chests, int level) {
    return chests.GetChestClaimedCount(level) >= 2 && chests.IsChestClaimed(level);
}

}  // namespace

void QMainLevelChestDialog::Start() {
    QGameDialogBase::Start();
    engine::Ref<QMainLevelChestDialog> self(this);
    // One generic handler serves three event types, since it ignores the event itself and reads
    // the current state afresh.
    auto redraw = [self](auto*) {
        if (!self) return;
        self->UpdateUI();
        self->RefreshDot();
    };
    auto& events = GetEventComp();
    events.Listen<UserDataProps::Level>(redraw);
    events.Listen<GameEvents::UserDataLoaded>(redraw);
    events.Listen<GameEvents::ui::LevelChest::LevelChestClaimed>(redraw);
}

void QMainLevelChestDialog::RefreshDot() {
    QMenuButtonManager::Instance().SetNotify(MenuButtonId::Level_Chest, QGameTools::HasLevelChestToOpen());
}

// With a factor of 0.5, a count of 5 gives 2.5 and so 2, 7 gives 3.5 and so 4, and 1 gives 0.5,
// which rounds to 0 and is raised to 1.
int QMainLevelChestDialog::ReducedCount(int count, float factor) {
    const float scaled = static_cast<float>(count) * factor;
    // The default rounding mode takes halves to the even neighbour.
    const int rounded = static_cast<int>(std::nearbyint(scaled));
    return rounded < 1 ? 1 : rounded;
}

QDropHelper::DropDict QMainLevelChestDialog::GetRewards(int level) {
    QDropHelper::DropDict rewards;
    auto row = QTableManager::Instance().GetLevelByID(level);
    // An unknown level yields an empty set, so callers show no items for it.
    if (!row) return rewards;
    const int gemId = QGameTools::GetItemIdOfType(ItemType::GEM);
    rewards = QDropHelper::GetDropItems(row->BoxReward(), false).value_or(QDropHelper::DropDict{});
    for (auto it = rewards.begin(); it != rewards.end(); ++it) {
        // For 10 gems the lower factor gives 2.5, rounded to 2, where the usual one gives 5. Other
        // items get 0.5 in either group.
        const float factor = it->first == gemId && QGameTools::IsLessGem() ? 0.25f : 0.5f;
        it.value().count = ReducedCount(it->second.count, factor);
    }
    return rewards;
}

void QMainLevelChestDialog::UpdateUI() {
    // Both bubbles start hidden, so the branch without any chest left need not touch them.
    Show(rewardBubbleForAd, false);
    Show(rewardBubble, false);
    const QLevelChestData* chests = Chests();
    const int level = QGameTools::GetCurrentChestLevel();
    if (level <= 0) {
        // No chest can be opened now. The -1 makes OnOpen start a level instead, while _chestLevel
        // still names the chest to preview.
        _openChestLevel = -1;
        _chestLevel = QGameTools::GetNextChestLevel();
        if (_chestLevel <= 0) {
            if (engine::UiText* text = desc.Get()) QLocalizeLabel::SetText(*text, "TID_CODE_LEVELBOX_DESC3");
            Show(btnRoot, false);
        } else {
            Show(rewardBubbleForAd, true);
            Show(rewardBubble, true);
            Show(btnRoot, true);
            if (engine::UiText* text = desc.Get()) QLocalizeLabel::SetText(*text, "TID_CODE_LEVELBOX_DESC1", _chestLevel);
            if (engine::UiText* text = btnDesc.Get()) QLocalizeLabel::SetText(*text, "TID_CODE_LEVELBOX_BUTTON1");
            Show(btnOpen, true);
            Show(btnAd, false);
            Show(btnNext, false);
        }
    } else {
        // Missing chest data counts as no openings, which shows the free button.
        const int openings = chests ? chests->GetChestClaimedCount(level) : 0;
        Show(btnRoot, true);
        // The buttons follow the number of openings: at 0 only the free one shows, and from 1 on
        // the video and skip buttons replace it.
        Show(btnOpen, openings == 0);
        Show(btnAd, openings > 0);
        Show(btnNext, openings > 0);
        Show(rewardBubbleForAd, true);
        Show(rewardBubble, openings == 0);
        if (openings == 0)
            if (engine::UiText* text = btnDesc.Get()) QLocalizeLabel::SetText(*text, "TID_CODE_LEVELBOX_BUTTON2");
        if (engine::UiText* text = desc.Get()) QLocalizeLabel::SetText(*text, "TID_CODE_LEVELBOX_DESC2", level);
        // With a chest ready both fields agree, so the free opening and the video act on the same
        // level.
        _openChestLevel = _chestLevel = level;
    }
    BehaviourExt::PlayObjectAnimation(this, chestAnimation.Get(), "Level_Chest_normal", {});
    if (_chestLevel <= 0) return;
    engine::RectTransform* adGrid = rewardBubbleForAdGrid.Get();
    engine::RectTransform* grid = rewardBubbleGrid.Get();
    if (adGrid) RewardViews::ClearChildren(adGrid->Owner());
    if (grid) RewardViews::ClearChildren(grid->Owner());
    // One roll fills both grids, so the two bubbles show the same items and counts.
    for (const auto& [id, item] : GetRewards(_chestLevel)) {
        if (adGrid) QGameTools::ShowNormalItem(adGrid->GetTransform(), item, 1.0f, false);
        if (grid) QGameTools::ShowNormalItem(grid->GetTransform(), item, 1.0f, false);
    }
}

void QMainLevelChestDialog::OnOpen() {
    engine::Ref<QMainLevelChestDialog> self(this);
    QGameTools::CheckNetwork([self](bool reachable) {
        if (!self || !reachable) return;
        // The same button has two uses: it opens the ready chest, or with none ready asks for the
        // player's current level to be started.
        if (self->_openChestLevel > 0) {
            self->OpenChest(self->_openChestLevel, self->rewardBubble.Get());
            return;
        }
        const QUserData* player = gamerules::Player();
        if (player) self->GetEventComp().Send(GameEvents::EraseLevelPrepare::Create(player->GetLevel(), false, false));
    });
}

void QMainLevelChestDialog::OnWatchAd() {
    // A second tap while a video is pending is ignored; the callback clears the flag whether the
    // video succeeded or not.
    if (_watching) return;
    _watching = true;
    engine::Ref<QMainLevelChestDialog> self(this);
    GetEventComp().Send(GameEvents::ShowRewardVideoAd::Create("level_chest", false, true, [self](bool success) {
        if (!self) return;
        if (success) self->OpenChest(self->_chestLevel, self->rewardBubbleForAd.Get());
        self->_watching = false;
    }));
}

void QMainLevelChestDialog::OnNext() {
    QLevelChestData* chests = Chests();
    if (!chests || IsDone(*chests, _chestLevel)) return;
    // Claims without granting anything: this is how the player gives up the second opening.
    chests->ClaimChest(_chestLevel);
    UpdateUI();
    RefreshDot();
}

void QMainLevelChestDialog::OpenChest(int level, engine::GameObject* bubbleAnimation) {
    QLevelChestData* chests = Chests();
    // _isOpening stays set until the reward screen is due, so a tap during the animation cannot
    // claim again.
    if (_isOpening || !chests || IsDone(*chests, level)) return;
    chests->ClaimChest(level);
    auto row = QTableManager::Instance().GetLevelByID(level);
    if (!row || row->BoxReward() <= 0) return;
    QDropHelper::DropDict rewards = GetRewards(level);
    // The grant comes before the animations, so leaving the page midway does not cost the player
    // the items. The same roll is passed on to the reward screen, which therefore shows what was
    // granted; calling GetRewards again there could give another result.
    DailyDialogs::Grant(rewards, ResourceSlot::LevelChest);
    _isOpening = true;
    BehaviourExt::PlayObjectAnimation(this, bubbleAnimation, "ui_reward_bar_disappear", {});
    BehaviourExt::PlayObjectAnimation(this, chestAnimation.Get(), "Level_Chest_openbox", {});
    engine::Ref<QMainLevelChestDialog> self(this);
    BehaviourExt::Delay(this, kSoundDelay, [self, rewards] {
        if (!self) return;
        self->PlaySound("ui_openbox");
        // The second delay starts when the first has ended, so the reward appears about 0.2 + 0.8
        // = 1.0 seconds after the tap is handled.
        BehaviourExt::Delay(self.Get(), kRewardDelay, [self, rewards] {
            if (!self) return;
            if (QCommonRewardFullScreenDialog* shown =
                    DailyDialogs::ShowReward(rewards, "TID_GET_REWARD_DESC", "TID_GET_REWARD_TITLE"))
                shown->ClosedEvent.Add([self] {
                    if (self) self->UpdateUI();
                });
            // Released as soon as the reward screen has been requested, without waiting for the
            // player to close it.
            self->_isOpening = false;
            self->RefreshDot();
        });
    });
}

POMVALE_COMPONENT(QMainLevelChestDialog, "QMainLevelChestDialog", QGameDialogBase)
