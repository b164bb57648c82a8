#pragma once

#include <cstdint>
#include <glm/vec3.hpp>
#include <memory>
#include <string>

#include "engine/anim/Tween.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/ComponentClass.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "game/core/base/QComponentBase.h"

class QEraseElement;

namespace engine {
class Sprite;
class Transform;
}  // namespace engine

namespace QMatch3 {

class QEraseMapBoard;

// The flying piece of the board's effects (a piece flying to its HUD counter, a piece thrown by a
// generator): a sprite with a drop shadow that can be dressed as any element and given a rising
// arc, a sway or a spin. Pieces dressed later draw above earlier ones.
class QEraseFlyElement : public QComponentBase {
public:
    static void Describe(engine::ClassBuilder<QEraseFlyElement>& c) {
        c.Field("mainRoot", &QEraseFlyElement::mainRoot);
        c.Field("shadowRoot", &QEraseFlyElement::shadowRoot);
        c.Field("mainIcon", &QEraseFlyElement::mainIcon);
        c.Field("shadowIcon", &QEraseFlyElement::shadowIcon);
    }

    engine::Ref<engine::GameObject> mainRoot;
    engine::Ref<engine::GameObject> shadowRoot;
    engine::Ref<engine::SpriteRenderer> mainIcon;
    engine::Ref<engine::SpriteRenderer> shadowIcon;
    glm::vec3 baseScale{1.0f, 1.0f, 1.0f};

    // Shared by every fly element and raised at each sorting change; the board restarts it when it
    // builds a play.
    static std::int32_t staticOrder;

    // Dressing.
    void SetElement(const QEraseElement& element, const std::string& layer, int order);
    void SetElement(std::shared_ptr<const engine::Sprite> sprite, const std::string& layer);
    void SetSubscriptElement(const QEraseElement& element);
    void SetSortingOrder(const std::string& layer, int order);
    void InitRoot();

    // Motion; each returns the value tween it started.
    engine::TweenPtr FlyUpWithDuration(float duration, float height, QEraseMapBoard* mapBoard);
    engine::TweenPtr TargetFlyUpWithDuration(float duration, float height, QEraseMapBoard* mapBoard,
                                             bool rotate);
    engine::TweenPtr BearFlyUpWithDuration(float duration, int bearIndex, bool rotate);
    engine::TweenPtr Rotation(float angle, float duration);

private:
    void SetIcons(const std::shared_ptr<const engine::Sprite>& sprite);
    engine::Transform* MainRoot() const;
    engine::Transform* ShadowRoot() const;
};

}  // namespace QMatch3
