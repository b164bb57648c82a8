#include "game/match3/view/QEraseObstacleViews.h"

#include <algorithm>
#include <charconv>

#include "base/EnumNames.h"
#include "engine/anim/Animator.h"
#include "engine/anim/ClipAnimation.h"
#include "engine/anim/TweenManager.h"
#include "engine/anim/Tweens.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/particles/ParticleSystem.h"
#include "engine/render/text/TextRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/config/QTableManager.h"
#include "game/core/timers/BehaviourExt.h"
#include "game/core/types/ElementColor.h"
#include "game/match3/model/QEraseAppleBoxElement.h"
#include "game/match3/model/QEraseButtonElement.h"
#include "game/match3/model/QEraseColorWoodElement.h"
#include "game/match3/model/QEraseCurrentPlay.h"
#include "game/match3/model/QEraseDefine.h"
#include "game/match3/model/QEraseElement.h"
#include "game/match3/model/QEraseFoamElement.h"
#include "game/match3/model/QEraseMapBase.h"
#include "game/match3/model/QEraseRainbowCakeElement.h"
#include "game/match3/model/QEraseSafeBoxElement.h"

namespace QMatch3 {

namespace {

constexpr const char* kElementLayer = "Element";

std::string Lower(std::string_view text) {
    std::string out(text);
    std::transform(out.begin(), out.end(), out.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return out;
}

// The renderers below `object` (inactive ones included) with their template orders.
std::vector<std::pair<engine::Ref<engine::Renderer>, int>> TemplateOrders(engine::GameObject& object) {
    std::vector<std::pair<engine::Ref<engine::Renderer>, int>> orders;
    for (engine::SpriteRenderer* renderer : object.GetComponentsInChildren<engine::SpriteRenderer>(true))
        orders.emplace_back(renderer, renderer->SortingOrder());
    return orders;
}

// Adds `add` to the order of every renderer below `object` (inactive included) and puts it on "Element".
void RaiseOnce(engine::GameObject& object, int add, bool allRenderers) {
    if (allRenderers) {
        for (engine::Renderer* renderer : object.GetComponentsInChildren<engine::Renderer>(true)) {
            renderer->SetSortingLayerName(kElementLayer);
            renderer->SetSortingOrder(renderer->SortingOrder() + add);
        }
        return;
    }
    for (engine::SpriteRenderer* renderer : object.GetComponentsInChildren<engine::SpriteRenderer>(true)) {
        renderer->SetSortingLayerName(kElementLayer);
        renderer->SetSortingOrder(renderer->SortingOrder() + add);
    }
}

int RowLevel(const QEraseElement& element) {
    auto row = QTableManager::Instance().GetM3ElementByID(element.name());
    return row ? row->Level() : 0;
}

}  // namespace

// --- flap, foam, fruit, pond ---

void QEraseFlapView::InitElement(const std::shared_ptr<QEraseElement>& element) {
    QEraseElementView::InitElement(element);
    if (!_element) return;
    SetElementImg(*_element, spriteRender.Get());
    SetActive(_element->isActive());
}

void QEraseFlapView::SetActive(bool active) {
    if (spriteRender) spriteRender->GetTransform().SetLocalScale(glm::vec3(1.0f, active ? 1.0f : 0.1f, 1.0f));
}

void QEraseFoamView::InitElement(const std::shared_ptr<QEraseElement>& element) {
    QEraseElementView::InitElement(element);
    if (!_element) return;
    const int order = ElementOrder(*_element);
    if (front && order >= 0) front->SetSortingOrder(order + 50);
    ShowFoam();
}

void QEraseFoamView::ShowFoam() {
    auto* foam = dynamic_cast<QEraseFoamElement*>(_element.get());
    if (foam && front) front->Owner().SetActive(foam->hasSpecial());
}

void QEraseFruitView::InitElement(const std::shared_ptr<QEraseElement>& element) {
    QEraseElementView::InitElement(element);
    if (main) main->SetSortingOrder(QEraseDefine::ElementLayerToOrder(QElementLayer::PUDDING, false) + 1);
}

void QErasePondView::InitElement(const std::shared_ptr<QEraseElement>& element) {
    QEraseElementView::InitElement(element);
    engine::SpriteRenderer* picture = sprite.Get();
    if (!picture || !_element) return;
    const int order = ElementOrder(*_element);
    if (order >= 0) picture->SetSortingOrder(order - 10);
    picture->SetEnabled(order >= 0);
}

// --- gadfly ---

void QEraseGadflyView::InitElement(const std::shared_ptr<QEraseElement>& element) {
    QEraseElementView::InitElement(element);
    if (!_element) return;
    ++_hitGeneration;
    const int order = ElementOrder(*_element);
    if (engine::SpriteRenderer* picture = sprite.Get()) {
        if (order >= 0) {
            picture->SetSortingLayerName(kElementLayer);
            picture->SetSortingOrder(order - 10);
            const int level = RowLevel(*_element);
            engine::GameObject* body = main.Get();
            if (level == 1) {
                if (body) body->GetTransform().SetLocalPosition(glm::vec3(0.0f, -5.0f, 0.0f));
                picture->GetTransform().SetLocalScale(glm::vec3(0.75f, 0.75f, 1.0f));
                if (bar) bar->SetActive(false);
            } else {
                if (bar) bar->SetActive(true);
                if (body) body->GetTransform().SetLocalPosition(glm::vec3(64.0f, 59.0f, 0.0f));
                picture->GetTransform().SetLocalScale(glm::vec3(1.4f, 1.4f, 1.0f));
                InitHp(level);
            }
        }
        picture->SetEnabled(order >= 0);
    }
    if (gadAnimator) gadAnimator->SetBool("isDead", false);
    if (gadflyAnimator) gadflyAnimator->SetBool("behit", false);
}

void QEraseGadflyView::InitHp(int hp) {
    for (std::size_t i = 0; i < hpBar.size(); ++i) {
        engine::SpriteRenderer* mark = hpBar[i].Get();
        engine::SpriteRenderer* source = static_cast<int>(i) < hp ? full.Get() : empty.Get();
        if (mark && source) mark->SetSprite(source->GetSprite());
    }
}

void QEraseGadflyView::PlayIdle() {
    if (gadAnimator) gadAnimator->SetBool("isDead", false);
    if (gadflyAnimator) gadflyAnimator->SetBool("behit", false);
    if (gadAnimator) gadAnimator->Play("Fly");
}

void QEraseGadflyView::PlayDeath() {
    if (bar) bar->SetActive(false);
    if (gadAnimator) gadAnimator->SetBool("isDead", true);
}

void QEraseGadflyView::PlayBeHit(int hpLeft) {
    const int generation = ++_hitGeneration;
    if (gadflyAnimator) gadflyAnimator->SetBool("behit", true);
    InitHp(hpLeft);
    engine::Ref<QEraseGadflyView> self(this);
    BehaviourExt::Delay(this, 0.5f, [self, generation] {
        QEraseGadflyView* view = self.Get();
        if (view && view->_hitGeneration == generation && view->gadflyAnimator)
            view->gadflyAnimator->SetBool("behit", false);
    });
}

void QEraseGadflyView::OnAppear() {
    if (gadAnimator) gadAnimator->SetEnabled(false);
}

void QEraseGadflyView::OnAppearFinished() {
    if (gadAnimator) gadAnimator->SetEnabled(true);
}

// --- colour wood ---

std::string QEraseColorWoodView::SpriteName(const QEraseElement& element) {
    auto* wood = dynamic_cast<const QEraseColorWoodElement*>(&element);
    if (!wood) return {};
    const auto color = static_cast<ElementColor>(wood->woodColor());
    return "WOOD" + std::to_string(element.level()) + "_" + Lower(base::EnumName(color)) +
           std::string(QEraseDefine::GetElementResourceSuffix(element.group()));
}

void QEraseColorWoodView::InitElement(const std::shared_ptr<QEraseElement>& element) {
    QEraseElementView::InitElement(element);
    engine::SpriteRenderer* picture = wood.Get();
    if (!picture || !_element || !dynamic_cast<QEraseColorWoodElement*>(_element.get())) return;
    picture->SetSprite(QEraseElementView::AtlasSprite(SpriteName(*_element)));
    picture->SetSortingOrder(ElementOrder(*_element) + _element->coordinate().y);
}

// --- safe box, bubble machine, shell, nest ---

void QEraseSafeBoxView::InitElement(const std::shared_ptr<QEraseElement>& element) {
    QEraseElementView::InitElement(element);
    auto* box = dynamic_cast<QEraseSafeBoxElement*>(_element.get());
    if (!box) return;
    if (!_ordered) {
        _ordered = true;
        RaiseOnce(Owner(), ElementOrder(*box), false);
    }
    ShowBox(*box);
}

void QEraseSafeBoxView::ShowBox(const QEraseSafeBoxElement& box) {
    for (std::size_t i = 0; i < sprites.size(); ++i)
        if (engine::GameObject* state = sprites[i].Get())
            state->SetActive(box.layerCount() == static_cast<int>(i) + 1);
}

void QEraseBubbleMachineView::InitElement(const std::shared_ptr<QEraseElement>& element) {
    _element = element;
    if (!_ordersCached) {
        _ordersCached = true;
        _originalOrders = TemplateOrders(Owner());
    }
    if (!_element) return;
    const int layerOrder = ElementOrder(*_element);
    for (const auto& [ref, order] : _originalOrders)
        if (engine::Renderer* renderer = ref.Get()) renderer->SetSortingOrder(order + layerOrder);
    ShowLevel(RowLevel(*_element));
}

void QEraseBubbleMachineView::ShowLevel(int level) {
    if (level < 1 || level > 3) return;
    if (level1) level1->SetActive(level == 1);
    if (level2) level2->SetActive(level == 2);
}

void QEraseShellView::InitElement(const std::shared_ptr<QEraseElement>& element) {
    _element = element;
    if (!_ordered && _element) {
        _ordered = true;
        RaiseOnce(Owner(), ElementOrder(*_element), true);
    }
    if (fx) fx->SetActive(false);
}

void QEraseShellView::PlayOpen() {
    if (animator) animator->Play("Shell_Open");
    if (fx) fx->SetActive(true);
}

void QEraseShellView::PlayClose() {
    if (animator) animator->Play("Shell_Close");
    if (fx) fx->SetActive(false);
}

glm::vec3 QEraseShellView::GetPearlPosition() const {
    return spriteRender ? spriteRender->GetTransform().Position() : glm::vec3(0.0f);
}

void QEraseNestView::InitElement(const std::shared_ptr<QEraseElement>& element) {
    _element = element;
    if (!inited && _element) {
        inited = true;
        RaiseOnce(Owner(), ElementOrder(*_element), true);
    }
    if (auto* box = dynamic_cast<QEraseAppleBoxElement*>(_element.get())) ActiveChild(box->appleCount());
}

void QEraseNestView::ActiveChild(int count) {
    for (std::size_t i = 0; i < eggs.size(); ++i)
        if (engine::SpriteRenderer* egg = eggs[i].Get())
            egg->Owner().SetActive(static_cast<int>(i) > 7 - count);
}

engine::SpriteRenderer* QEraseNestView::GetEgg(int count) const {
    const int index = 7 - count;
    return index >= 0 && index < static_cast<int>(eggs.size()) ? eggs[static_cast<std::size_t>(index)].Get()
                                                               : nullptr;
}

void QEraseNestView::ChangeNestLayerToEffect() {
    int order = -1;
    for (const auto& ref : nestSprites) {
        if (engine::SpriteRenderer* part = ref.Get()) {
            part->SetSortingLayerName("Effect");
            part->SetSortingOrder(order);
        }
        --order;
    }
}

// --- button ---

void QEraseButtonView::InitElement(const std::shared_ptr<QEraseElement>& element) {
    QEraseElementView::InitElement(element);
    if (!_element) return;
    const int order = ElementOrder(*_element);
    if (button) button->SetSortingOrder(order);
    for (engine::SpriteRenderer* connector : {left.Get(), top.Get(), right.Get(), bottom.Get()})
        if (connector) connector->SetSortingOrder(order - 1);
    UpdateButtonSprite(_element->GetCommonValue(QEraseElement::CommonIntKey::LEVEL));
}

void QEraseButtonView::UpdateButtonSprite(int level) {
    if (button) button->SetSprite(QEraseElementView::AtlasSprite("Butterfly" + std::to_string(level)));
}

void QEraseButtonView::ShowButtonConnect(const QEraseMapBase& map) {
    engine::SpriteRenderer* connectors[] = {left.Get(), top.Get(), right.Get(), bottom.Get()};
    for (engine::SpriteRenderer* connector : connectors)
        if (connector) connector->Owner().SetActive(false);
    auto* self = dynamic_cast<QEraseButtonElement*>(_element.get());
    if (!self) return;
    if (engine::TextRenderer* label = buttonIndexLabel.Get()) {
        const bool editor = QEraseCurrentPlay::CurrentIsEditor();
        label->Owner().SetActive(editor);
        if (editor) label->SetText(std::to_string(self->buttonIndex()));
    }
    const QCoordinate at = self->coordinate();
    const QCoordinate sides[] = {{at.x - 1, at.y}, {at.x, at.y + 1}, {at.x + 1, at.y}, {at.x, at.y - 1}};
    for (int i = 0; i < 4; ++i) {
        if (!connectors[i] || !map.IsInside(sides[i])) continue;
        const auto& neighbour = map.GetElement(sides[i], QElementLayer::OBJECT);
        auto* other = dynamic_cast<QEraseButtonElement*>(neighbour.get());
        if (other && other->group() == QElementGroup::BUTTON && other->buttonIndex() == self->buttonIndex() &&
            self->lastCo() == sides[i])
            connectors[i]->Owner().SetActive(true);
    }
}

// --- rainbow cake ---

void QEraseRainbowCakeView::Awake() {
    QEraseElementView::Awake();
    for (engine::SpriteRenderer* renderer : Owner().GetComponentsInChildren<engine::SpriteRenderer>(false))
        _sortingOrders.emplace_back(renderer, renderer->SortingOrder());
    engine::GameObject* parent = towelParent.Get();
    if (!parent) return;
    const auto& children = parent->Children();
    _childCount = static_cast<int>(children.size());
    if (_childCount == 0) return;
    _beginX = children.front()->GetTransform().LocalPosition().x;
    _step = _childCount > 1
                ? (children.back()->GetTransform().LocalPosition().x - _beginX) / (_childCount - 1)
                : 0.0f;
}

void QEraseRainbowCakeView::InitElement(const std::shared_ptr<QEraseElement>& element) {
    QEraseElementView::InitElement(element);
    if (!_element) return;
    const int layerOrder = ElementOrder(*_element);
    for (const auto& [ref, order] : _sortingOrders)
        if (engine::Renderer* renderer = ref.Get()) renderer->SetSortingOrder(layerOrder + order);
    UpdateColor(true);
}

void QEraseRainbowCakeView::UpdateColor(bool fixTowelPosition) {
    if (!_element || _element->param().empty()) return;
    int bits = _element->GetCommonValue(QEraseElement::CommonIntKey::COLOR);
    if (bits == 0) {
        const std::string& param = _element->param();
        std::from_chars(param.data(), param.data() + param.size(), bits);
    }
    for (std::size_t i = 0; i < colorSprites.size(); ++i)
        if (engine::SpriteRenderer* slice = colorSprites[i].Get()) slice->SetEnabled((bits & (2 << i)) != 0);
    if (fixTowelPosition) FixTowelPosition();
}

void QEraseRainbowCakeView::FixTowelPosition() {
    engine::GameObject* parent = towelParent.Get();
    if (!parent) return;
    int shown = 0;
    for (engine::GameObject* towel : parent->Children()) {
        auto* picture = towel->GetComponent<engine::SpriteRenderer>();
        if (!picture || !picture->Enabled()) continue;
        towel->GetTransform().SetLocalPosition(
            glm::vec3(_beginX + _step * static_cast<float>(shown), 0.0f, 0.0f));
        ++shown;
    }
}

void QEraseRainbowCakeView::PlayFx(int eraseColor) {
    const int index = eraseColor - 1;
    if (index < 0 || index >= static_cast<int>(effects.size())) return;
    if (engine::ParticleSystem* burst = effects[static_cast<std::size_t>(index)].Get()) {
        burst->SetSortingLayerName("Effect");  // over the pieces round the cake
        burst->Play(true);
    }
}

glm::vec3 QEraseRainbowCakeView::GetTowelPostion(int eraseColor) const {
    const int index = eraseColor - 1;
    if (index < 0 || index >= static_cast<int>(colorSprites.size())) return glm::vec3(0.0f);
    engine::SpriteRenderer* slice = colorSprites[static_cast<std::size_t>(index)].Get();
    return slice ? slice->GetTransform().Position() : glm::vec3(0.0f);
}

void QEraseRainbowCakeView::PlayAniamtion(const std::string& name) {
    if (engine::ClipAnimation* player = animation.Get()) player->Play(name);
}

}  // namespace QMatch3

POMVALE_COMPONENT(QMatch3::QEraseFlapView, "QMatch3.QEraseFlapView", QMatch3::QEraseElementView)
POMVALE_COMPONENT(QMatch3::QEraseFoamView, "QMatch3.QEraseFoamView", QMatch3::QEraseElementView)
POMVALE_COMPONENT(QMatch3::QEraseFruitView, "QMatch3.QEraseFruitView", QMatch3::QEraseElementView)
POMVALE_COMPONENT(QMatch3::QErasePondView, "QMatch3.QErasePondView", QMatch3::QEraseElementView)
POMVALE_COMPONENT(QMatch3::QEraseGadflyView, "QMatch3.QEraseGadflyView", QMatch3::QEraseElementView)
POMVALE_COMPONENT(QMatch3::QEraseColorWoodView, "QMatch3.QEraseColorWoodView", QMatch3::QEraseElementView)
POMVALE_COMPONENT(QMatch3::QEraseSafeBoxView, "QMatch3.QEraseSafeBoxView", QMatch3::QEraseElementView)
POMVALE_COMPONENT(QMatch3::QEraseBubbleMachineView, "QMatch3.QEraseBubbleMachineView",
                  QMatch3::QEraseElementView)
POMVALE_COMPONENT(QMatch3::QEraseShellView, "QMatch3.QEraseShellView", QMatch3::QEraseElementView)
POMVALE_COMPONENT(QMatch3::QEraseNestView, "QMatch3.QEraseNestView", QMatch3::QEraseElementView)
POMVALE_COMPONENT(QMatch3::QEraseButtonView, "QMatch3.QEraseButtonView", QMatch3::QEraseElementView)
POMVALE_COMPONENT(QMatch3::QEraseRainbowCakeView, "QMatch3.QEraseRainbowCakeView", QMatch3::QEraseElementView)
