/*
 * Keeps the scene tree consistent while objects are created, moved, switched on and off and given
 * components. A root's siblings are in the world's list and a child's in its parent's, and
 * SiblingList picks the right one from parent_. SetActive and SetParent both end in
 * UpdateActiveInHierarchy, which carries the effective state down and wakes, enables or disables
 * components. Those calls can run callbacks that change the same tree, so state is stored before
 * them and checked again after.
 */
#include "engine/scene/GameObject.h"

#include "base/Log.h"
#include "engine/scene/Component.h"
#include "engine/scene/World.h"

#include <algorithm>

namespace engine {

GameObject& GameObject::Create(std::string name, GameObject* parent) {
    World& world = parent ? parent->GetWorld() : World::Current();
    // The constructor is private, so make_unique can't call it. The reference below stays valid
    // because moving the unique_ptr doesn't move the object.
    std::unique_ptr<GameObject> created(new GameObject(world, std::move(name)));
    GameObject& object = *created;
    world.Adopt(std::move(created), parent);
    return object;
}

GameObject::GameObject(World& world, std::string name) : world_(world), name_(std::move(name)) {}

GameObject::~GameObject() = default;

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    // Under an inactive parent only the own flag changes: the effective state stays false and no
    // callbacks run.
    UpdateActiveInHierarchy(parent_ ? parent_->activeInHierarchy_ : true);
}

void GameObject::UpdateActiveInHierarchy(bool parentActive) {
    const bool active = parentActive && activeSelf_;
    // An unchanged state ends the walk here, so a child whose own flag is off shields its whole
    // subtree.
    if (active == activeInHierarchy_) return;
    activeInHierarchy_ = active;
    // Callbacks may add components or children; what they add has been set up by its own call.
    const std::size_t componentCount = components_.size();
    // Indexes instead of iterating because a callback may reallocate the list; the second bound
    // covers a list that has shrunk.
    for (std::size_t i = 0; i < componentCount && i < components_.size(); ++i) {
        Component& component = *components_[i];
        if (component.IsDestroying()) continue;
        if (active) {
            World::Wake(component);
            // Wake comes first and may disable the component or deactivate the object, so both are
            // checked after it.
            if (component.Enabled() && activeInHierarchy_) World::Enable(component);
        } else {
            World::Disable(component);
        }
    }
    if (activeInHierarchy_ != active) return;  // a callback flipped this object again
    // Iterates over a copy since callbacks may change children_. The parent check skips children
    // that were moved away meanwhile.
    const std::vector<GameObject*> children = children_;
    for (GameObject* child : children) {
        if (child->parent_ == this) child->UpdateActiveInHierarchy(activeInHierarchy_);
    }
}

std::vector<GameObject*>& GameObject::SiblingList() { return parent_ ? parent_->children_ : world_.roots_; }

void GameObject::SetParent(GameObject* parent, bool keepWorldPose) {
    if (parent == parent_) return;
    // IsChildOf is true for the object itself, so this also refuses making an object its own
    // parent.
    if (parent && (parent->IsChildOf(*this) || &parent->world_ != &world_)) {
        base::Log::Errorf("cannot put {} under {}: it would contain itself or cross worlds", Path(), parent->Path());
        return;
    }
    // The world pose has to be read while the old parent is still set.
    const glm::vec3 position = transform_.Position();
    const float rotation = transform_.Rotation();
    const glm::vec3 scale = transform_.LossyScale();

    auto& oldList = SiblingList();
    // Must happen before parent_ changes: SiblingList would then return the new list, where this
    // object isn't found.
    oldList.erase(std::find(oldList.begin(), oldList.end(), this));
    parent_ = parent;
    world_.Link(*this);

    if (keepWorldPose) {
        transform_.SetPosition(position);
        transform_.SetRotation(rotation);
        glm::vec3 parentScale = parent_ ? parent_->transform_.LossyScale() : glm::vec3(1.0f);
        glm::vec3 local = transform_.LocalScale();
        for (int axis = 0; axis < 3; ++axis) {
            // World scale 6 under a parent scale of 2 needs local 3. An axis with parent scale 0
            // can't be solved and keeps its local value.
            if (parentScale[axis] != 0.0f) local[axis] = scale[axis] / parentScale[axis];
        }
        transform_.SetLocalScale(local);
    } else {
        // The local values stay the same, but the world pose they lead to is now different.
        transform_.MarkDirty();
    }
    UpdateActiveInHierarchy(parent_ ? parent_->activeInHierarchy_ : true);
}

int GameObject::SiblingIndex() const {
    const auto& list = const_cast<GameObject*>(this)->SiblingList();
    return static_cast<int>(std::find(list.begin(), list.end(), this) - list.begin());
}

// Clamps the index, then shifts the objects in between by one. In [A, B, C, D], moving A to 2
// gives [B, C, A, D], and moving D to 1 gives [A, D, B, C].
void GameObject::SetSiblingIndex(int index) {
    auto& list = SiblingList();
    const int last = static_cast<int>(list.size()) - 1;
    index = std::clamp(index, 0, last);
    auto from = std::find(list.begin(), list.end(), this);
    auto to = list.begin() + index;
    if (from < to) {
        std::rotate(from, from + 1, to + 1);
    } else if (to < from) {
        std::rotate(to, from, from + 1);
    }
}

void GameObject::SetAsLastSibling() { SetSiblingIndex(static_cast<int>(SiblingList().size()) - 1); }

bool GameObject::IsChildOf(const GameObject& ancestor) const {
    for (const GameObject* object = this; object; object = object->parent_) {
        if (object == &ancestor) return true;
    }
    return false;
}

GameObject* GameObject::Find(std::string_view path) const {
    const GameObject* current = this;
    while (!path.empty() && current) {
        const std::size_t slash = path.find('/');
        const std::string_view name = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        // Skips empty parts, so "/a//b" equals "a/b". An empty path returns this object.
        if (name.empty()) continue;
        const GameObject* next = nullptr;
        for (const GameObject* child : current->children_) {
            if (child->name_ == name) {
                next = child;
                break;
            }
        }
        // Doesn't go back: if the first child "a" has no "b", "a/b" gives null even when a second
        // "a" has one.
        current = next;
    }
    return const_cast<GameObject*>(current);
}

// Starts with the root's own name, whereas Find expects names from below the object it is called
// on.
std::string GameObject::Path() const {
    return parent_ ? parent_->Path() + "/" + name_ : name_;
}

void GameObject::Attach(std::unique_ptr<Component> component) {
    Component& added = *component;
    // Owner and list entry are set before Wake, so its callbacks already find the component on its
    // object.
    added.owner_ = this;
    components_.push_back(std::move(component));
    world_.Register(added);
    // On an inactive object the component waits until UpdateActiveInHierarchy wakes it.
    if (activeInHierarchy_ && !destroying_) {
        World::Wake(added);
        if (added.Enabled() && activeInHierarchy_ && !added.IsDestroying()) World::Enable(added);
    }
}

}  // namespace engine
