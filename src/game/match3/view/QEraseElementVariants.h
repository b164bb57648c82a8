#pragma once

#include <string>
#include <vector>

#include "engine/gui/SpriteName.h"
#include "engine/render/text/TextRenderer.h"
#include "engine/scene/ComponentClass.h"
#include "engine/scene/Ref.h"
#include "game/match3/view/QEraseElementView.h"

namespace engine {
class GameObject;
class ParticleRenderer;
class Renderer;
class Sprite;
class SpriteRenderer;
class TextRenderer;
}  // namespace engine

namespace QMatch3 {

// The views of the board's element families. The template decides which view draws an element;
// each view decides what its renderers show and at which order on "Element". L below is the order
// of the element's layer (500 - 50 x layer).

// A coloured piece: its icon is the template's, on the OBJECT order (150); a moving piece shows
// the decoration below moveRoot two orders above the icon.
class QEraseNormalView : public QEraseElementView {
public:
    static void Describe(engine::ClassBuilder<QEraseNormalView>& c) {
        c.Field("icon", &QEraseNormalView::icon);
        c.Field("moveRoot", &QEraseNormalView::moveRoot);
    }
    void InitElement(const std::shared_ptr<QEraseElement>& element) override;
    void InitView();
    void ChangeRenderOrder(std::string_view sortingLayerName, int order, bool ignoreOrder) override;
    void AddSortOrderTemp(int addOrder, std::function<void()>& resetCallback) override;

    engine::Ref<engine::SpriteRenderer> icon;
    engine::Ref<engine::GameObject> moveRoot;

private:
    bool _decorationGathered = false;
    std::shared_ptr<const engine::Sprite> _templateSprite;
    std::vector<std::pair<engine::Ref<engine::Renderer>, int>> _decoration;  // renderer, template order
    engine::Ref<engine::Renderer> _canvas;
    int _initCanvasOrder = 0;
};

// An element drawn by one sprite of the element atlas.
class QErasePlainElementView : public QEraseElementView {
public:
    static void Describe(engine::ClassBuilder<QErasePlainElementView>& c) {
        c.Field("icon", &QErasePlainElementView::icon);
    }
    void InitElement(const std::shared_ptr<QEraseElement>& element) override;
    engine::Ref<engine::SpriteRenderer> icon;

protected:
    void Awake() override;
};

// A coloured piece carrying the play's subscript item in its corner.
class QEraseSubscriptElementView : public QEraseElementView {
public:
    static void Describe(engine::ClassBuilder<QEraseSubscriptElementView>& c) {
        c.Field("icon", &QEraseSubscriptElementView::icon);
        c.Field("subscriptIcon", &QEraseSubscriptElementView::subscriptIcon);
    }
    void InitElement(const std::shared_ptr<QEraseElement>& element) override;
    void HideSubscript();
    engine::Ref<engine::SpriteRenderer> icon;
    engine::Ref<engine::SpriteRenderer> subscriptIcon;
    // The badge's scale: sprites here are a unit a pixel, so 0.4 draws a 100-pixel icon 40 units wide.
    static constexpr float kSubscriptScale = 0.4f;

protected:
    void Awake() override;
};

// A lock chain over its piece.
class QEraseLockChainView : public QEraseElementView {
public:
    static void Describe(engine::ClassBuilder<QEraseLockChainView>& c) {
        c.Field("icon", &QEraseLockChainView::icon);
    }
    void InitElement(const std::shared_ptr<QEraseElement>& element) override;
    engine::Ref<engine::SpriteRenderer> icon;
};

// An element with a ground picture under the pieces. It has no anchor, content, root or push
// body: effects that reach for them find none.
class QEraseHasGroundElementView : public QEraseElementView {
public:
    static void Describe(engine::ClassBuilder<QEraseHasGroundElementView>& c) {
        c.Field("elementImg", &QEraseHasGroundElementView::elementImg);
        c.Field("groundImg", &QEraseHasGroundElementView::groundImg);
    }
    void InitElement(const std::shared_ptr<QEraseElement>& element) override;
    engine::Ref<engine::SpriteRenderer> elementImg;
    engine::Ref<engine::SpriteRenderer> groundImg;

protected:
    void Awake() override;
};

// A bear under the ice: its picture scaled, moved and turned over the block it covers.
class QEraseBearView : public QEraseElementView {
public:
    static void Describe(engine::ClassBuilder<QEraseBearView>& c) { c.Field("main", &QEraseBearView::main); }
    void InitElement(const std::shared_ptr<QEraseElement>& element) override;
    void OnAppearFinished() override {}
    glm::vec3 GetPosition() const override;
    void SetBearSize(int param);
    float size() const { return _size; }
    bool isHorizon() const { return _isHorizon; }
    engine::Ref<engine::SpriteRenderer> main;

private:
    float _size = 0.0f;
    bool _isHorizon = false;
};

// The slots of a colour box (8) or bottle (5): one digit per slot, "0" emptied, d colour d.
class QEraseColorSlotsView : public QEraseElementView {
public:
    void InitElement(const std::shared_ptr<QEraseElement>& element) override;
    virtual void UpdateColor() = 0;
    bool IsEmpty() const;
    // Empties the first slot of that colour, or with 0 the first full slot in the clearing order;
    // answers the slot, or -1 when nothing was cleared.
    int EraseColor(int color);
    const std::string& colorMaskOnView() const { return _colorMaskOnView; }

