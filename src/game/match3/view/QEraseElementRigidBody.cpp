/*
 * Simulates a damped spring whose offset is shown as the local position of the picture. Pushes
 * change only the speed; the fixed step turns speed into offset and marks it dirty, and the late
 * update copies it to the picture. Awake replaces the default ratios and speed cap with the
 * configured ones.
 */
#include "game/match3/view/QEraseElementRigidBody.h"

#include <glm/geometric.hpp>

#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "game/core/timers/BehaviourExt.h"
#include "game/match3/model/QEraseConfig.h"

namespace QMatch3 {

void QEraseElementRigidBody::Awake() {
    QComponentBase::Awake();
    const QSegmentConfig& config = ::QEraseConfig::segConfig();
    _ELA_RATIO = config.PUSH_ELA_RATIO;
    _FRC_RATIO = config.PUSH_FRC_RATIO;
    _MAX_SPEED = config.PUSH_MAX_SPEED;
}

void QEraseElementRigidBody::AddForce(glm::vec2 force, float delay) {
    if (delay > 0.001f) {
        // The waiting call holds a Ref, so a body destroyed before the delay ends is not pushed.
        BehaviourExt::Delay(this, delay, [self = engine::Ref<QEraseElementRigidBody>(this), force] {
            if (self) self->AddDorce(force);
        });
        return;
    }
    AddDorce(force);
}

void QEraseElementRigidBody::AddDorce(glm::vec2 force) {
    _speed += force / _mass;
    const float limit = static_cast<float>(_MAX_SPEED);
    // Only the length is cut, the direction stays: with a cap of 400, a speed of (300, 400) has
    // length 500 and becomes (240, 320).
    if (glm::dot(_speed, _speed) > limit * limit) _speed = glm::normalize(_speed) * limit;
    _isMoving = true;
}

void QEraseElementRigidBody::Reset() {
    _speed = glm::vec2(0.0f);
    _offset = glm::vec2(0.0f);
    _isMoving = false;
    _offsetDirty = false;
    if (content) content->GetTransform().SetLocalPosition(glm::vec3(0.0f));
}

void QEraseElementRigidBody::Step(float seconds) {
    if (!_isMoving) return;
    // The limits are squared: rest means within about 2.2 units of the place and no faster than
    // about 14.1 units a second. Both must hold, because a swinging picture also passes its rest
    // place at speed.
    if (glm::dot(_offset, _offset) <= 5.0f && glm::dot(_speed, _speed) <= 200.0f) {
        _isMoving = false;
        _offsetDirty = false;
        return;
    }
    const glm::vec2 spring = -_offset / _mass * static_cast<float>(_ELA_RATIO);
    // A resting speed has no direction: its friction is zero, not undefined.
    const float speedLength = glm::length(_speed);
    const glm::vec2 direction = speedLength > 0.0f ? _speed / speedLength : glm::vec2(0.0f);
    const glm::vec2 friction = -direction / _mass * static_cast<float>(_FRC_RATIO);
    // Friction stronger than the spring and against it would reverse the motion: the speed holds.
    if (glm::dot(spring, friction) > 0.0f || glm::dot(friction, friction) < glm::dot(spring, spring))
        _speed += (spring + friction) * seconds;
    _offset += _speed * seconds;
    _offsetDirty = true;
}

void QEraseElementRigidBody::FixedUpdate() { Step(Owner().GetWorld().GetTime().FixedDeltaTime()); }

// The picture moves once a frame, after everything else of the frame has run.
void QEraseElementRigidBody::LateUpdate() {
    if (!_offsetDirty) return;
    if (content) content->GetTransform().SetLocalPosition(glm::vec3(_offset.x, _offset.y, 0.0f));
    _offsetDirty = false;
}

}  // namespace QMatch3

POMVALE_COMPONENT(QMatch3::QEraseElementRigidBody, "QMatch3.QEraseElementRigidBody", QComponentBase)
