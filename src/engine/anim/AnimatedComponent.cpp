/*
 * Ties a component's place in the AnimationSystem to its life cycle: enabling adds it with its
 * owner's world, disabling or destroying removes it.
 */
#include "engine/anim/AnimatedComponent.h"

#include "engine/anim/AnimationSystem.h"
#include "engine/scene/GameObject.h"

namespace engine {

void AnimatedComponent::OnEnable() { AnimationSystem::Instance().Add(*this, Owner().GetWorld()); }

void AnimatedComponent::OnDisable() { AnimationSystem::Instance().Remove(*this); }

void AnimatedComponent::OnDestroy() { AnimationSystem::Instance().Remove(*this); }

}  // namespace engine
