/*
 * Dresses and moves a flying picture together with its shadow, each reached through a root object
 * and an icon renderer that may be missing. Dressing puts a sprite on both icons, sets their draw
 * order and returns the roots to a neutral pose; the motion methods then start tweens that write
 * to the roots and leave the icons alone. Dressing therefore comes first, and a bear's dressing
 * also stores the scale its flight reads. The tween steps hold references to the root objects and
 * not to the component, so they test each root before touching it.
 */
#include "game/match3/effects/QEraseFlyElement.h"

#include <algorithm>
#include <string>

#include "engine/anim/AnimationCurve.h"
#include "engine/anim/Tweens.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "game/match3/model/QEraseDefine.h"
#include "game/match3/model/QEraseElement.h"
#include "game/match3/rules/QSegmentConfig.h"
#include "game/match3/view/BoardViewLookups.h"
#include "game/match3/view/QEraseConfig.h"
#include "game/match3/view/QEraseElementVariants.h"
#include "game/match3/view/QEraseMapGrid.h"
#include "game/ui/resources/QNewResourceManager.h"

namespace QMatch3 {

std::int32_t QEraseFlyElement::staticOrder = 0;

namespace {

// The sway of a target flight: 6 to 10 degrees in the first third, 10 to -6 until 0.8, then home.
float SwayAngle(float t) {
    // The three stretches join without a jump: both sides give 10 degrees at 0.33 and -6 at 0.8,
    // and the last one reaches 0 at 1. The start is 6, not 0, so the piece tilts on the first
    // step.
    if (t < 0.33f) return 6.0f + (10.0f - 6.0f) * (t / 0.33f);
    if (t < 0.8f) return 10.0f + (-6.0f - 10.0f) * ((t - 0.33f) / (0.8f - 0.33f));
    return -6.0f + (0.0f + 6.0f) * ((t - 0.8f) / 0.2f);
}

// Gives a share of the flight height, not a distance. The fallback arc is 0 at both ends, 0.75 at
// a quarter of the way and 1 in the middle.
float Height(float t) {
    const auto& curve = QEraseConfig::segConfig().flyTargetHeightCurve;
    // Without the scene's curve, the arc of a thrown piece.
    return curve ? curve->Evaluate(t) : 4.0f * t * (1.0f - t);
}

}  // namespace

// Answers null when the root is not set, so every caller tests the pointer before using it.
engine::Transform* QEraseFlyElement::MainRoot() const {
    return mainRoot ? &mainRoot->GetTransform() : nullptr;
}
engine::Transform* QEraseFlyElement::ShadowRoot() const {
    return shadowRoot ? &shadowRoot->GetTransform() : nullptr;
}

void QEraseFlyElement::SetIcons(const std::shared_ptr<const engine::Sprite>& sprite) {
    for (engine::SpriteRenderer* icon : {mainIcon.Get(), shadowIcon.Get()})
        if (icon) icon->SetSprite(sprite);
}

void QEraseFlyElement::SetElement(const QEraseElement& element, const std::string& layer, int order) {
    std::shared_ptr<const engine::Sprite> sprite;
    if (element.group() == QElementGroup::JEWELRY_BOX) {
        sprite = BoardViewLookups::ElementSprite("JEWELRY");
    } else if (element.group() == QElementGroup::GEM) {
        // Keeps the colour within 1 to 6 before it becomes part of a sprite name: a colour of 0 is
        // drawn as 1, and 9 as 6.
        const int colour = std::clamp(element.color(), 1, 6);
        sprite =
            BoardViewLookups::ElementSprite("ColorGem_" + std::string(QEraseDefine::GetColorDesc(colour)));
    } else {
        sprite = BoardViewLookups::ElementResource(element.name());
    }
    SetSortingOrder(layer, order);
    SetIcons(sprite);
    // A bear flies as its view draws it: the same picture, scale and turn.
    const auto* bear =
        element.name() == QElementName::BEAR ? dynamic_cast<QEraseBearView*>(ViewOf(element)) : nullptr;
    // A bear without a view, or whose view has no main renderer, falls through to the ordinary
    // dressing below and keeps the sprite chosen above.
    if (bear && bear->main) {
        const engine::Transform& drawn = bear->main->GetTransform();
        // Stored on the component because BearFlyUpWithDuration reads it later, without going back
        // to the view.
        baseScale = drawn.LocalScale();
        // Replaces the sprite set a few lines earlier with the one the view is showing now.
        SetIcons(bear->main->GetSprite());
        for (engine::SpriteRenderer* icon : {mainIcon.Get(), shadowIcon.Get()}) {
            if (!icon) continue;
            engine::Transform& transform = icon->GetTransform();
            transform.SetLocalScale(baseScale);
            transform.SetLocalPosition(glm::vec3(0.0f));
            transform.SetLocalRotation(drawn.LocalRotation());
        }
        InitRoot();
        return;
    }
    for (engine::SpriteRenderer* icon : {mainIcon.Get(), shadowIcon.Get()}) {
        if (!icon) continue;
        engine::Transform& transform = icon->GetTransform();
        transform.SetLocalScale(1.0f);
        transform.SetLocalPosition(glm::vec3(0.0f));
        transform.SetLocalRotation(0.0f);
    }
    InitRoot();
}

void QEraseFlyElement::SetElement(std::shared_ptr<const engine::Sprite> sprite, const std::string& layer) {
    InitRoot();
    SetIcons(sprite);
    SetSortingOrder(layer, 1000);
}

// The roots and the draw order are reset in any case, but the picture changes only if the resource
// manager exists and the icon has a name. Otherwise the icons keep the sprite they had.
void QEraseFlyElement::SetSubscriptElement(const QEraseElement& /*element*/) {
    InitRoot();
    const std::string icon = BoardViewLookups::SubscriptIcon();
    SetSortingOrder("GameUI", 1000);
    QNewResourceManager* resources = QNewResourceManager::Instance();
    if (resources && !icon.empty()) SetIcons(resources->LoadFromAssetBundle<engine::Sprite>("common", icon));
}

// Only the main icon gets the shared counter. With order 1000 and the counter at 5, the main icon
// sorts at 1005 and the shadow at 999, and the next piece's main icon at 1006. Shadows thus stay
// below every main icon of the same base order while the counter is not negative. The counter
// rises on each call, even when both icons are missing.
void QEraseFlyElement::SetSortingOrder(const std::string& layer, int order) {
    if (mainIcon) {
        mainIcon->SetSortingLayerName(layer);
        mainIcon->SetSortingOrder(order + staticOrder);
    }
    if (shadowIcon) {
        shadowIcon->SetSortingLayerName(layer);
        shadowIcon->SetSortingOrder(order - 1);
    }
    ++staticOrder;
}

// Needed when a piece is used again: FlyUpWithDuration never writes rotation, so a turn left by an
// earlier spin would otherwise show throughout the new flight.
void QEraseFlyElement::InitRoot() {
    for (engine::Transform* root : {MainRoot(), ShadowRoot()}) {
        if (!root) continue;
        root->SetLocalPosition(glm::vec3(0.0f));
        root->SetLocalScale(1.0f);
        root->SetLocalRotation(0.0f);
    }
}

engine::TweenPtr QEraseFlyElement::FlyUpWithDuration(float duration, float height,
                                                     QEraseMapBoard* /*mapBoard*/) {
    engine::Ref<engine::GameObject> main = mainRoot;
    engine::Ref<engine::GameObject> shadow = shadowRoot;
    return engine::Tweens::Value(0.0f, 1.0f, duration, [main, shadow, height](float t) {
        // A parabola that peaks at height halfway and returns to 0. With height 100 the middle
        // step lifts the piece by 100 and scales it to 1.1, while the shadow shrinks to about
        // 0.93.
        const float h = 4.0f * height * t * (1.0f - t);
        if (engine::GameObject* piece = main.Get()) {
            piece->GetTransform().SetLocalScale(glm::vec3(1.0f + h / 1000.0f, 1.0f + h / 1000.0f, 0.0f));
            piece->GetTransform().SetLocalPosition(glm::vec3(0.0f, h, 0.0f));
        }
        if (engine::GameObject* drop = shadow.Get())
            drop->GetTransform().SetLocalScale(glm::vec3(1.0f - h / 1500.0f, 1.0f - h / 1500.0f, 0.0f));
    });
}

engine::TweenPtr QEraseFlyElement::TargetFlyUpWithDuration(float duration, float height,
                                                           QEraseMapBoard* /*mapBoard*/, bool rotate) {
    engine::Ref<engine::GameObject> main = mainRoot;
    engine::Ref<engine::GameObject> shadow = shadowRoot;
    // The shadow's way home depends on this move, since the steps below give it only scale and
    // sway. These tweens are not returned, so stopping the returned one leaves them running.
    for (engine::Transform* root : {MainRoot(), ShadowRoot()})
        if (root) engine::Tweens::LocalMove(*root, glm::vec2(0.0f, 0.0f), duration);
    return engine::Tweens::Value(0.0f, 1.0f, duration, [main, shadow, height, rotate](float t) {
        const float a = Height(t);
        // At the top of an arc of height 150 the piece is drawn at 1.2 and its shadow at 0.8.
        const float up = 1.0f + a * height / 750.0f;
        const float down = 1.0f - a * height / 750.0f;
        if (engine::GameObject* piece = main.Get()) {
            piece->GetTransform().SetLocalScale(glm::vec3(up, up, 0.0f));
            piece->GetTransform().SetLocalPosition(glm::vec3(0.0f, a * height, 0.0f));
            if (rotate) piece->GetTransform().SetLocalRotation(SwayAngle(t));
        }
        if (engine::GameObject* drop = shadow.Get()) {
            drop->GetTransform().SetLocalScale(glm::vec3(down, down, 0.0f));
            if (rotate) drop->GetTransform().SetLocalRotation(SwayAngle(t));
        }
    });
}

engine::TweenPtr QEraseFlyElement::BearFlyUpWithDuration(float duration, int bearIndex, bool rotate) {
    engine::Ref<engine::GameObject> main = mainRoot;
    engine::Ref<engine::GameObject> shadow = shadowRoot;
    const glm::vec3 base = baseScale;
    for (engine::Transform* root : {MainRoot(), ShadowRoot()})
        if (root) engine::Tweens::LocalMove(*root, glm::vec2(0.0f, 0.0f), duration);
    // An index of 0 or less counts as 1, which keeps the division in the step below away from
    // zero.
    const float index = static_cast<float>(std::max(bearIndex, 1));
    return engine::Tweens::Value(0.0f, 1.0f, duration, [main, shadow, base, index, rotate](float t) {
        const float a = Height(t);
        // Shrinks the bear evenly from full size to 0.5 / index: for index 2 the factor is 0.625
        // halfway and 0.25 at the end.
        const float f = 1.0f + (0.5f / index - 1.0f) * t;
        const float up = f * (1.0f + a * 96.0f / 512.0f);
        const float down = f * (1.0f - a * 96.0f / 750.0f);
        if (engine::GameObject* piece = main.Get()) {
            piece->GetTransform().SetLocalScale(glm::vec3(up * base.x, up * base.y, 0.0f));
            piece->GetTransform().SetLocalPosition(glm::vec3(0.0f, a * 96.0f, 0.0f));
            // Two full turns over the flight, so the bear lands at the angle it started from.
            if (rotate) piece->GetTransform().SetLocalRotation(t * 720.0f);
        }
        if (engine::GameObject* drop = shadow.Get()) {
            drop->GetTransform().SetLocalScale(glm::vec3(down * base.x, down * base.y, 0.0f));
            if (rotate) drop->GetTransform().SetLocalRotation(t * 720.0f);
        }
    });
}

// Turns from 0 to angle whatever the current rotation is. A flight with rotate set writes the same
// value, so if both run together the one that steps last wins.
engine::TweenPtr QEraseFlyElement::Rotation(float angle, float duration) {
    engine::Ref<engine::GameObject> main = mainRoot;
    engine::Ref<engine::GameObject> shadow = shadowRoot;
    return engine::Tweens::Value(0.0f, 1.0f, duration, [main, shadow, angle](float t) {
        for (engine::GameObject* root : {main.Get(), shadow.Get()})
            if (root) root->GetTransform().SetLocalRotation(angle * t);
    });
}

}  // namespace QMatch3

POMVALE_COMPONENT(QMatch3::QEraseFlyElement, "QMatch3.QEraseFlyElement", QComponentBase)
