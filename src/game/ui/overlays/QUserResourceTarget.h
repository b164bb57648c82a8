#pragma once

#include <glm/vec3.hpp>

#include "engine/scene/ComponentClass.h"
#include "engine/scene/Ref.h"
#include "game/core/base/QComponentBase.h"
#include "game/core/types/ItemType.h"

// Where flying item icons land: a resource counter or the bag. The prompt overlay chooses among
// the enabled, visible targets of the item's kind that have `isTarget` set.
// TODO(feature): the arrival effect and the "fly_feedback" clip come with the resource bars.
class QUserResourceTarget : public QComponentBase {
public:
    template <typename Builder>
    static void Describe(Builder& c) {
        c.Field("flyTarget", &QUserResourceTarget::flyTarget);
        c.Field("isTarget", &QUserResourceTarget::isTarget);
    }

    // The object icons fly to: `flyTarget`, or this component's own object.
    virtual engine::GameObject* GetFlyTarget() { return flyTarget ? flyTarget.Get() : &Owner(); }
    // An icon arrived at `position`.
    virtual void PlayAddEffect(glm::vec3 position) { ++_hitCount; }
    virtual ItemType GetItemType() const { return ItemType::INVALID; }
    int HitCount() const { return _hitCount; }

    engine::Ref<engine::GameObject> flyTarget;
    bool isTarget = true;

private:
    int _hitCount = 0;
};
