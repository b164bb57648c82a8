#pragma once

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <memory>
#include <string>

#include "engine/anim/Tween.h"
#include "engine/scene/ComponentClass.h"
#include "engine/scene/Ref.h"
#include "game/match3/model/QCoordinate.h"
#include "game/match3/model/QEraseElementView.h"
#include "game/match3/view/QEraseBaseView.h"

class QEraseElement;

namespace engine {
class Sequence;
class Transform;
}  // namespace engine

namespace QMatch3 {

class QEraseElementRigidBody;
class QEraseSpliceElementLayer;

// The view of one board element: a scene component on an instance of the element's template. It
// implements the model's view seam (the swap and bounce flags the rules read), stands at the
// element's cell and offers the effects their toolkit. The map grid binds a pooled view to an
// element (InitElement) and the element points back to it; Release unbinds it before pooling.
//
// Children of a view template: "anchor" (what bounces), "anchor/content" (what the push body
// moves) and "anchor/content/root" (the drawn renderers, what effects tween).
class QEraseElementView : public QEraseBaseView, public ::QEraseElementView {
public:
    static void Describe(engine::ClassBuilder<QEraseElementView>&) {}

    // Binding and placement.
    virtual void InitElement(const std::shared_ptr<QEraseElement>& element);
    const std::shared_ptr<QEraseElement>& element() const { return _element; }
    void SetGroundLayer(QEraseSpliceElementLayer* layer);
    QEraseSpliceElementLayer* elementViewLayer() const;
    // Adds or removes the cell in the joined layer, when the view has one.
    virtual void ShowInGroundLayer(QCoordinate coordinate, bool show);
    static glm::vec2 CoordinateToPostion(QCoordinate coordinate);
    void SetPosition(QCoordinate coordinate);
    void SetPosition(glm::vec2 local);
    void SetVisible(bool visible);
    // The world position of the drawn root, or zero without one.
    virtual glm::vec3 GetPosition() const;

    QEraseElementRigidBody* body() const;
    engine::Transform* anchor() const;
    engine::Transform* content() const;
    engine::Transform* root() const;

    // Motion. TODO(feature): the fade tween, the landing bounce and its end come with the views.
    virtual engine::TweenPtr DoAlpha(float from, float to, float duration);
    virtual void DoBounce(glm::vec2 target, glm::vec2 side, float speed);
    virtual void EndBounce();
    // Undoes all motion; the pool calls it when the view is put back.
    virtual void Reset();
    // Unbinds the view from its element and, with useCache, returns it to the pool.
    void Release(bool useCache);

    // The model's seam.
    bool isPlaySwapAnimation() const override { return _isPlaySwapAnimation; }
    bool isPlayBounceAnimation() const override { return _isPlayBounceAnimation; }
    void SetIsPlaySwapAnimation(bool playing) { _isPlaySwapAnimation = playing; }

protected:
    void Awake() override;

    std::shared_ptr<QEraseElement> _element;
    std::shared_ptr<engine::Sequence> _bounceSequence;
    engine::Ref<QEraseSpliceElementLayer> _elementGroundLayer;
    engine::Ref<QEraseElementRigidBody> _body;
    engine::Ref<engine::GameObject> _anchor;
    engine::Ref<engine::GameObject> _content;
    engine::Ref<engine::GameObject> _root;
    bool _isPlaySwapAnimation = false;
    bool _isPlayBounceAnimation = false;
};

}  // namespace QMatch3
