/*
 * Fills the tip once at Start. The current flower's model is copied under both roots and the
 * models themselves are hidden; then the left label gets the present waterings and the right one
 * 0, both against the same need.
 */
#include "game/events/mini_garden/QMiniGardenLoseTip.h"

#include "engine/scene/Template.h"
#include "game/core/utils/CommonUtilsScene.h"
#include "game/events/mini_garden/QMiniGardenFlowers.h"
#include "game/events/mini_garden/QMiniGardenHelper.h"
#include "game/playerdata/records/QMiniGardenData.h"

void QMiniGardenLoseTip::Start() {
    QComponentBase::Start();
    QMiniGardenData* garden = QMiniGardenHelper::MiniGardenData();
    const int flower = garden ? garden->rewardId() : 0;
    // Without a garden the number is 0, which fails this test, so nothing is copied.
    if (flower >= 1 && flower <= static_cast<int>(flowers.size()))
        if (engine::GameObject* model = flowers[static_cast<std::size_t>(flower - 1)].Get())
            for (engine::GameObject* root : {leftRoot.Get(), rightRoot.Get()}) {
                if (!root) continue;
                engine::GameObject& copy = engine::Instantiate(*model, root);
                CommonUtils::Normalize(copy.GetTransform());
                copy.SetAsFirstSibling();
                // The copy is activated explicitly, since its model may be inactive.
                copy.SetActive(true);
            }
    // Runs after the copying, and without a garden too, so that no model is left showing.
    for (const auto& model : flowers)
        if (engine::GameObject* hidden = model.Get()) hidden->SetActive(false);
    if (!garden) return;
    minigarden::ShowWaterings(leftWaterLabel, flower, garden->constantWinTimes());
    minigarden::ShowWaterings(rightWaterLabel, flower, 0);
}

POMVALE_COMPONENT(QMiniGardenLoseTip, "QMiniGardenLoseTip", QComponentBase)
