/*
 * Pushes the reward dialog and fills it with item views, texts and a clip on each view. The
 * single-item Init wraps its item in a dictionary and hands over to the other Init, which keeps a
 * copy of the rewards. That Init switches the close mask off and OnAppearFinished switches it on
 * again, so Init has to run before the opening ends.
 */
#include "game/home/rewards/QCommonRewardFullScreenDialog.h"

#include <cmath>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/ClipAnimation.h"
#include "engine/scene/ComponentClass.h"
#include "engine/scene/GameObject.h"
#include "game/core/events/QGameEventComponent.h"
#include "game/core/events/catalogue/AudioEvents.h"
#include "game/home/rewards/RewardViews.h"
#include "game/ui/dialogs/QDialogAssets.h"
#include "game/ui/dialogs/QUIManager.h"
#include "game/ui/localization/QLocalizeLabel.h"
#include "game/ui/widgets/QCommonItem.h"

namespace {

// More than this many rewards take two rows.
constexpr std::size_t kOneRowMax = 4;

// An empty key hides the root and leaves the label's text as it was; root and label may each be
// null.
void ShowText(engine::GameObject* root, engine::UiText* label, const std::string& key) {
    if (root) root->SetActive(!key.empty());
    if (!key.empty() && label) QLocalizeLabel::SetText(*label, key);
}

}  // namespace

QCommonRewardFullScreenDialog* QCommonRewardFullScreenDialog::ShowRewardDialog() {
    QUIManager* manager = QUIManager::Instance();
    if (!manager) return nullptr;
    // The cast also turns a null dialog into null, so one check is enough for the caller.
    return dynamic_cast<QCommonRewardFullScreenDialog*>(manager->PushDialog("otherui", "Main_Get_Reward"));
}

void QCommonRewardFullScreenDialog::Init(const QDropHelper::DropDict& rewards, const std::string& descTid,
                                         const std::string& titleTid) {
    GetEventComp().Send(GameEvents::PlayAudio::Create(std::string("ui_get_reward")));
    _rewards = rewards;
    ShowReward(_rewards);
    ShowText(descRoot.Get(), descLabel.Get(), descTid);
    ShowText(titleRoot.Get(), titleLabel.Get(), titleTid);
    if (engine::GameObject* mask = maskCloseBtn.Get()) mask->SetActive(false);
}

void QCommonRewardFullScreenDialog::Init(int itemId, int count, const std::string& desc,
                                         const std::string& title) {
    QDropHelper::DropDict rewards;
    rewards.emplace(itemId, QDropHelper::CreateDropItem(itemId, count));
    Init(rewards, desc, title);
}

void QCommonRewardFullScreenDialog::ShowReward(const QDropHelper::DropDict& rewards) {
    engine::RectTransform* grid1 = rewardGrid1.Get();
    engine::RectTransform* grid2 = rewardGrid2.Get();
    if (!grid1) return;
    // Both grids are emptied first, so a second call replaces the views instead of adding to them.
    RewardViews::ClearChildren(grid1->Owner());
    if (grid2) RewardViews::ClearChildren(grid2->Owner());

    std::vector<QCommonItem*> views;
    if (rewards.size() > kOneRowMax && grid2) {
        // An odd reward goes to the top row: 5 rewards give 2.6, rounded to 3 above and 2 below,
        // while 6 give 3.1, so 3 and 3.
        const auto firstRow =
            static_cast<std::size_t>(std::lround(static_cast<double>(rewards.size()) * 0.5 + 0.1));
        QDropHelper::DropDict top;
        QDropHelper::DropDict bottom;
        // The size of the top row grows as the loop runs, so the first entries fill it and the
        // rest go below, in the dictionary's order.
        for (const auto& [id, item] : rewards) (top.size() < firstRow ? top : bottom).emplace(id, item);
        views = RewardViews::ShowItems(grid1->GetTransform(), top, 1.0f, true);
        for (QCommonItem* view : RewardViews::ShowItems(grid2->GetTransform(), bottom, 1.0f, true))
            views.push_back(view);
    } else {
        // A missing second grid also leads here, whatever the number of rewards. The lone row is
        // placed and enlarged by a quarter.
        grid1->SetAnchoredPosition({0.0f, 90.0f});
        grid1->Owner().SetActive(true);
        if (grid2) grid2->Owner().SetActive(false);
        views = RewardViews::ShowItems(grid1->GetTransform(), rewards, 1.0f, true);
        grid1->GetTransform().SetLocalScale(glm::vec3(1.25f, 1.25f, 1.0f));
    }

    // The text before the first colon is the bundle and the rest is the clip. Without a colon the
    // bundle is "otherui/" plus this dialog's name. An empty field loads nothing, and the views
    // stay still.
    auto clip = rewardAnimation.empty() ? nullptr : [&]() -> std::shared_ptr<const engine::AnimationClip> {
        const auto colon = rewardAnimation.find(':');
        if (colon == std::string::npos)
            return QDialogAssets::LoadClip("otherui/" + dialogName(), rewardAnimation);
        return QDialogAssets::LoadClip(rewardAnimation.substr(0, colon), rewardAnimation.substr(colon + 1));
    }();
    if (!clip) return;
    for (QCommonItem* view : views) {
        auto* clips = view->Owner().GetComponent<engine::ClipAnimation>();
        // A view without a clip player gets one. The clip is added under its own name because Play
        // looks it up by that name.
        if (!clips) clips = &view->Owner().AddComponent<engine::ClipAnimation>();
        clips->AddClip(clip, clip->Name());
        clips->Play(clip->Name());
    }
}

void QCommonRewardFullScreenDialog::OnAppearFinished() {
    QGameDialogBase::OnAppearFinished();
    if (engine::GameObject* mask = maskCloseBtn.Get()) mask->SetActive(true);
}

POMVALE_COMPONENT(QCommonRewardFullScreenDialog, "QCommonRewardFullScreenDialog", QGameDialogBase)
