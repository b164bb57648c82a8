/*
 * Fits element views to the kinds of element they show, from normal pieces and chains to bears,
 * colour slots, puddings, gems and cakes. Each InitElement runs its base's first and then reads
 * _element to choose sprites, visible parts and sorting orders from its name, level, colour or
 * mask. Views are pooled and initialised again for other elements, so template orders that serve
 * as offsets are cached once and added afresh each time. The colour slot views share one base that
 * keeps the mask, while each of them supplies the drawing and the clearing order.
 */
#include "game/match3/view/QEraseElementVariants.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/render/particles/ParticleSystem.h"
#include "engine/render/text/TextRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/config/QTableManager.h"
#include "game/match3/model/QEraseBearElement.h"
#include "game/match3/model/QEraseColorSlotsElement.h"
#include "game/match3/model/QEraseDefine.h"
#include "game/match3/model/QEraseElement.h"
#include "game/match3/model/QEraseNormalElement.h"
#include "game/match3/model/QErasePuddingElement.h"
#include "game/match3/view/BoardViewLookups.h"

namespace QMatch3 {

namespace {

constexpr const char* kElementLayer = "Element";

}  // namespace

// --- normal piece ---

void QEraseNormalView::InitElement(const std::shared_ptr<QEraseElement>& element) {
    // The base runs first because InitView, at the end, reads the bound element. The icon's order
    // has to be set before the decoration's, which is computed from it.
    QEraseElementView::InitElement(element);
    engine::SpriteRenderer* iconRenderer = icon.Get();
    if (iconRenderer) {
        // The template's own picture, so that a pooled view shows it again after a variant's.
        if (!_templateSprite) _templateSprite = iconRenderer->GetSprite();
        iconRenderer->SetSortingLayerName(kElementLayer);
        iconRenderer->SetSortingOrder(QEraseDefine::ElementLayerToOrder(QElementLayer::OBJECT, false));
    }
    if (engine::GameObject* decoration = moveRoot.Get()) {
        // Hidden for every element at first; InitView shows it again for the Move variant only.
        decoration->SetActive(false);
        // The orders are gathered once, while they are still the template's own. Reading them
        // again on a reused view would take orders already raised by the base and lift them
        // further with each use.
        if (!_decorationGathered) {
            _decorationGathered = true;
            for (engine::Renderer* renderer : decoration->GetComponentsInChildren<engine::Renderer>(true)) {
                // Only the first text found is kept as the canvas; further texts are passed over
                // and keep their order.
                if (dynamic_cast<engine::TextRenderer*>(renderer)) {
                    if (!_canvas) {
                        _canvas = renderer;
                        _initCanvasOrder = renderer->SortingOrder();
                    }
                    continue;
                }
                if (dynamic_cast<engine::SpriteRenderer*>(renderer) ||
                    dynamic_cast<engine::ParticleSystem*>(renderer))
                    _decoration.emplace_back(renderer, renderer->SortingOrder());
            }
        }
        // Template orders become offsets above the icon: with the icon at 100, the base is 102 and
        // a part with template order 3 lands at 105, on each initialisation alike.
        const int base = (iconRenderer ? iconRenderer->SortingOrder() : 0) + 2;
        for (const auto& [ref, order] : _decoration) {
            if (engine::Renderer* renderer = ref.Get()) {
                renderer->SetSortingLayerName(kElementLayer);
                renderer->SetSortingOrder(order + base);
            }
        }
        if (engine::Renderer* canvas = _canvas.Get()) {
            canvas->SetSortingLayerName(kElementLayer);
            canvas->SetSortingOrder(_initCanvasOrder + base);
        }
    }
    InitView();
}

// Chooses the picture by the model's variant. A model that is not a normal element, or a missing
// icon, leaves the view as it is. The cases other than Move rely on InitElement having hidden the
// decoration.
void QEraseNormalView::InitView() {
    auto* normal = dynamic_cast<QEraseNormalElement*>(_element.get());
    engine::SpriteRenderer* iconRenderer = icon.Get();
    if (!normal || !iconRenderer) return;
    switch (normal->variant()) {
        case QEraseNormalElement::NormalElementVariant::Move:
            iconRenderer->SetSprite(BoardViewLookups::ElementResource(QElementName::NORMAL_D));
            if (engine::GameObject* decoration = moveRoot.Get()) decoration->SetActive(true);
            break;
        case QEraseNormalElement::NormalElementVariant::Fish:
            iconRenderer->SetSprite(AtlasSprite("Purple_Fish"));
            break;
        case QEraseNormalElement::NormalElementVariant::Snow:
            iconRenderer->SetSprite(AtlasSprite("Blue_Snow"));
            break;
        case QEraseNormalElement::NormalElementVariant::None:
        default:
            iconRenderer->SetSprite(_templateSprite);
            break;
    }
}

// The texts below the view are handled here in addition to what the base does. They all get the
// same order, not one relative to their former order; with ignoreOrder only their layer changes.
void QEraseNormalView::ChangeRenderOrder(std::string_view sortingLayerName, int order, bool ignoreOrder) {
    QEraseElementView::ChangeRenderOrder(sortingLayerName, order, ignoreOrder);
    for (engine::TextRenderer* text : Owner().GetComponentsInChildren<engine::TextRenderer>(false)) {
        text->SetSortingLayerName(sortingLayerName);
        if (!ignoreOrder) text->SetSortingOrder(order);
    }
}

// Raises the sprites under the root and the cached text, and gives the caller a callback that puts
// the old orders back. The orders are restored as absolute values, so changes made in between are
// lost. Overlapping lifts must be undone last first: 12 raised by 100 twice goes to 112 and 212,
// and the second callback returns it to 112, the first to 12.
void QEraseNormalView::AddSortOrderTemp(int addOrder, std::function<void()>& resetCallback) {
    std::vector<std::pair<engine::Ref<engine::Renderer>, int>> old;
    auto lift = [&](engine::Renderer* renderer) {
        old.emplace_back(renderer, renderer->SortingOrder());
        renderer->SetSortingOrder(renderer->SortingOrder() + addOrder);
    };
    if (engine::Transform* top = root())
        for (engine::SpriteRenderer* renderer :
             top->Owner().GetComponentsInChildren<engine::SpriteRenderer>(false))
            lift(renderer);
    if (engine::Renderer* canvas = _canvas.Get()) lift(canvas);
    // The callback owns its list and holds Refs, so it can outlive this call and skips renderers
    // destroyed before it runs.
    resetCallback = [old = std::move(old)] {
        for (const auto& [ref, order] : old)
            if (engine::Renderer* renderer = ref.Get()) renderer->SetSortingOrder(order);
    };
}

// --- one-sprite elements ---

void QErasePlainElementView::Awake() {
    QEraseElementView::Awake();
    if (icon) icon->SetSortingLayerName(kElementLayer);
}

void QErasePlainElementView::InitElement(const std::shared_ptr<QEraseElement>& element) {
    QEraseElementView::InitElement(element);
    if (_element) SetElementImg(*_element, icon.Get());
}

// The sorting layer is the same for whichever element is shown, so it is set once on waking and
// not in InitElement.
void QEraseSubscriptElementView::Awake() {
    QEraseElementView::Awake();
    if (icon) icon->SetSortingLayerName(kElementLayer);
    if (subscriptIcon) subscriptIcon->SetSortingLayerName(kElementLayer);
}

void QEraseSubscriptElementView::InitElement(const std::shared_ptr<QEraseElement>& element) {
    QEraseElementView::InitElement(element);
    if (!_element) return;
    SetElementImg(*_element, icon.Get());
    if (engine::SpriteRenderer* badge = subscriptIcon.Get()) {
        // HideSubscript may have switched the badge off for a former element, so it is switched on
        // again before it gets its picture.
        badge->SetEnabled(true);
        SetSubscriptImg(*_element, badge);
        badge->GetTransform().SetLocalScale(glm::vec3(kSubscriptScale, kSubscriptScale, 1.0f));
    }
}

// Disables only the renderer; the badge stays hidden until the next InitElement.
void QEraseSubscriptElementView::HideSubscript() {
    if (subscriptIcon) subscriptIcon->SetEnabled(false);
}

void QEraseLockChainView::InitElement(const std::shared_ptr<QEraseElement>& element) {
    QEraseElementView::InitElement(element);
    engine::SpriteRenderer* renderer = icon.Get();
    if (!renderer || !_element) return;
    // A LOCK_CHAIN1 whose param is "1" has a picture of its own; any other chain takes the one
    // found by its name.
    std::shared_ptr<const engine::Sprite> sprite =
        _element->name() == QElementName::LOCK_CHAIN1 && _element->param() == "1"
            ? AtlasSprite("LOCK_CHAIN0")
            : BoardViewLookups::ElementResource(_element->name());
    const int order = ElementOrder(*_element);
    if (order >= 0 && sprite) {
        renderer->SetSortingOrder(order);
        renderer->SetSprite(sprite);
    }
    // Set in both directions on each initialisation: a negative order or a missing sprite hides
    // the chain, and a reused view that was hidden shows again once both are valid.
    renderer->SetEnabled(order >= 0 && sprite);
}

void QEraseHasGroundElementView::Awake() {
    // Its own wake step: no anchor, content, root or push body.
    QEraseBaseView::Awake();
    if (elementImg) elementImg->SetSortingLayerName(kElementLayer);
    if (groundImg) groundImg->SetSortingLayerName(kElementLayer);
}

void QEraseHasGroundElementView::InitElement(const std::shared_ptr<QEraseElement>& element) {
    QEraseElementView::InitElement(element);
    if (!_element) return;
    SetElementImg(*_element, elementImg.Get());
    // The ground takes its order from the layer in the element's table row, with the flag for
    // ground set. Without a row it keeps the order it has.
    if (engine::SpriteRenderer* ground = groundImg.Get())
        if (auto row = QTableManager::Instance().GetM3ElementByID(_element->name()))
            ground->SetSortingOrder(QEraseDefine::ElementLayerToOrder(row->Layer(), true));
}

// --- bear ---

void QEraseBearView::InitElement(const std::shared_ptr<QEraseElement>& element) {
    QEraseElementView::InitElement(element);
    if (main && _element) main->SetSortingOrder(ElementOrder(*_element));
    if (auto* bear = dynamic_cast<QEraseBearElement*>(_element.get())) SetBearSize(bear->bearParam());
}

// Turns the bear's param into its size in cells and its direction, then scales, shifts and turns
// the one picture to match. Each cell beyond the first moves the picture by 64 along that axis.
// Param 3 is 2 by 4 cells of size 2: scale 0.5, position (64, 192), no turn. Param 4 is the same
// bear lying down: position (192, 64), turned by 90 degrees.
void QEraseBearView::SetBearSize(int param) {
    struct Form {
        int w, h, size;
        bool horizontal;
    };
    static constexpr Form kForms[] = {{1, 2, 1, false}, {2, 1, 1, true}, {2, 4, 2, false}, {4, 2, 2, true},
                                      {3, 6, 3, false}, {6, 3, 3, true}, {4, 8, 4, false}, {8, 4, 4, true}};
    // Params 1 to 7 pick their own row; 8 and any value out of range fall to the last one, so the
    // index stays inside the table.
    const Form& form = param >= 1 && param <= 7 ? kForms[param - 1] : kForms[7];
    _size = static_cast<float>(form.size);
    if (form.horizontal) _isHorizon = true;
    engine::SpriteRenderer* picture = main.Get();
    if (!picture) return;
    engine::Transform& transform = picture->GetTransform();
    const float scale = 0.25f * _size;
    transform.SetLocalScale(glm::vec3(scale, scale, 1.0f));
    transform.SetLocalPosition(glm::vec3((form.w - 1) * 64.0f, (form.h - 1) * 64.0f, 0.0f));
    transform.SetLocalRotation(form.horizontal ? 90.0f : 0.0f);
}

// Gives the place of the picture, which SetBearSize shifts away from the view's own origin;
// without a picture it is zero.
glm::vec3 QEraseBearView::GetPosition() const {
    return main ? main->GetTransform().Position() : glm::vec3(0.0f);
}

// --- colour slots ---

void QEraseColorSlotsView::InitElement(const std::shared_ptr<QEraseElement>& element) {
    QEraseElementView::InitElement(element);
    // Cached before UpdateColor first runs, while the orders are still the template's. Later calls
    // add the element's order to these values and not to the current ones, so the sum does not
    // grow on reuse.
    if (!_ordersCached) {
        _ordersCached = true;
        for (engine::SpriteRenderer* renderer :
             Owner().GetComponentsInChildren<engine::SpriteRenderer>(false)) {
            renderer->SetSortingLayerName(kElementLayer);
            _sortingOrders.emplace_back(renderer, renderer->SortingOrder());
        }
    }
    const int layerOrder = _element ? ElementOrder(*_element) : 0;
    for (const auto& [ref, order] : _sortingOrders)
        if (engine::Renderer* renderer = ref.Get()) renderer->SetSortingOrder(order + layerOrder);
    auto* slots = dynamic_cast<QEraseColorSlotsElement*>(_element.get());
    // The view works on its own copy of the mask, one digit per slot with '0' for an empty one.
    // EraseColor changes only this copy, and a later change in the model shows after the next
    // InitElement.
    _colorMaskOnView = slots ? slots->colorMask() : std::string();
    UpdateColor();
}

// A mask of zeros such as "0000" is empty, and so is a mask with no digits; "0020" is not.
bool QEraseColorSlotsView::IsEmpty() const {
    return _colorMaskOnView.find_first_not_of('0') == std::string::npos;
}

// Empties one slot and returns its index, or -1 when nothing fits. A colour other than 0 takes the
// first slot with that digit: in "1213", colour 1 clears slot 0 and, when asked again, slot 2.
// Colour 0 takes the first full slot in the clearing order: in a colour box with "01203000" that
// is slot 2, because slot 0 is empty and 2 comes next.
int QEraseColorSlotsView::EraseColor(int color) {
    std::string mask = _colorMaskOnView;
    int cleared = -1;
    if (color != 0) {
        const std::string digit = std::to_string(color);
        // A slot holds a single digit, so a colour written with more than one character, such as
        // 10, matches nothing.
        const std::size_t at = digit.size() == 1 ? mask.find(digit[0]) : std::string::npos;
        if (at != std::string::npos) cleared = static_cast<int>(at);
    } else {
        for (int slot : ClearOrder()) {
            // The clearing order may name more slots than the mask has, so the length is checked
            // before the digit is read.
            if (slot < static_cast<int>(mask.size()) && mask[static_cast<std::size_t>(slot)] != '0') {
                cleared = slot;
                break;
            }
        }
    }
    if (cleared < 0) return -1;
    mask[static_cast<std::size_t>(cleared)] = '0';
    _colorMaskOnView = mask;
    UpdateColor();
    return cleared;
}

std::shared_ptr<const engine::Sprite> QEraseColorSlotsView::ColorSprite(char digit) const {
    // Digit '1' is the first sprite and '3' the third; '0' gives -1 and so no sprite. The callers
    // then leave the slot's present picture in place.
    const int index = digit - '1';
    if (index < 0 || index >= static_cast<int>(sprites.size())) return nullptr;
    return engine::SpriteLookup::Find(sprites[static_cast<std::size_t>(index)].name);
}

void QEraseColorBoxView::InitElement(const std::shared_ptr<QEraseElement>& element) {
    QEraseColorSlotsView::InitElement(element);
    if (num && _element) num->SetSortingOrder(ElementOrder(*_element) + 1);
}

// Shows the full slots and writes their number, counting only slots that have a renderer:
// "10230000" with all its rockets present reads 3. The base calls this from InitElement and after
// each erased slot, so the number follows the mask.
void QEraseColorBoxView::UpdateColor() {
    int full = 0;
    for (std::size_t i = 0; i < _colorMaskOnView.size() && i < rockets.size(); ++i) {
        engine::SpriteRenderer* slot = rockets[i].Get();
        if (!slot) continue;
        const char digit = _colorMaskOnView[i];
        slot->SetEnabled(digit != '0');
        if (digit == '0') continue;
        ++full;
        if (auto sprite = ColorSprite(digit)) slot->SetSprite(sprite);
    }
    if (num) num->SetText(std::to_string(full));
}

// The even slots empty first, then the odd ones.
const std::vector<int>& QEraseColorBoxView::ClearOrder() const {
    static const std::vector<int> order{0, 2, 4, 6, 1, 3, 5, 7};
    return order;
}

void QEraseColorBottleView::UpdateColor() {
    for (std::size_t i = 0; i < _colorMaskOnView.size() && i < bottles.size(); ++i) {
        engine::SpriteRenderer* slot = bottles[i].Get();
        if (!slot) continue;
        const char digit = _colorMaskOnView[i];
        // The slot's whole object is switched here, where the colour box only disables the
        // renderer, so anything attached below a bottle disappears with it.
        slot->Owner().SetActive(digit != '0');
        if (digit == '0') continue;
        if (auto sprite = ColorSprite(digit)) slot->SetSprite(sprite);
    }
}

const std::vector<int>& QEraseColorBottleView::ClearOrder() const {
    static const std::vector<int> order{0, 1, 2, 3, 4};
    return order;
}

// --- pudding ---

void QErasePuddingView::InitElement(const std::shared_ptr<QEraseElement>& element) {
    QEraseElementView::InitElement(element);
    if (!dynamic_cast<QErasePuddingElement*>(_element.get())) return;
    const int layerOrder = ElementOrder(*_element);
    const int level = _element->GetCommonValue(QEraseElement::CommonIntKey::LEVEL);
    // All level sprites share one order, and the shadow lies below them by the level: with a layer
    // order of 100 and level 3, the sprites are at 108 and the shadow at 105.
    for (const auto& sprite : sprites)
        if (sprite) sprite->SetSortingOrder(layerOrder + level + 5);
    if (shadow) shadow->SetSortingOrder(layerOrder + 5);
    ShowPudding();
}

// Hides all level sprites and then shows the one for the current level, so it can be called again
// after the level changes. Level 1 is the first sprite; level 0 or one beyond the list shows none.
// The shadow appears only at level 1 and only while the pudding has its fruit.
void QErasePuddingView::ShowPudding() {
    auto* pudding = dynamic_cast<QErasePuddingElement*>(_element.get());
    if (!pudding) return;
    for (const auto& sprite : sprites)
        if (sprite) sprite->Owner().SetActive(false);
    const int level = pudding->GetCommonValue(QEraseElement::CommonIntKey::LEVEL);
    if (level > 0 && level <= static_cast<int>(sprites.size()))
        if (engine::SpriteRenderer* shown = sprites[static_cast<std::size_t>(level - 1)].Get())
            shown->Owner().SetActive(true);
    if (shadow) shadow->Owner().SetActive(level == 1 && pudding->hasFruit());
}

// --- gems and cakes ---

std::string QEraseGemOrGemMineView::SpriteName(const QEraseElement& element) {
    // Indexed by colour. Colours 0 and 3, like those outside 0 to 6, add no suffix and give the
    // plain gem.
    static constexpr const char* kSuffix[] = {"", "_blue", "_yellow", "", "_green", "_red", "_purple"};
    const int color = element.color();
    std::string name = std::string("ColorGem") + (color >= 0 && color <= 6 ? kSuffix[color] : "");
    // A gem mine also carries its level less one: colour 4 at level 3 becomes "ColorGem_green2".
    if (element.group() == QElementGroup::GEM_MINE)
        name += std::to_string(element.GetCommonValue(QEraseElement::CommonIntKey::LEVEL) - 1);
    return name;
}

void QEraseGemOrGemMineView::InitElement(const std::shared_ptr<QEraseElement>& element) {
    QEraseElementView::InitElement(element);
    engine::SpriteRenderer* picture = main.Get();
    if (!picture || !_element) return;
    const int order = ElementOrder(*_element);
    // A negative order leaves the picture at its present order; unlike a lock chain, the gem is
    // still shown.
    if (order >= 0) picture->SetSortingOrder(order);
    picture->SetSprite(AtlasSprite(SpriteName(*_element)));
}

void QEraseCakeView::InitElement(const std::shared_ptr<QEraseElement>& element) {
    QEraseElementView::InitElement(element);
    if (!_element) return;
    if (cake) cake->SetSortingOrder(ElementOrder(*_element));
    ShowCake(_element->GetCommonValue(QEraseElement::CommonIntKey::LEVEL));
}

// The level is passed in and not read from the element, so a caller can show a level other than
// the model's. The element is still needed, because its group decides the end of the sprite name.
void QEraseCakeView::ShowCake(int level) {
    if (!cake || !_element) return;
    cake->SetSprite(AtlasSprite("Cake" + std::to_string(level) +
                                std::string(QEraseDefine::GetElementResourceSuffix(_element->group()))));
}

}  // namespace QMatch3

