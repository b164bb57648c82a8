#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/anim/ClipAnimation.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/particles/ParticleSystem.h"
#include "engine/render/text/TextRenderer.h"
#include "engine/scene/ComponentClass.h"
#include "engine/scene/Ref.h"
#include "game/match3/view/QEraseElementView.h"

class QEraseMapBase;
class QEraseSafeBoxElement;

namespace engine {
class GameObject;
}  // namespace engine

namespace QMatch3 {

// The obstacle and collectable families drawn from a few renderers of their template. L below is
// the order of the element's layer.

// A flap that folds flat (a tenth of its height) while its element is inactive.
class QEraseFlapView : public QEraseElementView {
public:
    static void Describe(engine::ClassBuilder<QEraseFlapView>& c) {
        c.Field("spriteRender", &QEraseFlapView::spriteRender);
    }
    void InitElement(const std::shared_ptr<QEraseElement>& element) override;
    void SetActive(bool active);
    engine::Ref<engine::SpriteRenderer> spriteRender;
};

// Foam over a cell; its front shows when a special piece lies beneath.
class QEraseFoamView : public QEraseElementView {
public:
    static void Describe(engine::ClassBuilder<QEraseFoamView>& c) {
        c.Field("front", &QEraseFoamView::front);
    }
    void InitElement(const std::shared_ptr<QEraseElement>& element) override;
    void ShowFoam();
    engine::Ref<engine::SpriteRenderer> front;
};

// Fruit sitting in a pudding: one order above the pudding's layer.
class QEraseFruitView : public QEraseElementView {
public:
    static void Describe(engine::ClassBuilder<QEraseFruitView>& c) {
        c.Field("main", &QEraseFruitView::main);
    }
    void InitElement(const std::shared_ptr<QEraseElement>& element) override;
    engine::Ref<engine::SpriteRenderer> main;
};

// A pond under its element, ten orders below the element's layer.
class QErasePondView : public QEraseElementView {
public:
    static void Describe(engine::ClassBuilder<QErasePondView>& c) {
        c.Field("sprite", &QErasePondView::sprite);
    }
    void InitElement(const std::shared_ptr<QEraseElement>& element) override;
    engine::Ref<engine::SpriteRenderer> sprite;
};

// A gadfly: a small fly at level 1; a bigger one with a bar of hit points otherwise.
class QEraseGadflyView : public QEraseElementView {
public:
    static void Describe(engine::ClassBuilder<QEraseGadflyView>& c) {
        c.Field("gadAnimator", &QEraseGadflyView::gadAnimator);
        c.Field("sprite", &QEraseGadflyView::sprite);
        c.Field("gadflyAnimator", &QEraseGadflyView::gadflyAnimator);
        c.Field("main", &QEraseGadflyView::main);
        c.Field("bar", &QEraseGadflyView::bar);
        c.Field("full", &QEraseGadflyView::full);
        c.Field("empty", &QEraseGadflyView::empty);
        c.Field("hpBar", &QEraseGadflyView::hpBar);
    }
    void InitElement(const std::shared_ptr<QEraseElement>& element) override;
    void InitHp(int hp);
    void PlayIdle();
    void PlayDeath();
    void PlayBeHit(int hpLeft);
    // The board's appearance effect moves the fly; it holds still meanwhile.
    void OnAppear() override;
    void OnAppearFinished() override;

