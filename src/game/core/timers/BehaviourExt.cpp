#include "game/core/timers/BehaviourExt.h"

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

}  // namespace

void BehaviourExt::Delay(engine::Component* owner, float seconds, std::function<void()> callback) {
    if (!callback || !owner) return;
    owner->StartRoutine(DelayRoutine(seconds, std::move(callback)));
}

bool BehaviourExt::PlayObjectAnimation(engine::Component* owner, engine::GameObject* sceneObject,
                                       std::string_view clipName, std::function<void()> callback) {
    if (!owner || !sceneObject || owner->IsDestroying() || sceneObject->IsDestroying()) return false;
    // TODO(feature): play the clip through the engine's clip player once it lands; until then no
    // object holds clips, so the callback runs at once as for a missing clip.
    if (callback) callback();
    return false;
}
