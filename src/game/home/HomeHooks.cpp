// The home screen's answers to what the framework below asks of it: whether the tutorial or the
// story holds the screen, how to find the tutorial overlay on its loaded template, and which
// resource label takes a flying item of a kind; and the labels' count-up for the player data.
#include "engine/scene/GameObject.h"
#include "game/home/intro/QIntroDialog.h"
#include "game/home/intro/QIntroHelper.h"
#include "game/home/story/QStoryHelper.h"
#include "game/home/resources/LabelUpdateAnimCommon.h"
#include "game/home/resources/QUserBagTarget.h"
#include "game/home/resources/QUserCoinLabel.h"
#include "game/home/resources/QUserEnergyLabel.h"
#include "game/home/resources/QUserGemLabel.h"
#include "game/home/story/QStoryHelper.h"
#include "game/playerdata/RecordEnvironment.h"
#include "game/ui/dialogs/DialogFeatureHooks.h"
#include "game/ui/overlays/PromptLayerHooks.h"

namespace {

bool TakesFlyType(const QUserResourceTarget& target, ItemType itemType) {
    switch (itemType) {
        case ItemType::COIN:
            return dynamic_cast<const QUserCoinLabel*>(&target) != nullptr;
        case ItemType::GEM:
            return dynamic_cast<const QUserGemLabel*>(&target) != nullptr;
        case ItemType::ENERGY:
            return dynamic_cast<const QUserEnergyLabel*>(&target) != nullptr;
        default:
            return dynamic_cast<const QUserBagTarget*>(&target) != nullptr;
    }
}

[[maybe_unused]] const bool kFillsFrameworkHooks = [] {
    DialogFeatureHooks& dialogs = DialogFeatureHooks::Current();
    dialogs.tutorialOrStoryShown = [] {
        return QIntroHelper::currentStep || QStoryHelper::currentStoryId > 0;
    };
    dialogs.takeIntroDialog = [](engine::GameObject& instance) {
        return engine::Ref<QIntroDialog>(instance.GetComponent<QIntroDialog>());
    };
    dialogs.keptIntroDialog = [](const engine::Ref<QIntroDialog>& kept) { return kept.Get(); };
    PromptLayerHooks::Current().takesFlyType = &TakesFlyType;
    playerdata::SetCountUpAnimationSource(
        []() -> std::shared_ptr<ILabelUpdateAnim> { return std::make_shared<LabelUpdateAnimCommon>(); });
    return true;
}();

}  // namespace
