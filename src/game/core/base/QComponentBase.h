#pragma once

#include "game/core/base/QBehaviourBase.h"

#include <functional>
#include <string>
#include <string_view>

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

// Base of the game's scene components: its scene object and transform, named clips with a
// completion callback, buttons bound to methods by name, the developer readout and log lines.
class QComponentBase : public TavikSDK::QBehaviourBase {
public:
    engine::GameObject& SceneObject() const { return Owner(); }
    engine::Transform& transform() const { return GetTransform(); }

    // Plays the clip `name` of this object's clip player, stopping the others, and runs `callback`
    // after the clip's length in scaled game time (not when this component is disabled or gone
    // first). Without the player or the clip the callback runs at once. Returns the length.
    float PlayAnimation(std::string_view name, std::function<void()> callback = {});
    void StopAllAnimation();

    // Connects every active button under `root` whose object is named after one of this class's
    // registered methods ("OnClose") to that method; an inactive object is skipped with its subtree.
    void BindBtns(engine::GameObject& root);

    // One line of the developer panel's readout.
    void DEBUG_INFO(const std::string& key, const std::string& value);

    // "QLog >> HH:mm:ss.fff, name: message" at information or error level.
    void QLog(std::string_view message) const;
    void QError(std::string_view message) const;
};
