/*
 * Plays the feedback for an icon landing on its target. The burst object is loaded on the first
 * arrival, kept in _addEffect, and moved and restarted on later ones. Each arrival also raises
 * _hitCount, and the delayed hide compares its own number with that count, so only the latest
 * arrival's timer switches the burst off.
 */
#include "game/ui/overlays/QUserResourceTarget.h"

#include "engine/anim/ClipAnimation.h"
#include "engine/anim/Tweens.h"
#include "engine/gui/RectTransform.h"
#include "engine/render/particles/ParticleSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/ui/resources/QNewResourceManager.h"

namespace {

constexpr const char* kFeedbackClip = "fly_feedback";

// Puts the effect at a world position. A laid-out effect is placed through its anchors, since the
// layout puts it back at its anchored place whenever it is applied.
void PlaceAt(engine::GameObject& effect, glm::vec3 position) {
    engine::RectTransform* rect = effect.GetComponent<engine::RectTransform>();
    if (!rect) {
        effect.GetTransform().SetPosition(position);
        return;
    }
    const engine::GameObject* parent = effect.Parent();
    // The anchored place is in the parent's space, so the world position is converted first and
    // its z dropped. Under an unrotated, unscaled parent at x = 100, a world x of 130 becomes 30.
    rect->SetPlaceInParent(
        glm::vec2(parent ? parent->GetTransform().InverseTransformPoint(position) : position));
}

}  // namespace

void QUserResourceTarget::PlayAddEffect(glm::vec3 position) {
    // A failed load leaves _addEffect empty: this arrival goes without a burst but still plays the
    // clip, and the next one tries again.
    if (!_addEffect) {
        if (QNewResourceManager* resources = QNewResourceManager::Instance()) {
            if (engine::GameObject* effect =
                    resources->LoadFromAssetBundle("common", "Fx_ADD", true, &Owner())) {
                effect->GetTransform().SetLocalScale(glm::vec3(1.0f));
                _addEffect = engine::Ref<engine::GameObject>(effect);
            }
        }
    }
    if (engine::GameObject* effect = _addEffect.Get()) {
        PlaceAt(*effect, position);
        effect->SetActive(true);
        for (engine::ParticleSystem* particles :
             effect->GetComponentsInChildren<engine::ParticleSystem>(true)) {
            // A burst may still be running from an arrival moments ago; stopping and clearing it
            // first makes the particles start over.
            particles->Stop();
            particles->Clear();
            particles->Play();
        }
        if (engine::ClipAnimation* burst = effect->GetComponent<engine::ClipAnimation>()) burst->Play();
    }
    if (engine::ClipAnimation* clips = flyReachedAnimation.Get()) {
        clips->Stop();
        clips->Play(kFeedbackClip);
    } else {
        PlayAnimation(kFeedbackClip);
    }
    // With arrivals at 0 s and 0.4 s, the first timer fires at 1.0 s holding 1 while the count is
    // 2, and does nothing; the second hides the burst at 1.4 s.
    const int arrival = ++_hitCount;
    engine::Ref<QUserResourceTarget> self(this);
    auto hide = engine::Tweens::DelayedCall(kAddEffectSeconds, [self, arrival] {
        if (!self || self->_hitCount != arrival) return;
        if (engine::GameObject* effect = self->_addEffect.Get()) effect->SetActive(false);
    });
    hide->SetTarget(Owner());
}

POMVALE_COMPONENT(QUserResourceTarget, "QUserResourceTarget", QComponentBase)
