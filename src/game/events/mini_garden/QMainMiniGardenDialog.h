#pragma once

#include <vector>

#include "engine/gui/UiText.h"
#include "engine/scene/GameObject.h"
#include "game/home/rewards/QCommonRewardBubble.h"
#include "game/ui/dialogs/QGameDialogBase.h"

// The mini garden: the flower being grown with its waterings, what its chest holds, how many
// wins in a row it needs and the time the period has left; play goes to the player's level.
class QMainMiniGardenDialog : public QGameDialogBase {
public:
    template <typename Builder>
    static void Describe(Builder& c) {
        c.Field("flowers", &QMainMiniGardenDialog::flowers);
        c.Field("waterLabel", &QMainMiniGardenDialog::waterLabel);
        c.Field("countdownLabel", &QMainMiniGardenDialog::countdownLabel);
        c.Field("eventDesc", &QMainMiniGardenDialog::eventDesc);
        c.Field("rewardBubble", &QMainMiniGardenDialog::rewardBubble);
        c.Field("chest", &QMainMiniGardenDialog::chest);
        c.Method("OnChest", &QMainMiniGardenDialog::OnChestButton);
        c.Method("OnPlay", &QMainMiniGardenDialog::OnPlay);
    }

    void OnChest(engine::Transform& chestTransform);
    void ShowRewardBubble(int rewardId, const glm::vec3& position);
    void OnPlay();

    std::vector<engine::Ref<engine::GameObject>> flowers;
    engine::Ref<engine::UiText> waterLabel;
    engine::Ref<engine::UiText> countdownLabel;
    engine::Ref<engine::UiText> eventDesc;
    engine::Ref<QCommonRewardBubble> rewardBubble;
    // The chest a tap on it points the bubble at.
    engine::Ref<engine::GameObject> chest;

protected:
    void Start() override;

private:
    void OnChestButton();
    void UpdateCountDown();
};
