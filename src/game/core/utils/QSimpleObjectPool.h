#pragma once

#include "engine/scene/Ref.h"

#include <functional>
#include <memory>
#include <vector>

namespace engine {
class GameObject;
class Template;
}  // namespace engine

// Keeps inactive copies of one template under a parking object and hands them out again, so that
// short-lived views are not rebuilt each time. An object handed out stands at the scene root.
class QSimpleObjectPool {
public:
    QSimpleObjectPool(engine::GameObject& parent, std::shared_ptr<const engine::Template> source);
    // Copies of a live object instead of a template.
    QSimpleObjectPool(engine::GameObject& parent, engine::GameObject& original);

    // A parked instance, or a new one; in both cases at the scene root and active.
    engine::GameObject& GetObject();
    // Parks an object this pool made; any other object is destroyed, with a warning in the log.
    void ReturnObject(engine::GameObject* object);

    int InactiveCount() const { return static_cast<int>(inactive_.size()); }

private:
    engine::Ref<engine::GameObject> parent_;
    std::function<engine::GameObject&()> make_;
    std::vector<engine::Ref<engine::GameObject>> inactive_;
};
