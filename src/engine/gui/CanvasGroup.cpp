/*
 * Combines the settings of nested groups by walking from an object up through its parents. Alphas
 * multiply, while a single enabled group that does not block is enough to let ray casts through.
 */
#include "engine/gui/CanvasGroup.h"

#include <algorithm>

#include "engine/scene/GameObject.h"

namespace engine {

void CanvasGroup::Describe(ClassBuilder<CanvasGroup>& c) {
    c.Field("alpha", &CanvasGroup::alpha_);
    c.Field("blocksRaycasts", &CanvasGroup::blocksRaycasts_);
}

// Clamped on reading too, because the described field can set alpha_ without going through
// SetAlpha.
float CanvasGroup::Alpha() const { return std::clamp(alpha_, 0.0f, 1.0f); }

void CanvasGroup::SetAlpha(float alpha) { alpha_ = std::clamp(alpha, 0.0f, 1.0f); }

float CanvasGroup::AlphaAbove(const GameObject& object) {
    float alpha = 1.0f;
    // The object's own group counts: 0.5 here under 0.4 above gives 0.2.
    for (const GameObject* at = &object; at; at = at->Parent()) {
        if (const auto* group = at->GetComponent<CanvasGroup>(); group && group->Enabled())
            alpha *= group->Alpha();
    }
    return alpha;
}

bool CanvasGroup::LetsRaycastsThrough(const GameObject& object) {
    for (const GameObject* at = &object; at; at = at->Parent()) {
        if (const auto* group = at->GetComponent<CanvasGroup>();
            group && group->Enabled() && !group->BlocksRaycasts())
            return true;
    }
    return false;
}

}  // namespace engine

POMVALE_COMPONENT(engine::CanvasGroup, "CanvasGroup", engine::Component)
