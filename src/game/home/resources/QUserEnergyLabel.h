#pragma once

#include <cstdint>

#include "engine/gui/UiText.h"
#include "engine/scene/ComponentClass.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "game/home/resources/QUserResLabel.h"

// The energy counter: the points, the time until the next one or "full", and the unlimited-energy
// icon with its time left while that runs.
class QUserEnergyLabel : public QUserResLabel {
public:
    template <typename Builder>
    static void Describe(Builder& c) {
        c.Field("unlimitedEnergyIcon", &QUserEnergyLabel::unlimitedEnergyIcon);
        c.Field("normalEnergyIcon", &QUserEnergyLabel::normalEnergyIcon);
        c.Field("countDown", &QUserEnergyLabel::countDown);
        c.Field("plus", &QUserEnergyLabel::plus);
    }

    ItemType GetItemType() const override { return ItemType::ENERGY; }

    // Refreshes the icons, the plus and the countdown from the player's energy record.
    void UpdateCountDown();

    engine::Ref<engine::GameObject> unlimitedEnergyIcon;
    engine::Ref<engine::GameObject> normalEnergyIcon;
    engine::Ref<engine::UiText> countDown;
    engine::Ref<engine::GameObject> plus;

protected:
    void Start() override;

private:
    engine::Ref<engine::UiText> _curEnergy;
    int _perEnergyRecoverCd = 0;
};