    engine::Ref<engine::Animator> gadAnimator;
    engine::Ref<engine::SpriteRenderer> sprite;
    engine::Ref<engine::Animator> gadflyAnimator;
    engine::Ref<engine::GameObject> main;
    engine::Ref<engine::GameObject> bar;
    engine::Ref<engine::SpriteRenderer> full;
    engine::Ref<engine::SpriteRenderer> empty;
    std::vector<engine::Ref<engine::SpriteRenderer>> hpBar;

private:
    int _hitGeneration = 0;  // a newer hit outdates the pending end of an older one
};

// Wood painted in one colour; higher rows draw above lower ones.
class QEraseColorWoodView : public QEraseElementView {
public:
    static void Describe(engine::ClassBuilder<QEraseColorWoodView>& c) {
        c.Field("wood", &QEraseColorWoodView::wood);
    }
    void InitElement(const std::shared_ptr<QEraseElement>& element) override;
    // "WOOD{level}_{colour}{suffix}" for a colour-wood element, empty otherwise.
    static std::string SpriteName(const QEraseElement& element);
    engine::Ref<engine::SpriteRenderer> wood;
};

// A safe box: one object per number of layers left.
class QEraseSafeBoxView : public QEraseElementView {
public:
    static void Describe(engine::ClassBuilder<QEraseSafeBoxView>& c) {
        c.Field("sprites", &QEraseSafeBoxView::sprites);
    }
    void InitElement(const std::shared_ptr<QEraseElement>& element) override;
    void ShowBox(const QEraseSafeBoxElement& box);
    std::vector<engine::Ref<engine::GameObject>> sprites;

private:
    bool _ordered = false;
};

// A bubble machine: level 1 and level 2 pictures, neither at level 3.
class QEraseBubbleMachineView : public QEraseElementView {
public:
    static void Describe(engine::ClassBuilder<QEraseBubbleMachineView>& c) {
        c.Field("level1", &QEraseBubbleMachineView::level1);
        c.Field("level2", &QEraseBubbleMachineView::level2);
    }
    void InitElement(const std::shared_ptr<QEraseElement>& element) override;
    void ShowLevel(int level);
    engine::Ref<engine::GameObject> level1;
    engine::Ref<engine::GameObject> level2;

private:
    bool _ordersCached = false;
    std::vector<std::pair<engine::Ref<engine::Renderer>, int>> _originalOrders;
};

// A shell that opens on its pearl and closes again.
class QEraseShellView : public QEraseElementView {
public:
    static void Describe(engine::ClassBuilder<QEraseShellView>& c) {
        c.Field("animator", &QEraseShellView::animator);
        c.Field("spriteRender", &QEraseShellView::spriteRender);
        c.Field("fx", &QEraseShellView::fx);
    }
    void InitElement(const std::shared_ptr<QEraseElement>& element) override;
    void PlayOpen();
    void PlayClose();
    glm::vec3 GetPearlPosition() const;
    engine::Ref<engine::Animator> animator;
    engine::Ref<engine::GameObject> spriteRender;  // the pearl
    engine::Ref<engine::GameObject> fx;

private:
    bool _ordered = false;
};

// The apple box drawn as a nest of eight eggs; egg i shows while more than 7 - i apples are left.
class QEraseNestView : public QEraseElementView {
public:
    static void Describe(engine::ClassBuilder<QEraseNestView>& c) {
        c.Field("eggs", &QEraseNestView::eggs);
        c.Field("nestSprites", &QEraseNestView::nestSprites);
    }
    void InitElement(const std::shared_ptr<QEraseElement>& element) override;
    void ActiveChild(int count);
    engine::SpriteRenderer* GetEgg(int count) const;
    void ChangeNestLayerToEffect();
    std::vector<engine::Ref<engine::SpriteRenderer>> eggs;
    std::vector<engine::Ref<engine::SpriteRenderer>> nestSprites;

private:
    bool inited = false;
};

// A button of a chain: its butterfly by level, and one connector toward the button before it.
class QEraseButtonView : public QEraseElementView {
public:
    static void Describe(engine::ClassBuilder<QEraseButtonView>& c) {
        c.Field("button", &QEraseButtonView::button);
        c.Field("left", &QEraseButtonView::left);
        c.Field("top", &QEraseButtonView::top);
        c.Field("right", &QEraseButtonView::right);
        c.Field("bottom", &QEraseButtonView::bottom);
        c.Field("buttonIndexLabel", &QEraseButtonView::buttonIndexLabel);
    }
    void InitElement(const std::shared_ptr<QEraseElement>& element) override;
    void UpdateButtonSprite(int level);
    // Shows the connector toward this button's predecessor; inside the level editor each button
    // is also labelled with its index.
    void ShowButtonConnect(const QEraseMapBase& map);
    engine::Ref<engine::SpriteRenderer> button;
    engine::Ref<engine::SpriteRenderer> left;
    engine::Ref<engine::SpriteRenderer> top;
    engine::Ref<engine::SpriteRenderer> right;
    engine::Ref<engine::SpriteRenderer> bottom;
    engine::Ref<engine::TextRenderer> buttonIndexLabel;
};

// A rainbow cake: one slice and towel per colour it still holds; the towels close up from the left.
class QEraseRainbowCakeView : public QEraseElementView {
public:
    static void Describe(engine::ClassBuilder<QEraseRainbowCakeView>& c) {
        c.Field("colorSprites", &QEraseRainbowCakeView::colorSprites);
        c.Field("effects", &QEraseRainbowCakeView::effects);
        c.Field("towelParent", &QEraseRainbowCakeView::towelParent);
        c.Field("animation", &QEraseRainbowCakeView::animation);
    }
    void InitElement(const std::shared_ptr<QEraseElement>& element) override;
    void UpdateColor(bool fixTowelPosition);
    void FixTowelPosition();
    void PlayFx(int eraseColor);
    glm::vec3 GetTowelPostion(int eraseColor) const;
    void PlayAniamtion(const std::string& name);

    std::vector<engine::Ref<engine::SpriteRenderer>> colorSprites;
    std::vector<engine::Ref<engine::ParticleSystem>> effects;
    engine::Ref<engine::GameObject> towelParent;
    engine::Ref<engine::ClipAnimation> animation;

    float beginX() const { return _beginX; }
    float step() const { return _step; }

protected:
    void Awake() override;

private:
    std::vector<std::pair<engine::Ref<engine::Renderer>, int>> _sortingOrders;
    int _childCount = 0;
    float _beginX = 0.0f;
    float _step = 0.0f;
};

}  // namespace QMatch3
