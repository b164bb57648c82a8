/*
 * Resets, empties, walks and orders parts of the scene tree through the parent and child links of
 * its objects. Downward walks recurse over children, upward ones follow parents until there is
 * none.
 */
#include "game/core/utils/CommonUtilsScene.h"

#include "engine/scene/World.h"

#include <algorithm>

namespace CommonUtils {
namespace {

// The object, its parent, ... up to its root.
std::vector<engine::GameObject*> Chain(engine::GameObject& object) {
    std::vector<engine::GameObject*> chain;
    for (engine::GameObject* at = &object; at; at = at->Parent()) chain.push_back(at);
    return chain;
}

}  // namespace

void Normalize(engine::Transform& transform) {
    transform.SetLocalPosition(glm::vec3(0.0f));
    transform.SetLocalScale(glm::vec3(1.0f));
    transform.SetLocalRotation(0.0f);
}

void RemoveAllChildren(engine::Transform& transform) {
    // Collected first: the list is walked while destruction is requested.
    std::vector<engine::GameObject*> children = transform.Owner().Children();
    for (engine::GameObject* child : children) engine::Destroy(*child);
}

void TraverseTransform(engine::Transform& transform, const std::function<void(engine::Transform&)>& callback) {
    // Runs before the children are read, so children the callback adds to this object are visited
    // too.
    callback(transform);
    for (engine::GameObject* child : transform.Owner().Children()) TraverseTransform(child->GetTransform(), callback);
}

void SetVisible(engine::Component*, engine::GameObject& object, bool visible) {
    // Compares the object's own flag, so one hidden only by an inactive parent counts as visible
    // already.
    if (object.ActiveSelf() != visible) object.SetActive(visible);
}

void GetParents(engine::Transform& transform, std::vector<engine::Transform*>& parents) {
    for (engine::GameObject* at = transform.Owner().Parent(); at; at = at->Parent()) parents.push_back(&at->GetTransform());
}

int CompareHierarchy(engine::Transform& a, engine::Transform& b) {
    if (&a == &b) return 0;
    std::vector<engine::GameObject*> chainA = Chain(a.Owner());
    std::vector<engine::GameObject*> chainB = Chain(b.Owner());
    for (std::size_t i = 0; i < chainA.size(); ++i) {
        // Chains run upwards, so the first shared entry is the nearest common ancestor.
        auto found = std::find(chainB.begin(), chainB.end(), chainA[i]);
        if (found == chainB.end()) continue;
        std::size_t j = static_cast<std::size_t>(found - chainB.begin());
        // One object is the other's ancestor: for a two levels above b, i = 0 and j = 2 give -2,
        // and a sorts first.
        if (i == 0 || j == 0) return static_cast<int>(i) - static_cast<int>(j);
        // One step below the shared ancestor both entries are its children, so their sibling
        // indexes are comparable.
        return chainA[i - 1]->SiblingIndex() - chainB[j - 1]->SiblingIndex();
    }
    return chainA.back()->SiblingIndex() - chainB.back()->SiblingIndex();
}

}  // namespace CommonUtils
