#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/ClipAnimation.h"
#include "engine/anim/Tween.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/text/TextRenderer.h"
#include "engine/scene/Color.h"
#include "engine/scene/ComponentClass.h"
#include "engine/scene/Ref.h"
#include "game/core/base/QComponentBase.h"
#include "game/core/types/QElementName.h"
#include "game/core/types/QLvTarget.h"
#include "game/match3/view/QEraseBaseView.h"

class QEraseElement;

namespace engine {
class GameObject;
}  // namespace engine

namespace QMatch3 {

// Small views of the board and its effects that draw no element: each wraps its template's
// renderers for the effects, the ground view and the drop driver.

// The flash of one cell, and the slower glow of the double-tap hint.
class QEraseCellFlash : public QEraseBaseView {
public:
    static void Describe(engine::ClassBuilder<QEraseCellFlash>& c) {
        c.Field("flashTime", &QEraseCellFlash::flashTime);
        c.Field("alphaStart", &QEraseCellFlash::alphaStart);
    }
    void Flash();
    void Hint(float duration);
    float Alpha() const;

    float flashTime = 0.5f;
    float alphaStart = 1.0f;

protected:
    void Awake() override;

private:
    void SetSpriteAlpha(float alpha);
    void KillTweens();
    engine::Ref<engine::SpriteRenderer> _spRender;
    engine::Color _color{};
    engine::TweenPtr _flashTween;
    engine::TweenPtr _hintTween;
};

// The copy of a piece that flies to its target, with a soft shadow under it.
class QEraseCollectTargetView : public QComponentBase {
public:
    static void Describe(engine::ClassBuilder<QEraseCollectTargetView>& c) {
        c.Field("iconRoot", &QEraseCollectTargetView::iconRoot);
        c.Field("tailRoot", &QEraseCollectTargetView::tailRoot);
        c.Field("mainIcon", &QEraseCollectTargetView::mainIcon);
        c.Field("shadowIcon", &QEraseCollectTargetView::shadowIcon);
        c.Field("shadowAlpha", &QEraseCollectTargetView::shadowAlpha);
    }
    // Copies the source's picture, place and order; without a source shows the element's sprite
    // on "Effect".
    void Init(const QEraseElement& element, engine::SpriteRenderer* source);
    void Reset();
    void SetSortingOrder(std::string_view layer, int order);
    void OnChangeLayer();
    glm::vec3 GetTargetPosition() const;
    void StartFly();
    float PlayAnimation(const std::string& name, std::function<void()> callback);

    engine::Ref<engine::GameObject> iconRoot;
    engine::Ref<engine::GameObject> tailRoot;
    engine::Ref<engine::SpriteRenderer> mainIcon;
    engine::Ref<engine::SpriteRenderer> shadowIcon;
    float shadowAlpha = 50.0f;  // of 255
};

// The collector's mark on the floor, just above the pieces' ground.
class QEraseCollectorPointView : public QEraseBaseView {
public:
    static void Describe(engine::ClassBuilder<QEraseCollectorPointView>&) {}

protected:
    void Start() override;
};

// The mark of a cell that generates special pieces: up to three of the pieces it makes.
class QEraseSpecialCreatorView : public QComponentBase {
public:
    static void Describe(engine::ClassBuilder<QEraseSpecialCreatorView>& c) {
        c.Field("items1", &QEraseSpecialCreatorView::items1);
        c.Field("items2", &QEraseSpecialCreatorView::items2);
        c.Field("items3", &QEraseSpecialCreatorView::items3);
        c.Field("itemRoot", &QEraseSpecialCreatorView::itemRoot);
    }
    // Shows the names that are not plain pieces; the round specials turn by 35 degrees.
    void Init(const std::vector<QElementName>& eles);
    const std::vector<engine::Ref<engine::SpriteRenderer>>* SetupDisplay(int count);
    static float GetResRotate(QElementName name);

    std::vector<engine::Ref<engine::SpriteRenderer>> items1;
    std::vector<engine::Ref<engine::SpriteRenderer>> items2;
    std::vector<engine::Ref<engine::SpriteRenderer>> items3;
    engine::Ref<engine::GameObject> itemRoot;
};

// The flying plane of the plane effect; its shadow drops away as it rises and comes back as it lands.
class QErasePlaneElement : public QComponentBase {
public:
    static void Describe(engine::ClassBuilder<QErasePlaneElement>& c) {
        c.Field("shadow", &QErasePlaneElement::shadow);
        c.Field("main", &QErasePlaneElement::main);
    }
    void SetShadow(float duration);
    void PlayLaunch();
    engine::Ref<engine::GameObject> shadow;
    engine::Ref<engine::GameObject> main;
    static constexpr float kShadowDrop = 256.0f;

protected:
    void Awake() override;

private:
    void PlaceShadow(float t);
    engine::Ref<engine::ClipAnimation> _anim;
};

// A number of one or two digit sprites ("m3_num_N"), centred as a pair.
class QEraseNumView : public QComponentBase {
public:
    static void Describe(engine::ClassBuilder<QEraseNumView>& c) {
        c.Field("tenDigit", &QEraseNumView::tenDigit);
        c.Field("unitDigit", &QEraseNumView::unitDigit);
    }
    void SetNum(int num);
    engine::Ref<engine::SpriteRenderer> tenDigit;
    engine::Ref<engine::SpriteRenderer> unitDigit;
};

// The item of a pre-level skill as it flies onto the board.
class QErasePreSkillView : public QComponentBase {
public:
    static void Describe(engine::ClassBuilder<QErasePreSkillView>& c) {
        c.Field("ani", &QErasePreSkillView::ani);
        c.Field("item", &QErasePreSkillView::item);
    }
    void Init(QLvTarget target);
    void Init(QElementName booster);
    void PlayAnimation(const std::string& name);
    engine::Ref<engine::ClipAnimation> ani;
    engine::Ref<engine::SpriteRenderer> item;
};

// The extra moves or seconds of a pre-level item: "+N".
class QPreMoveView : public QComponentBase {
public:
    static void Describe(engine::ClassBuilder<QPreMoveView>& c) {
        c.Field("move", &QPreMoveView::move);
        c.Field("time", &QPreMoveView::time);
        c.Field("moveLabel", &QPreMoveView::moveLabel);
        c.Field("ani", &QPreMoveView::ani);
    }
    void Init(bool isMove, int moveOrTime);
    engine::Ref<engine::GameObject> move;
    engine::Ref<engine::GameObject> time;
    engine::Ref<engine::TextRenderer> moveLabel;
    engine::Ref<engine::ClipAnimation> ani;
};

// The damage dealt, "-N", over the HUD.
class QDamageHUDItem : public QComponentBase {
public:
    static void Describe(engine::ClassBuilder<QDamageHUDItem>& c) {
        c.Field("scoreCount", &QDamageHUDItem::scoreCount);
        c.Field("animationPlay", &QDamageHUDItem::animationPlay);
    }
    void Init(int damage);
    engine::Ref<engine::TextRenderer> scoreCount;
    engine::Ref<engine::ClipAnimation> animationPlay;
};

}  // namespace QMatch3
