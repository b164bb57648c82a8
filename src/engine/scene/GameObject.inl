#pragma once

// Template members of GameObject; included at the end of GameObject.h.

#include "engine/scene/Component.h"

namespace engine {
namespace detail {

// Walks `object` and its descendants depth first in child order, skipping inactive subtrees
// unless asked to include them; stops when `visit` returns true.
template <typename Visit>
bool VisitTree(const GameObject& object, bool includeInactive, Visit&& visit) {
    if (!includeInactive && !object.ActiveInHierarchy()) return false;
    if (visit(object)) return true;
    for (std::size_t i = 0; i < object.Children().size(); ++i) {
        if (VisitTree(*object.Children()[i], includeInactive, visit)) return true;
    }
    return false;
}

}  // namespace detail

template <typename T>
T* GameObject::GetComponent() const {
    for (const auto& component : components_) {
        if (auto* found = dynamic_cast<T*>(component.get())) return found;
    }
    return nullptr;
}

template <typename T>
std::vector<T*> GameObject::GetComponents() const {
    std::vector<T*> found;
    for (const auto& component : components_) {
        if (auto* match = dynamic_cast<T*>(component.get())) found.push_back(match);
    }
    return found;
}

template <typename T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
    T* found = nullptr;
    detail::VisitTree(*this, includeInactive, [&](const GameObject& object) {
        found = object.GetComponent<T>();
        return found != nullptr;
    });
    return found;
}

template <typename T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> found;
    detail::VisitTree(*this, includeInactive, [&](const GameObject& object) {
        for (T* match : object.GetComponents<T>()) found.push_back(match);
        return false;
    });
    return found;
}

template <typename T>
T* GameObject::GetComponentInParent(bool includeInactive) const {
    for (const GameObject* object = this; object; object = object->Parent()) {
        if (!includeInactive && !object->ActiveInHierarchy()) continue;
        if (T* found = object->GetComponent<T>()) return found;
    }
    return nullptr;
}

}  // namespace engine
