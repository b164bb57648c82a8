#pragma once

#include <glm/vec3.hpp>

#include "engine/anim/ClipAnimation.h"
#include "engine/scene/ComponentClass.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "game/core/base/QComponentBase.h"
#include "game/core/types/ItemType.h"

// Where flying item icons land: a resource counter or the bag. The prompt overlay chooses among
// the enabled, visible targets of the item's kind that have `isTarget` set.
class QUserResourceTarget : public QComponentBase {
public:
    // How long the arrival effect stays after the last icon landed.
    static constexpr float kAddEffectSeconds = 1.0f;

    template <typename Builder>
    static void Describe(Builder& c) {
        c.Field("flyTarget", &QUserResourceTarget::flyTarget);
        c.Field("flyReachedAnimation", &QUserResourceTarget::flyReachedAnimation);
        c.Field("isTarget", &QUserResourceTarget::isTarget);
    }

    // The object icons fly to: `flyTarget`, or this component's own object.
    virtual engine::GameObject* GetFlyTarget() { return flyTarget ? flyTarget.Get() : &Owner(); }
    // An icon arrived at `position`: the "Fx_ADD" burst there, the "fly_feedback" clip, and the
    // burst hidden a second after the last arrival.
    virtual void PlayAddEffect(glm::vec3 position);
    virtual ItemType GetItemType() const { return ItemType::INVALID; }
    int HitCount() const { return _hitCount; }
    // The arrival effect, made on the first arrival.
    engine::GameObject* AddEffect() const { return _addEffect.Get(); }

    engine::Ref<engine::GameObject> flyTarget;
    engine::Ref<engine::ClipAnimation> flyReachedAnimation;
    bool isTarget = true;

private:
    engine::Ref<engine::GameObject> _addEffect;
    int _hitCount = 0;
};