    std::vector<engine::SpriteName> sprites;

protected:
    virtual const std::vector<int>& ClearOrder() const = 0;
    std::shared_ptr<const engine::Sprite> ColorSprite(char digit) const;

    bool _ordersCached = false;
    std::vector<std::pair<engine::Ref<engine::Renderer>, int>> _sortingOrders;  // renderer, template order
    std::string _colorMaskOnView;
};

class QEraseColorBoxView : public QEraseColorSlotsView {
public:
    static void Describe(engine::ClassBuilder<QEraseColorBoxView>& c) {
        c.Field("rockets", &QEraseColorBoxView::rockets);
        c.Field("sprites", &QEraseColorBoxView::sprites);
        c.Field("num", &QEraseColorBoxView::num);
    }
    void InitElement(const std::shared_ptr<QEraseElement>& element) override;
    void UpdateColor() override;
    std::vector<engine::Ref<engine::SpriteRenderer>> rockets;
    engine::Ref<engine::TextRenderer> num;

protected:
    const std::vector<int>& ClearOrder() const override;
};

class QEraseColorBottleView : public QEraseColorSlotsView {
public:
    static void Describe(engine::ClassBuilder<QEraseColorBottleView>& c) {
        c.Field("bottles", &QEraseColorBottleView::bottles);
        c.Field("sprites", &QEraseColorBottleView::sprites);
    }
    void UpdateColor() override;
    std::vector<engine::Ref<engine::SpriteRenderer>> bottles;

protected:
    const std::vector<int>& ClearOrder() const override;
};

// A pudding: one sprite per level left, and a shadow at the last level when fruit sits in it.
class QErasePuddingView : public QEraseElementView {
public:
    static void Describe(engine::ClassBuilder<QErasePuddingView>& c) {
        c.Field("sprites", &QErasePuddingView::sprites);
        c.Field("shadow", &QErasePuddingView::shadow);
    }
    void InitElement(const std::shared_ptr<QEraseElement>& element) override;
    void ShowPudding();
    std::vector<engine::Ref<engine::SpriteRenderer>> sprites;
    engine::Ref<engine::SpriteRenderer> shadow;
};

// A gem, or a gem mine showing its level: "ColorGem" with the gem's colour.
class QEraseGemOrGemMineView : public QEraseElementView {
public:
    static void Describe(engine::ClassBuilder<QEraseGemOrGemMineView>& c) {
        c.Field("main", &QEraseGemOrGemMineView::main);
    }
    void InitElement(const std::shared_ptr<QEraseElement>& element) override;
    // The atlas name of the element's picture.
    static std::string SpriteName(const QEraseElement& element);
    engine::Ref<engine::SpriteRenderer> main;
};

// A cake, its picture by the layers it has left.
class QEraseCakeView : public QEraseElementView {
public:
    static void Describe(engine::ClassBuilder<QEraseCakeView>& c) { c.Field("cake", &QEraseCakeView::cake); }
    void InitElement(const std::shared_ptr<QEraseElement>& element) override;
    void ShowCake(int level);
    engine::Ref<engine::SpriteRenderer> cake;
};

}  // namespace QMatch3
