#pragma once

#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

namespace engine {

class Component;
class World;

// A node of the scene tree: a name, an own active flag, an ordered list of children, a Transform
// and components. Objects are created in a World, which owns them; everything else holds Refs.
class GameObject final : public Object {
public:
    // Creates an active object under `parent` (at the world's root when null) in the current world.
    static GameObject& Create(std::string name, GameObject* parent = nullptr);
    ~GameObject() override;

    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    World& GetWorld() const { return world_; }
    Transform& GetTransform() { return transform_; }
    const Transform& GetTransform() const { return transform_; }

    // Active state: own flag, and whether this and every parent are active. Changing it runs the
    // enable/disable (and first-activation wake) callbacks of the subtree.
    bool ActiveSelf() const { return activeSelf_; }
    bool ActiveInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);

    // Hierarchy. Children keep their order; a destroyed child counts until the frame's end.
    GameObject* Parent() const { return parent_; }
    // Re-parents; with keepWorldPose the world position, rotation and scale stay as they were.
    void SetParent(GameObject* parent, bool keepWorldPose = true);
    std::size_t ChildCount() const { return children_.size(); }
    GameObject& Child(std::size_t index) const { return *children_.at(index); }
    const std::vector<GameObject*>& Children() const { return children_; }
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    // True for the ancestor itself too.
    bool IsChildOf(const GameObject& ancestor) const;
    // Finds a descendant by a "a/b/c" path of child names (first match at each level), inactive included.
    GameObject* Find(std::string_view path) const;
    // The "Root/a/b" path of this object, for logs and checks.
    std::string Path() const;

    // Components. Adding one to an active object runs its wake and enable inside this call.
    template <typename T, typename... Args>
    T& AddComponent(Args&&... args) {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T& added = *component;
        Attach(std::move(component));
        return added;
    }
    const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }

    template <typename T>
    T* GetComponent() const;
    template <typename T>
    std::vector<T*> GetComponents() const;
    // Self first, then children depth first in child order.
    template <typename T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <typename T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    // Self first, then each parent up to the root.
    template <typename T>
    T* GetComponentInParent(bool includeInactive = false) const;

private:
    friend class World;
    GameObject(World& world, std::string name);
    void Attach(std::unique_ptr<Component> component);
    void UpdateActiveInHierarchy(bool parentActive);
    std::vector<GameObject*>& SiblingList();

    World& world_;
    std::uint64_t serial_ = 0;  // creation order within the world, which orders the roots
    std::string name_;
    Transform transform_{*this};
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    GameObject* parent_ = nullptr;
    std::vector<GameObject*> children_;
    std::vector<std::unique_ptr<Component>> components_;
};

}  // namespace engine

#include "engine/scene/GameObject.inl"
