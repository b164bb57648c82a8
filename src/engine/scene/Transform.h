#pragma once

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace engine {

class GameObject;

// Position, z rotation and scale of a game object relative to its parent, with the world pose
// derived on demand. World space is the 1080 x 1920 canvas: one unit a pixel, origin at its centre,
// y up. Every game object has exactly one Transform; the hierarchy itself lives on GameObject.
class Transform {
public:
    explicit Transform(GameObject& owner) : owner_(owner) {}

    GameObject& Owner() const { return owner_; }

    // Local pose, relative to the parent.
    const glm::vec3& LocalPosition() const { return localPosition_; }
    void SetLocalPosition(const glm::vec3& position);
    void SetLocalPosition(const glm::vec2& position) { SetLocalPosition(glm::vec3(position, localPosition_.z)); }
    float LocalRotation() const { return localRotation_; }  // degrees about z, counter-clockwise
    void SetLocalRotation(float degrees);
    const glm::vec3& LocalScale() const { return localScale_; }
    void SetLocalScale(const glm::vec3& scale);
    void SetLocalScale(float uniform) { SetLocalScale({uniform, uniform, uniform}); }

    // World pose. A z scale of 0 flattens depth only; it never hides a 2D sprite.
    glm::vec3 Position() const;
    void SetPosition(const glm::vec3& position);
    void SetPosition(const glm::vec2& position) { SetPosition(glm::vec3(position, Position().z)); }
    float Rotation() const;
    void SetRotation(float degrees);
    glm::vec3 LossyScale() const;

    const glm::mat4& LocalToWorld() const;
    glm::mat4 WorldToLocal() const;
    glm::vec3 TransformPoint(const glm::vec3& local) const;
    glm::vec3 InverseTransformPoint(const glm::vec3& world) const;
    glm::vec3 TransformVector(const glm::vec3& local) const;

    // Bumped whenever this pose or a parent's changes; renderers and layout compare it to cached values.
    unsigned Version() const;

private:
    friend class GameObject;
    void MarkDirty();

    GameObject& owner_;
    glm::vec3 localPosition_{0.0f};
    float localRotation_ = 0.0f;
    glm::vec3 localScale_{1.0f};
    mutable glm::mat4 localToWorld_{1.0f};
    mutable bool dirty_ = true;
    unsigned version_ = 0;
};

}  // namespace engine
