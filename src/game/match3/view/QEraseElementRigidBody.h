#pragma once

#include <glm/vec2.hpp>

#include "engine/scene/ComponentClass.h"
#include "engine/scene/Ref.h"
#include "game/core/base/QComponentBase.h"

namespace QMatch3 {

// Makes an element view wobble when a blast nearby pushes it: the picture (`content`) is thrown
// off its rest place by an impulse, pulled back by a spring and slowed by friction on the fixed
// step until it settles. The view itself never moves, so the element's board place is untouched.
class QEraseElementRigidBody : public QComponentBase {
public:
    static void Describe(engine::ClassBuilder<QEraseElementRigidBody>& c) {
        c.Field("content", &QEraseElementRigidBody::content);
    }

    engine::Ref<engine::GameObject> content;

    int ELA_RATIO() const { return _ELA_RATIO; }
    int FRC_RATIO() const { return _FRC_RATIO; }
    int MAX_SPEED() const { return _MAX_SPEED; }

    // Applies the impulse after `delay` seconds, or at once for 0.001 s or less.
    void AddForce(glm::vec2 force, float delay);
    // Applies the impulse now; the speed is capped at MAX_SPEED.
    void AddDorce(glm::vec2 force);
    // Back to rest with the picture at its place.
    void Reset();

    glm::vec2 speed() const { return _speed; }
    glm::vec2 offset() const { return _offset; }
    bool isMoving() const { return _isMoving; }

    // One step of the simulation of `seconds` (the fixed step calls it).
    void Step(float seconds);

protected:
    void Awake() override;
    void FixedUpdate() override;
    void LateUpdate() override;

private:
    int _ELA_RATIO = 70;
    int _FRC_RATIO = 600;
    int _MAX_SPEED = 400;
    glm::vec2 _speed{0.0f};
    glm::vec2 _offset{0.0f};
    float _mass = 1.0f;
    bool _isMoving = false;
    bool _offsetDirty = false;
};

}  // namespace QMatch3
