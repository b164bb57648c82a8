/*
 * Switches the character between four pose skeletons and moves her with tweens. Stand, Walk, Climb
 * and Success go through ShowPose, which records the current pose in _skeleton; DoFade later reads
 * it to know what to fade. Init stops tweens that target her object before it places her, so an
 * earlier fade does not run on into the new stand.
 */
#include "game/match3/view/LilyInMatch3.h"

#include "engine/anim/TweenManager.h"
#include "engine/anim/Tweens.h"
#include "engine/render/skeleton/SkeletonAnimation.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/core/events/QGameEventComponent.h"
#include "game/core/events/catalogue/AudioEvents.h"
#include "game/core/timers/BehaviourExt.h"

namespace QMatch3 {

void LilyInMatch3::Awake() {
    QComponentBase::Awake();
    for (const auto* each : {&stand, &walk, &climb, &success}) {
        if (engine::SkeletonAnimation* skeleton = each->Get()) {
            skeleton->SetSortingLayerName("Element");
            skeleton->SetSortingOrder(kOrder);
        }
    }
}

void LilyInMatch3::Init(glm::vec2 localPos, QDirection dir) {
    engine::TweenManager::Instance().KillByTarget(Owner(), false);
    GetTransform().SetLocalPosition(glm::vec3(localPos, 0.0f));
    Stand(dir);
}

void LilyInMatch3::ShowPose(const engine::Ref<engine::SkeletonAnimation>& pose, float speed) {
    // The test compares addresses, so `pose` must be one of the four member fields itself. A copy
    // of such a Ref would match none of them and hide every skeleton.
    for (const auto* each : {&stand, &walk, &climb, &success})
        if (engine::SkeletonAnimation* skeleton = each->Get()) skeleton->Owner().SetActive(each == &pose);
    _skeleton = pose;
    PlayAnimation(pose.Get(), kAnimation, true, speed);
}

void LilyInMatch3::Stand(QDirection dir) {
    ShowPose(stand, 1.0f);
    // The sign is the reverse of Walk's: facing right is -1 here but 1 there, so the two cannot
    // share one rule.
    GetTransform().SetLocalScale({dir == QDirection::RIGHT ? -1.0f : 1.0f, 1.0f, 1.0f});
}

void LilyInMatch3::Walk(glm::vec2 mapPos, float duration) {
    ShowPose(walk, 2.0f);
    // The direction comes from the position before the move starts: from x 1 to x 3 gives 1, and
    // an equal x gives -1.
    GetTransform().SetLocalScale({mapPos.x > GetTransform().LocalPosition().x ? 1.0f : -1.0f, 1.0f, 1.0f});
    engine::Tweens::LocalMove(GetTransform(), mapPos, duration)->SetEase(engine::Ease::Linear);
}

void LilyInMatch3::Climb(glm::vec2 mapPos, float duration) {
    // No scale is set, so she climbs with the mirroring left by the last Stand or Walk.
    ShowPose(climb, 1.0f);
    engine::Tweens::LocalMove(GetTransform(), mapPos, duration);
}

void LilyInMatch3::Success() {
    ShowPose(success, 1.0f);
    GetEventComp().Send(GameEvents::PlayAudio::Create("lily_great"));
}

void LilyInMatch3::DoFade(float duration) {
    engine::Ref<LilyInMatch3> self(this);
    engine::Tweens::Value(1.0f, 0.0f, duration, [self](float alpha) {
        LilyInMatch3* lily = self.Get();
        if (!lily) return;
        // The pose is looked up at each step, so one shown in mid-fade takes over the current
        // alpha. The check below avoids setting the climbing skeleton twice.
        if (engine::SkeletonAnimation* shown = lily->_skeleton.Get()) shown->SetAlpha(alpha);
        if (lily->_skeleton.Get() != lily->climb.Get())
            if (engine::SkeletonAnimation* climbing = lily->climb.Get()) climbing->SetAlpha(alpha);
    })->SetTarget(Owner());
}

void LilyInMatch3::PlayAnimation(engine::SkeletonAnimation* skeleton, std::string_view animationName,
                                 bool loop, float scale, std::function<void()> callback) {
    if (skeleton && skeleton->HasAnimation(animationName)) {
        skeleton->SetAnimation(0, animationName, loop);
        skeleton->SetSpeed(scale);
    }
    // A looping animation has no end to wait for, so its callback is dropped.
    if (!loop && callback)
        BehaviourExt::Delay(this, GetAnimationTime(skeleton, animationName), std::move(callback));
}

float LilyInMatch3::GetAnimationTime(const engine::SkeletonAnimation* skeleton, std::string_view name) {
    return skeleton ? skeleton->AnimationDuration(name) : 0.0f;
}

}  // namespace QMatch3

POMVALE_COMPONENT(QMatch3::LilyInMatch3, "QMatch3.LilyInMatch3", QComponentBase)
