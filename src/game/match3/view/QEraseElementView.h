#pragma once

#include <functional>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/Tween.h"
#include "engine/scene/ComponentClass.h"
#include "engine/scene/Ref.h"
#include "game/core/types/QElementName.h"
#include "game/core/types/QLvTarget.h"
#include "game/match3/model/QCoordinate.h"
#include "game/match3/model/QEraseElementView.h"
#include "game/match3/view/QEraseBaseView.h"

class QEraseElement;

namespace engine {
class ClipAnimation;
class Renderer;
class Sequence;
class Sprite;
class SpriteRenderer;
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

    // Drawing order. ChangeRenderOrder works on the renderers active at its first use, kept from
    // then on; AddSortOrderTemp lifts every renderer below the root and hands back the undo.
    virtual void ChangeRenderOrder(std::string_view sortingLayerName, int order, bool ignoreOrder);
    virtual void AddSortOrderTemp(int addOrder, std::function<void()>& resetCallback);
    // Moves every active sprite below the view over the HUD, slightly transparent.
    void SetToSpecialElement();
    float GetSpeedCoefficient(float speed) const;

    // The hint glow: an "outLine" effect from the pool under GetOutLineParent().
    engine::SpriteRenderer* ShowOutLine();
    void HideOutLine();
    // The glow's order, or one below the element's order when `order` is 0 or less.
    void FixOutLineOrder(int order);
    virtual engine::Transform* GetOutLineParent() const;

    // The board's coming in calls the first two when the view starts and ends appearing, its
    // fading out the last.
    virtual void OnAppear() {}
    virtual void OnAppearFinished() {}
    virtual void OnDisappear() {}

    // Plays a clip of the view (its own, else a copy from the board's bundle) unless one of higher
    // priority plays; the callback runs after the clip, or at once when nothing plays. Answers the
    // clip's length, or 0.
    float PlayAnimation(const std::string& animationName, int priority, std::function<void()> callback);

    // Motion: the fade over a duration, the landing bounce (4.8 units along side and back) and its end.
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

    // The shared look-ups of the element families: the element's sprite at its layer's order,
    // and for a coloured piece the subscript icon one layer above; the renderer is disabled when
    // there is nothing to show.
    static void SetElementImg(const QEraseElement& element, engine::SpriteRenderer* spriteRenderer);
    static void SetSubscriptImg(const QEraseElement& element, engine::SpriteRenderer* spriteRenderer);
    // The element's order on "Element": its row's layer through ElementLayerToOrder, or -1 without a row.
    static int ElementOrder(const QEraseElement& element);
    // Pictures of the element atlas: by sprite name, an element's own, a goal kind's. Null when the
    // atlas or the sprite is missing.
    static std::shared_ptr<const engine::Sprite> AtlasSprite(std::string_view name);
    static std::shared_ptr<const engine::Sprite> ElementSprite(QElementName name);
    static std::shared_ptr<const engine::Sprite> TargetSprite(QLvTarget target);

    static constexpr const char* kBundle = "match3";
    static constexpr float kBounceDistance = 4.8f;
    static constexpr float kBounceOut = 0.1008f;
    static constexpr float kBounceBack = 0.072f;
    static constexpr float kBounceRest = 0.18f;

protected:
    void Awake() override;

    std::shared_ptr<QEraseElement> _element;
    std::shared_ptr<engine::Sequence> _bounceSequence;
    engine::Ref<QEraseSpliceElementLayer> _elementGroundLayer;
    engine::Ref<QEraseElementRigidBody> _body;
    engine::Ref<engine::GameObject> _anchor;
    engine::Ref<engine::GameObject> _content;
    engine::Ref<engine::GameObject> _root;
    std::vector<engine::Ref<engine::Renderer>> _renderArray;
    bool _renderArrayFilled = false;
    int _playingAnimPriority = -1;
    engine::Ref<engine::GameObject> _outLine;
    engine::Ref<engine::SpriteRenderer> _outLineRender;
    bool _isPlaySwapAnimation = false;
    bool _isPlayBounceAnimation = false;
};

}  // namespace QMatch3
