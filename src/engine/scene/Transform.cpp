/*
 * Keeps a pose relative to the parent and derives the world matrix from it on demand. The setters
 * store a local value and mark this transform and its whole subtree dirty; LocalToWorld later
 * rebuilds a dirty matrix from the parent's and caches it. World setters convert into the parent's
 * space first, then go through the local setters. WorldToLocal is not cached and walks up the
 * parents on each call.
 */
#include "engine/scene/Transform.h"

#include "engine/scene/GameObject.h"

#include <glm/gtc/matrix_transform.hpp>

namespace engine {
namespace {

constexpr float kDegreesToRadians = 3.14159265358979323846f / 180.0f;

// Scale acts on a point first, then rotation, then translation: (1, 0) with scale 2, 90 degrees
// and position (10, 0) becomes (2, 0), (0, 2), then (10, 2).
glm::mat4 LocalMatrix(const glm::vec3& position, float degrees, const glm::vec3& scale) {
    glm::mat4 m = glm::translate(glm::mat4(1.0f), position);
    m = glm::rotate(m, degrees * kDegreesToRadians, glm::vec3(0.0f, 0.0f, 1.0f));
    return glm::scale(m, scale);
}

// Inverse of one level's pose. A zero scale axis maps to zero instead of infinity, so that a
// flattened z never poisons x and y.
glm::mat4 InverseLocalMatrix(const glm::vec3& position, float degrees, const glm::vec3& scale) {
    auto invert = [](float s) { return s == 0.0f ? 0.0f : 1.0f / s; };
    glm::mat4 m = glm::scale(glm::mat4(1.0f), {invert(scale.x), invert(scale.y), invert(scale.z)});
    m = glm::rotate(m, -degrees * kDegreesToRadians, glm::vec3(0.0f, 0.0f, 1.0f));
    return glm::translate(m, -position);
}

const Transform* ParentTransform(const GameObject& owner) {
    return owner.Parent() ? &owner.Parent()->GetTransform() : nullptr;
}

}  // namespace

void Transform::SetLocalPosition(const glm::vec3& position) {
    localPosition_ = position;
    MarkDirty();
}

void Transform::SetLocalRotation(float degrees) {
    localRotation_ = degrees;
    MarkDirty();
}

void Transform::SetLocalScale(const glm::vec3& scale) {
    localScale_ = scale;
    MarkDirty();
}

glm::vec3 Transform::Position() const { return glm::vec3(LocalToWorld()[3]); }

void Transform::SetPosition(const glm::vec3& position) {
    const Transform* parent = ParentTransform(owner_);
    // Under a parent whose z scale is 0 the inverse gives a local z of 0, whatever z was asked
    // for.
    SetLocalPosition(parent ? parent->InverseTransformPoint(position) : position);
}

// Angles add up along the parents without wrapping: 300 under a parent at 90 reads 390.
float Transform::Rotation() const {
    const Transform* parent = ParentTransform(owner_);
    return parent ? parent->Rotation() + localRotation_ : localRotation_;
}

void Transform::SetRotation(float degrees) {
    const Transform* parent = ParentTransform(owner_);
    SetLocalRotation(parent ? degrees - parent->Rotation() : degrees);
}

glm::vec3 Transform::LossyScale() const {
    const Transform* parent = ParentTransform(owner_);
    return parent ? parent->LossyScale() * localScale_ : localScale_;
}

const glm::mat4& Transform::LocalToWorld() const {
    if (dirty_) {
        const glm::mat4 local = LocalMatrix(localPosition_, localRotation_, localScale_);
        const Transform* parent = ParentTransform(owner_);
        localToWorld_ = parent ? parent->LocalToWorld() * local : local;
        dirty_ = false;
    }
    return localToWorld_;
}

glm::mat4 Transform::WorldToLocal() const {
    // The inverse of parent * local is the local inverse * the parent's inverse, so the parent's
    // acts on a point first.
    const glm::mat4 inverse = InverseLocalMatrix(localPosition_, localRotation_, localScale_);
    const Transform* parent = ParentTransform(owner_);
    return parent ? inverse * parent->WorldToLocal() : inverse;
}

glm::vec3 Transform::TransformPoint(const glm::vec3& local) const {
    return glm::vec3(LocalToWorld() * glm::vec4(local, 1.0f));
}

glm::vec3 Transform::InverseTransformPoint(const glm::vec3& world) const {
    return glm::vec3(WorldToLocal() * glm::vec4(world, 1.0f));
}

glm::vec3 Transform::TransformVector(const glm::vec3& local) const {
    // w = 0 leaves the translation out.
    return glm::vec3(LocalToWorld() * glm::vec4(local, 0.0f));
}

unsigned Transform::Version() const { return version_; }

void Transform::MarkDirty() {
    dirty_ = true;
    ++version_;
    // Goes on through children that are already dirty, since their version must rise with each
    // change too.
    for (GameObject* child : owner_.Children()) child->GetTransform().MarkDirty();
}

}  // namespace engine
