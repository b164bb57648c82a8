/*
 * Shows a finished flower's reward in timed steps. Init sets the flower, the chest picture and the
 * items; Start, after a short delay, sets off FlowerGlow, which plays the flower's clip, then the
 * chest's, and finally raises _allDone. Only then does OnContinue close the dialog and run the
 * callback given to Init. The flower has to be loaded before the glow begins, or the glow is
 * skipped.
 */
#include "game/events/mini_garden/QMainMiniGardenRewardDialog.h"

#include "engine/anim/ClipAnimation.h"
#include "engine/scene/ComponentClass.h"
#include "game/core/events/QGameEventComponent.h"
#include "game/core/events/catalogue/AudioEvents.h"
#include "game/core/timers/BehaviourExt.h"
#include "game/core/utils/CommonUtilsScene.h"
#include "game/events/mini_garden/QMiniGardenHelper.h"
#include "game/gametools/QGameTools.h"
#include "game/home/rewards/QDropHelper.h"
#include "game/ui/dialogs/QUIManager.h"
#include "game/ui/resources/QNewResourceManager.h"

namespace {

// Seconds between the end of the flower's clip and the chest's animation.
constexpr float kAfterGlow = 0.3f;
// Seconds from the start of the chest's animation until continue is accepted.
constexpr float kChestSettles = 3.0f;

}  // namespace

void QMainMiniGardenRewardDialog::Start() {
    QGameDialogBase::Start();
    // The glow starts once the dialog has sprung open.
    engine::Ref<QMainMiniGardenRewardDialog> self(this);
    BehaviourExt::Delay(this, 0.4f, [self] {
        if (self) self->FlowerGlow();
    });
}

void QMainMiniGardenRewardDialog::Init(int rewardId, std::function<void()> callback) {
    GetEventComp().Send(GameEvents::PlayAudio::Create(std::string("ui_flower_water")));
    _callback = std::move(callback);
    const std::string name = "flower" + std::to_string(rewardId);
    _bundleName = "otherui/" + name;
    QNewResourceManager* resources = QNewResourceManager::Instance();
    engine::GameObject* flower =
        resources && flowerRoot ? resources->LoadFromAssetBundle(_bundleName, name, true, flowerRoot.Get())
                                : nullptr;
    if (flower) {
        CommonUtils::Normalize(flower->GetTransform());
        _flowerAnimation = engine::Ref<engine::GameObject>(flower);
        // The clip is looked up under the prefab's own name, so flower 2 plays "flower2".
        _animationName = name;
    }
    // Ids count from 1 and the list from 0, so flower 3 takes chests[2]; an id outside the list
    // leaves the picture unchanged.
    if (engine::UiImage* image = chestImage.Get();
        image && rewardId >= 1 && rewardId <= static_cast<int>(chests.size()))
        image->SetSprite(engine::SpriteLookup::Find(chests[static_cast<std::size_t>(rewardId - 1)].name));
    auto row = QMiniGardenHelper::GetMiniGardenEntry(rewardId);
    if (!row || !rewardGrid) return;
    for (const auto& [itemId, item] :
         QDropHelper::GetDropItems(row->Drop(), true).value_or(QDropHelper::DropDict{}))
        QGameTools::ShowNormalItem(rewardGrid->Owner().GetTransform(), item, 1.4f, true);
}

void QMainMiniGardenRewardDialog::FlowerGlow() {
    engine::GameObject* flower = _flowerAnimation.Get();
    auto* clips = flower ? flower->GetComponent<engine::ClipAnimation>() : nullptr;
    // A flower without its glow still opens its chest, so that continue is reached.
    float glow = 0.0f;
    if (clips && clips->GetClip(_animationName)) {
        clips->Play(_animationName);
        glow = clips->Length(_animationName);
    }
    engine::Ref<QMainMiniGardenRewardDialog> self(this);
    // With a clip of 1.5 seconds the chest opens 1.8 seconds after the glow begins and continue
    // works from 4.8; without a clip these are 0.3 and 3.3.
    BehaviourExt::Delay(this, glow + kAfterGlow, [self] {
        if (!self) return;
        BehaviourExt::PlayObjectAnimation(self.Get(), self->rewardAnimation.Get(), kChestClip, {});
        self->GetEventComp().Send(GameEvents::PlayAudio::Create(std::string("ui_chest_claim")));
        BehaviourExt::Delay(self.Get(), kChestSettles, [self] {
            if (self) self->_allDone = true;
        });
    });
}

void QMainMiniGardenRewardDialog::OnContinue() {
    if (!_allDone) return;
    // Lowered at once, so a second tap while the dialog is closing does nothing.
    _allDone = false;
    auto callback = std::move(_callback);
    _callback = nullptr;
    QUIManager* manager = dialogManager();
    // The callback is not moved into PopDialog, so it can still be run here when there is no
    // manager or the pop is refused.
    if (!manager || !manager->PopDialog(this, callback))
        if (callback) callback();
}

void QMainMiniGardenRewardDialog::OnDestroy() {
    if (!_bundleName.empty())
        if (QNewResourceManager* resources = QNewResourceManager::Existing())
            resources->UnloadAssetBundle(_bundleName, false);
    QGameDialogBase::OnDestroy();
}

POMVALE_COMPONENT(QMainMiniGardenRewardDialog, "QMainMiniGardenRewardDialog", QGameDialogBase)
