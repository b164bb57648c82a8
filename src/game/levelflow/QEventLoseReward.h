#pragma once

#include <memory>

#include "engine/scene/ComponentClass.h"
#include "engine/scene/Ref.h"
#include "game/core/base/QComponentBase.h"

class QEraseRuntimeData;

namespace engine {
class RectTransform;
}

namespace QMatch3 {

// The event rewards a player forfeits by giving up a play, listed inside the continue offer and
// the give-up confirmation: the candies of the candy shop (twice on a first try, whose win would
// double them) and the tournament score.
class QEventLoseReward : public QComponentBase {
public:
    static void Describe(engine::ClassBuilder<QEventLoseReward>& c) {
        c.Field("rewardGrid", &QEventLoseReward::rewardGrid);
        c.Field("rewardItemTemplate", &QEventLoseReward::rewardItemTemplate);
    }

    // Fills the grid from copies of the item template; true when anything is shown.
    bool Init(const std::shared_ptr<QEraseRuntimeData>& runtimeData);

    // Set in the template: the parent of the items, and one item (an image and a text among its
    // children) that is copied for each.
    engine::Ref<engine::RectTransform> rewardGrid;
    engine::Ref<engine::RectTransform> rewardItemTemplate;
};

}  // namespace QMatch3
