#pragma once

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

#include <functional>
#include <string_view>
#include <vector>

namespace engine {
class Component;
}

// Scene-tree functions of the game's utilities: how a view is reset under a new parent, how a
// container is emptied, where components are looked up, and in which order two objects sort.
// Descendants are visited in pre-order: an object before its children, children in sibling order.
namespace CommonUtils {

// Local position 0, scale 1, no rotation: every view placed under a new parent is reset so.
void Normalize(engine::Transform& transform);

// Destroys every child at the frame's end; counts taken in this frame still include them.
void RemoveAllChildren(engine::Transform& transform);

template <typename T>
T& GetOrAddComponent(engine::GameObject& object) {
    if (T* found = object.GetComponent<T>()) return *found;
    return object.AddComponent<T>();
}
template <typename T>
T& GetOrAddComponent(engine::Transform& transform) {
    return GetOrAddComponent<T>(transform.Owner());
}

namespace detail {

// The first T among the descendants in pre-order, the object itself not examined.
template <typename T>
T* FirstInDescendants(const engine::GameObject& object, bool activeOnly) {
    for (engine::GameObject* child : object.Children()) {
        if (activeOnly && !child->ActiveInHierarchy()) continue;
        if (T* found = child->GetComponent<T>()) return found;
        if (T* found = FirstInDescendants<T>(*child, activeOnly)) return found;
    }
    return nullptr;
}

}  // namespace detail

// The object's own T, else the first T among its active descendants.
template <typename T>
T* GetComponentInSelfOrChild(engine::Transform& transform) {
    if (T* own = transform.Owner().GetComponent<T>()) return own;
    return detail::FirstInDescendants<T>(transform.Owner(), true);
}

// The first T on the object itself, then its parent, and so on up to the root.
template <typename T>
T* FindParentType(engine::Transform& transform) {
    for (engine::GameObject* object = &transform.Owner(); object; object = object->Parent())
        if (T* found = object->GetComponent<T>()) return found;
    return nullptr;
}

// The first T among the descendants, active or not; the object itself is not examined.
template <typename T>
T* FindChildTypeRecursive(engine::Transform& transform) {
    return detail::FirstInDescendants<T>(transform.Owner(), false);
}

// Appends every descendant's T, in pre-order, and returns the list.
template <typename T>
std::vector<T*>& FindChildTypeRecursive(engine::Transform& transform, std::vector<T*>& list) {
    for (engine::GameObject* child : transform.Owner().Children()) {
        if (T* found = child->GetComponent<T>()) list.push_back(found);
        FindChildTypeRecursive<T>(child->GetTransform(), list);
    }
    return list;
}

// The first direct child with that name and a T; failing that, the same search below each child.
template <typename T>
T* FindChildRecursiveNameAndType(engine::Transform& transform, std::string_view name) {
    const auto& children = transform.Owner().Children();
    for (engine::GameObject* child : children)
        if (child->Name() == name)
            if (T* found = child->GetComponent<T>()) return found;
    for (engine::GameObject* child : children)
        if (T* found = FindChildRecursiveNameAndType<T>(child->GetTransform(), name)) return found;
    return nullptr;
}

// Calls the callback for the transform and every descendant, in pre-order.
void TraverseTransform(engine::Transform& transform, const std::function<void(engine::Transform&)>& callback);

// Activates or deactivates the object only when its own flag differs; the owner is not used.
void SetVisible(engine::Component* owner, engine::GameObject& object, bool visible);

// Appends the parent, the grandparent and so on up to the root.
void GetParents(engine::Transform& transform, std::vector<engine::Transform*>& parents);

// Negative when a sorts before b in the scene: an ancestor before its descendants, otherwise by
// the sibling indexes below the nearest common ancestor; under different roots, by the roots'
// sibling indexes. The prompt overlay picks among fly targets of one kind with it.
int CompareHierarchy(engine::Transform& a, engine::Transform& b);

}  // namespace CommonUtils
