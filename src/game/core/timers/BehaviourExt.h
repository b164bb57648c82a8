#pragma once

#include <functional>
#include <string_view>

namespace engine {
class Component;
class GameObject;
}  // namespace engine

// Delayed work of the game, run as routines of an owner component: it never runs once the owner's
// object was deactivated or destroyed first, so a callback may safely use its owner.
class BehaviourExt {
public:
    // Runs `callback` after `seconds` of scaled game time (standing still at time scale 0); 0
    // means the next frame, never the current one. No callback, or no owner: nothing happens.
    static void Delay(engine::Component* owner, float seconds, std::function<void()> callback);

    // Plays clip `clipName` of `sceneObject`, stopping its other clips, and runs `callback` after
    // the clip's length when the owner is active (never when it is not). Returns true when the
    // clip was found; without it the callback runs at once and the result is false; a missing
    // object or owner gives false and no call.
    static bool PlayObjectAnimation(engine::Component* owner, engine::GameObject* sceneObject, std::string_view clipName,
                                    std::function<void()> callback);
};
