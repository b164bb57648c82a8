/*
 * Keeps the renderers of multi-part pieces stacked in the right draw order while the piece changes
 * layer or is lifted. The energy bomb stacks its badge and number one and two steps above its
 * picture. The special pieces remember the template order of each sprite and particle renderer
 * once, then add every later base order to that remembered value. Both views start from the base
 * class's InitElement and do nothing more with orders when no element is set.
 */
#include "game/match3/view/QEraseSpecialViews.h"

#include <string>

#include "engine/anim/ClipAnimation.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/particles/ParticleSystem.h"
#include "engine/render/text/TextRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/match3/model/QEraseDefine.h"
#include "game/match3/model/QEraseElement.h"
#include "game/match3/model/QEraseEnergyBombElement.h"

namespace QMatch3 {

namespace {
constexpr const char* kElementLayer = "Element";
}  // namespace

// --- energy bomb ---

void QEraseEnergyBombView::InitElement(const std::shared_ptr<QEraseElement>& element) {
    QEraseElementView::InitElement(element);
    if (!_element) return;
    SetElementImg(*_element, icon.Get());
    // Badge and number follow the layer and order the icon has once its image is set: an icon at
    // 100 puts them at 101 and 102. Without an icon they are based on the element's own order and
    // the default layer.
    engine::SpriteRenderer* picture = icon.Get();
    const int iconOrder = picture ? picture->SortingOrder() : ElementOrder(*_element);
    const std::string layer(picture ? picture->SortingLayerName() : kElementLayer);
    if (engine::SpriteRenderer* badge = numBg.Get()) {
        badge->SetSortingLayerName(layer);
        badge->SetSortingOrder(iconOrder + 1);
    }
    if (engine::Renderer* canvas = numCanvas.Get()) {
        canvas->SetSortingLayerName(layer);
        canvas->SetSortingOrder(iconOrder + 2);
    }
    // An element with a negative order gets no text here; its number stays as it was until
    // EnergyChanged is called.
    if (ElementOrder(*_element) >= 0) EnergyChanged();
}

void QEraseEnergyBombView::EnergyChanged() {
    // The cast gives null for a missing element or one of another kind, and then the text is left
    // alone.
    auto* bomb = dynamic_cast<QEraseEnergyBombElement*>(_element.get());
    if (bomb && num) num->SetText(std::to_string(bomb->energy()));
}

engine::Transform* QEraseEnergyBombView::GetFxPosition() const {
    return num ? &num->GetTransform() : nullptr;
}

void QEraseEnergyBombView::FixLayerForLockChain() {
    // Only the badge and the number move; the icon keeps its order and so stays under the chain.
    const int chain = QEraseDefine::ElementLayerToOrder(QElementLayer::LOCK_CHAIN, false);
    if (numBg) numBg->SetSortingOrder(chain + 1);
    if (numCanvas) numCanvas->SetSortingOrder(chain + 2);
}

void QEraseEnergyBombView::ChangeRenderOrder(std::string_view sortingLayerName, int order, bool ignoreOrder) {
    // The position in this array is the offset in the stack, so the sequence matters. An order of
    // 10 gives icon 10, badge 11, number 12, and a missing badge still leaves the number at 12.
    engine::Renderer* parts[] = {icon.Get(), numBg.Get(), numCanvas.Get()};
    for (int i = 0; i < 3; ++i) {
        if (!parts[i]) continue;
        parts[i]->SetSortingLayerName(sortingLayerName);
        if (!ignoreOrder) parts[i]->SetSortingOrder(order + i);
    }
}

// Lifts the piece for a while and hands back a callback that undoes it. The callback writes the
// saved orders themselves instead of subtracting addOrder, so an order set in between is
// overwritten.
void QEraseEnergyBombView::AddSortOrderTemp(int addOrder, std::function<void()>& resetCallback) {
    std::vector<std::pair<engine::Ref<engine::Renderer>, int>> old;
    auto lift = [&](engine::Renderer* renderer) {
        // The old order has to be saved before the next line changes it.
        old.emplace_back(renderer, renderer->SortingOrder());
        renderer->SetSortingOrder(renderer->SortingOrder() + addOrder);
    };
    if (engine::Transform* top = root())
        for (engine::SpriteRenderer* renderer :
             top->Owner().GetComponentsInChildren<engine::SpriteRenderer>(false))
            lift(renderer);
    // The search above collects sprite renderers only, so the number's renderer is lifted on its
    // own.
    if (engine::Renderer* canvas = numCanvas.Get()) lift(canvas);
    // The callback owns the list and may outlive the view's renderers; a reference that has become
    // empty is skipped.
    resetCallback = [old = std::move(old)] {
        for (const auto& [ref, order] : old)
            if (engine::Renderer* renderer = ref.Get()) renderer->SetSortingOrder(order);
    };
}

// --- special pieces ---

void QEraseSpecialElementView::CacheOrders() {
    // Runs before this class writes any order, and only once. Reading the orders again later would
    // take already shifted values as the template's. Without a root the flag stays unset, so a
    // later call can still fill the list.
    if (_ordersCached || !_root) return;
    _ordersCached = true;
    for (engine::Renderer* renderer : _root->GetComponentsInChildren<engine::Renderer>(true)) {
        const bool drawn = dynamic_cast<engine::SpriteRenderer*>(renderer) ||
                           dynamic_cast<engine::ParticleSystem*>(renderer);
        if (drawn) _initOrders.emplace_back(renderer, renderer->SortingOrder());
    }
}

void QEraseSpecialElementView::InitElement(const std::shared_ptr<QEraseElement>& element) {
    QEraseElementView::InitElement(element);
    CacheOrders();
    if (!_element) return;
    const int layerOrder = ElementOrder(*_element);
    // Starts from the template order each time, so repeated calls don't add up: template order 2
    // on a layer order of 100 gives 107, and gives 107 again when the view is initialised once
    // more.
    for (const auto& [ref, order] : _initOrders)
        if (engine::Renderer* renderer = ref.Get()) renderer->SetSortingOrder(order + layerOrder + 5);
}

engine::Transform* QEraseSpecialElementView::GetOutLineParent() const {
    return outLineParent ? &outLineParent->GetTransform() : nullptr;
}

// Replaces the orders InitElement gave, without its extra 5: with `order` 401 a renderer of
// template order 2 lands at 403. The cache is filled here too, in case this call comes first.
void QEraseSpecialElementView::SetLayerOrder(int order) {
    CacheOrders();
    for (const auto& [ref, initOrder] : _initOrders) {
        engine::Renderer* renderer = ref.Get();
        if (!renderer) continue;
        renderer->SetSortingLayerName(kElementLayer);
        renderer->SetSortingOrder(order + initOrder);
    }
}

void QEraseSpecialElementView::SetFreeze(bool freeze) {
    for (engine::ClipAnimation* player : Owner().GetComponentsInChildren<engine::ClipAnimation>(true))
        player->SetEnabled(!freeze);
}

}  // namespace QMatch3

POMVALE_COMPONENT(QMatch3::QEraseEnergyBombView, "QMatch3.QEraseEnergyBombView", QMatch3::QEraseElementView)
POMVALE_COMPONENT(QMatch3::QEraseSpecialElementView, "QMatch3.QEraseSpecialElementView",
                  QMatch3::QEraseElementView)
