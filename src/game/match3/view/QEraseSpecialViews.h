#pragma once

#include <functional>
#include <memory>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/text/TextRenderer.h"
#include "engine/scene/ComponentClass.h"
#include "engine/scene/Ref.h"
#include "game/match3/view/QEraseElementView.h"

namespace engine {
class GameObject;
}  // namespace engine

namespace QMatch3 {

// An energy bomb: its coloured picture with the energy it still needs written on a badge. The
// number is a world text renderer ("numCanvas" is the renderer that draws it, "num" the text).
class QEraseEnergyBombView : public QEraseElementView {
public:
    static void Describe(engine::ClassBuilder<QEraseEnergyBombView>& c) {
        c.Field("icon", &QEraseEnergyBombView::icon);
        c.Field("num", &QEraseEnergyBombView::num);
        c.Field("numCanvas", &QEraseEnergyBombView::numCanvas);
        c.Field("numBg", &QEraseEnergyBombView::numBg);
    }
    void InitElement(const std::shared_ptr<QEraseElement>& element) override;
    void ChangeRenderOrder(std::string_view sortingLayerName, int order, bool ignoreOrder) override;
    void AddSortOrderTemp(int addOrder, std::function<void()>& resetCallback) override;

    // Writes the element's energy on the badge; the energy effect calls it as the bomb charges.
    void EnergyChanged();
    // Where the energy effect plays: the number's transform.
    engine::Transform* GetFxPosition() const;
    // Lifts the badge and its number over a lock chain (451 and 452).
    void FixLayerForLockChain();

    engine::Ref<engine::SpriteRenderer> icon;
    engine::Ref<engine::TextRenderer> num;
    engine::Ref<engine::Renderer> numCanvas;
    engine::Ref<engine::SpriteRenderer> numBg;
};

// A special piece (line, bomb, colour and square specials): every renderer of its template at its
// template order above its layer's order, so that its glow and sparks stay in their stack.
class QEraseSpecialElementView : public QEraseElementView {
public:
    static void Describe(engine::ClassBuilder<QEraseSpecialElementView>& c) {
        c.Field("outLineParent", &QEraseSpecialElementView::outLineParent);
    }
    void InitElement(const std::shared_ptr<QEraseElement>& element) override;
    engine::Transform* GetOutLineParent() const override;

    // Puts the whole stack at `order` + template orders (a special in foam sits at 401).
    void SetLayerOrder(int order);
    // Stops the template's clip players while foam covers the piece, and lets them go again.
    void SetFreeze(bool freeze);

    engine::Ref<engine::GameObject> outLineParent;

private:
    void CacheOrders();
    bool _ordersCached = false;
    std::vector<std::pair<engine::Ref<engine::Renderer>, int>> _initOrders;  // renderer, template order
};

}  // namespace QMatch3