// The colour box and colour bottle name the element view as their base here, although their code
// builds on the shared colour slots class.
POMVALE_COMPONENT(QMatch3::QEraseNormalView, "QMatch3.QEraseNormalView", QMatch3::QEraseElementView)
POMVALE_COMPONENT(QMatch3::QErasePlainElementView, "QMatch3.QErasePlainElementView",
                  QMatch3::QEraseElementView)
POMVALE_COMPONENT(QMatch3::QEraseSubscriptElementView, "QMatch3.QEraseSubscriptElementView",
                  QMatch3::QEraseElementView)
POMVALE_COMPONENT(QMatch3::QEraseLockChainView, "QMatch3.QEraseLockChainView", QMatch3::QEraseElementView)
POMVALE_COMPONENT(QMatch3::QEraseHasGroundElementView, "QMatch3.QEraseHasGroundElementView",
                  QMatch3::QEraseElementView)
POMVALE_COMPONENT(QMatch3::QEraseBearView, "QMatch3.QEraseBearView", QMatch3::QEraseElementView)
POMVALE_COMPONENT(QMatch3::QEraseColorBoxView, "QMatch3.QEraseColorBoxView", QMatch3::QEraseElementView)
POMVALE_COMPONENT(QMatch3::QEraseColorBottleView, "QMatch3.QEraseColorBottleView", QMatch3::QEraseElementView)
POMVALE_COMPONENT(QMatch3::QEraseGemOrGemMineView, "QMatch3.QEraseGemOrGemMineView",
                  QMatch3::QEraseElementView)
POMVALE_COMPONENT(QMatch3::QEraseCakeView, "QMatch3.QEraseCakeView", QMatch3::QEraseElementView)
POMVALE_COMPONENT(QMatch3::QErasePuddingView, "QMatch3.QErasePuddingView", QMatch3::QEraseElementView)
