#include "game/core/timers/BehaviourExt.h"

#include "engine/anim/ClipAnimation.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Routine.h"

namespace {

engine::Routine DelayRoutine(float seconds, std::function<void()> callback) {
    if (seconds != 0.0f) {
        co_await engine::WaitSeconds(seconds);
    } else {
        co_await engine::WaitNextFrame();
    }
    callback();
}

engine::Routine AfterClip(float length, std::function<void()> callback) {
    co_await engine::WaitSeconds(length);
    callback();
}

}  // namespace

void BehaviourExt::Delay(engine::Component* owner, float seconds, std::function<void()> callback) {
    if (!callback || !owner) return;
    owner->StartRoutine(DelayRoutine(seconds, std::move(callback)));
}

bool BehaviourExt::PlayObjectAnimation(engine::Component* owner, engine::GameObject* sceneObject,
                                       std::string_view clipName, std::function<void()> callback) {
    if (!owner || !sceneObject || owner->IsDestroying() || sceneObject->IsDestroying()) return false;
    auto* clips = sceneObject->GetComponent<engine::ClipAnimation>();
    if (clips && clips->HasClip(clipName)) {
        clips->Play(clipName);
        if (owner->Owner().ActiveInHierarchy() && callback) {
            owner->StartRoutine(AfterClip(clips->Length(clipName), std::move(callback)));
        }
        return true;
    }
    if (callback) callback();
    return false;
}
