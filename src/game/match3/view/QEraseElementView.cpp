/*
 * Binds a pooled scene object to one board element and gives it cell placement, draw order, fades,
 * bounces, clips and a hint glow, until Release hands it back. Awake looks up the template's nodes
 * once, and the rest works through those references, tolerating nodes a template lacks.
 * InitElement comes before SetGroundLayer, which needs the element's cell to join the layer.
 * Tweens started here are targeted at the view's object, which lets Reset stop them in one call.
 * Sprites and layers come from the config table and board lookups, and the renderer is switched
 * off when either is missing.
 */
#include "game/match3/view/QEraseElementView.h"

#include <algorithm>
#include <cctype>

#include "base/EnumNames.h"
#include "base/Log.h"
#include "engine/anim/ClipAnimation.h"
#include "engine/anim/Easing.h"
#include "engine/anim/Sequence.h"
#include "engine/anim/TweenManager.h"
#include "engine/anim/Tweens.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "game/config/QTableManager.h"
#include "game/core/timers/BehaviourExt.h"
#include "game/match3/model/QEraseDefine.h"
#include "game/match3/model/QEraseElement.h"
#include "game/match3/view/BoardViewLookups.h"
#include "game/match3/view/QEraseElementPool.h"
#include "game/match3/view/QEraseElementRigidBody.h"
#include "game/match3/view/QEraseSpliceElementLayer.h"
#include "game/match3/view/QEraseViewSpace.h"
#include "game/ui/dialogs/QDialogAssets.h"
#include "game/ui/resources/QNewResourceManager.h"

namespace QMatch3 {

// The paths are fixed names in the template. A node that isn't found leaves its reference empty,
// so anchor(), content() and root() answer null and callers have to check.
void QEraseElementView::Awake() {
    QEraseBaseView::Awake();
    _body = Owner().GetComponent<QEraseElementRigidBody>();
    _anchor = Owner().Find("anchor");
    _content = Owner().Find("anchor/content");
    _root = Owner().Find("anchor/content/root");
}

QEraseSpliceElementLayer* QEraseElementView::elementViewLayer() const { return _elementGroundLayer.Get(); }
QEraseElementRigidBody* QEraseElementView::body() const { return _body.Get(); }
engine::Transform* QEraseElementView::anchor() const { return _anchor ? &_anchor->GetTransform() : nullptr; }
engine::Transform* QEraseElementView::content() const {
    return _content ? &_content->GetTransform() : nullptr;
}
engine::Transform* QEraseElementView::root() const { return _root ? &_root->GetTransform() : nullptr; }

// Clears what a previous use may have left: both motion flags and a faded alpha. It neither places
// the view nor joins the ground layer; the caller does both.
void QEraseElementView::InitElement(const std::shared_ptr<QEraseElement>& element) {
    _element = element;
    _isPlaySwapAnimation = false;
    _isPlayBounceAnimation = false;
    SetAlpha(1.0f);
}

// With an element bound, its cell joins the layer at once. Without one the layer is only stored,
// and a later InitElement of this class does not add the cell.
void QEraseElementView::SetGroundLayer(QEraseSpliceElementLayer* layer) {
    _elementGroundLayer = layer;
    if (_element) ShowInGroundLayer(_element->coordinate(), true);
}

void QEraseElementView::ShowInGroundLayer(QCoordinate coordinate, bool show) {
    if (QEraseSpliceElementLayer* layer = _elementGroundLayer.Get())
        layer->UpdateCoordinate(coordinate, show);
}

glm::vec2 QEraseElementView::CoordinateToPostion(QCoordinate coordinate) {
    return CellCenter(static_cast<float>(coordinate.x), static_cast<float>(coordinate.y));
}

void QEraseElementView::SetPosition(QCoordinate coordinate) {
    GetTransform().SetLocalPosition(glm::vec3(CoordinateToPostion(coordinate), 0.0f));
}

void QEraseElementView::SetPosition(glm::vec2 local) {
    GetTransform().SetLocalPosition(glm::vec3(local, 0.0f));
}

void QEraseElementView::SetVisible(bool visible) { Owner().SetActive(visible); }

glm::vec3 QEraseElementView::GetPosition() const {
    return _root ? _root->GetTransform().Position() : glm::vec3(0.0f);
}

engine::TweenPtr QEraseElementView::DoAlpha(float from, float to, float duration) {
    auto tween = engine::Tweens::Value(0.0f, 1.0f, duration, [this, from, to](float t) {
        SetAlpha(from + (to - from) * t);
    });
    // Reset kills by this target; without it a running fade would go on writing alpha after the
    // view was reset.
    tween->SetTarget(Owner());
    return tween;
}

void QEraseElementView::DoBounce(glm::vec2 target, glm::vec2 side, float) {
    // Two sequences would otherwise write the same position, and the older one's callback would
    // clear the flag during the new bounce.
    EndBounce();
    _isPlayBounceAnimation = true;
    side *= kBounceDistance;
    engine::Transform& transform = GetTransform();
    transform.SetLocalPosition(glm::vec3(target + side * 0.5f, 0.0f));
    _bounceSequence = engine::Tweens::Sequence();
    _bounceSequence->Append(engine::Tweens::LocalMove(transform, target + side, kBounceOut)->SetEase(engine::Ease::OutCubic).shared_from_this());
    _bounceSequence->Append(engine::Tweens::LocalMove(transform, target, kBounceBack)->SetEase(engine::Ease::OutCubic).shared_from_this());
    _bounceSequence->AppendInterval(kBounceRest);
    _bounceSequence->AppendCallback([this] {
        // Reads the cell again instead of using target, since the element may have changed cell,
        // or been released, during the bounce.
        if (_element) SetPosition(_element->coordinate());
        _isPlayBounceAnimation = false;
    });
    _bounceSequence->SetTarget(Owner());
}

// Clears the flag by hand because a killed sequence may never reach the callback that does it. It
// sets no position itself; a caller that needs the view on its cell must place it.
void QEraseElementView::EndBounce() {
    _isPlayBounceAnimation = false;
    if (_bounceSequence) {
        if (!_bounceSequence->IsComplete()) _bounceSequence->Kill(false);
        _bounceSequence.reset();
    }
}

namespace {

void Normalise(engine::GameObject* object) {
    if (!object) return;
    engine::Transform& transform = object->GetTransform();
    transform.SetLocalPosition(glm::vec3(0.0f));
    transform.SetLocalScale(glm::vec3(1.0f));
    transform.SetLocalRotation(0.0f);
}

std::string Lower(std::string_view text) {
    std::string out(text);
    // The unsigned char matters: std::tolower is undefined for negative values other than EOF,
    // which a plain char can hold.
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char ch) { return std::tolower(ch); });
    return out;
}

}  // namespace

// Puts the inner nodes back to their neutral pose but leaves the view's own transform alone, apart
// from stopping its tweens. The element stays bound, which PlayAnimation relies on when it calls
// this between two clips.
void QEraseElementView::Reset() {
    Normalise(_anchor.Get());
    Normalise(_content.Get());
    if (_root) {
        // Effects tween the root directly, so it is a target of its own; killing only the owner's
        // tweens would let them move the root again after it was normalised.
        engine::TweenManager::Instance().KillByTarget(*_root);
        Normalise(_root.Get());
    }
    if (QEraseElementRigidBody* body = _body.Get()) body->Reset();
    EndBounce();
    engine::TweenManager::Instance().KillByTarget(Owner());
    SetAlpha(1.0f);
    _isPlaySwapAnimation = false;
}

// The list is gathered once, so renderers added or activated later are not followed, and destroyed
// ones are skipped. With ignoreOrder only the sorting layer changes and each renderer keeps its
// own order.
void QEraseElementView::ChangeRenderOrder(std::string_view sortingLayerName, int order, bool ignoreOrder) {
    if (!_renderArrayFilled) {
        _renderArrayFilled = true;
        for (engine::Renderer* renderer : Owner().GetComponentsInChildren<engine::Renderer>(false))
            _renderArray.emplace_back(renderer);
    }
    for (const auto& ref : _renderArray) {
        engine::Renderer* renderer = ref.Get();
        if (!renderer) continue;
        renderer->SetSortingLayerName(sortingLayerName);
        if (!ignoreOrder) renderer->SetSortingOrder(order);
    }
}

void QEraseElementView::AddSortOrderTemp(int addOrder, std::function<void()>& resetCallback) {
    std::vector<std::pair<engine::Ref<engine::Renderer>, int>> old;
    if (_root) {
        for (engine::Renderer* renderer : _root->GetComponentsInChildren<engine::Renderer>(true)) {
            old.emplace_back(renderer, renderer->SortingOrder());
            renderer->SetSortingOrder(renderer->SortingOrder() + addOrder);
        }
    }
    // The undo writes back saved orders rather than subtracting. Nested lifts must therefore be
    // undone last first: 150 lifted by 100 and then by 50 is 300; undoing the second gives 250,
    // then the first 150.
    resetCallback = [old = std::move(old)] {
        for (const auto& [ref, order] : old)
            if (engine::Renderer* renderer = ref.Get()) renderer->SetSortingOrder(order);
    };
}

void QEraseElementView::SetToSpecialElement() {
    for (engine::SpriteRenderer* renderer : Owner().GetComponentsInChildren<engine::SpriteRenderer>(false)) {
        renderer->SetSortingLayerName("GameUI");
        renderer->SetColor(engine::Color{1.0f, 1.0f, 1.0f, 0.8f});
    }
}

float QEraseElementView::GetSpeedCoefficient(float) const { return 1.2f; }

std::shared_ptr<const engine::Sprite> QEraseElementView::AtlasSprite(std::string_view name) {
    return BoardViewLookups::ElementSprite(name);
}

std::shared_ptr<const engine::Sprite> QEraseElementView::ElementSprite(QElementName name) {
    return BoardViewLookups::ElementResource(name);
}

std::shared_ptr<const engine::Sprite> QEraseElementView::TargetSprite(QLvTarget target) {
    return BoardViewLookups::TargetResource(target);
}

// By the families' formula 500 - 50 x layer, a row on layer 7 gives 150. Callers must expect -1
// for an element without a row.
int QEraseElementView::ElementOrder(const QEraseElement& element) {
    auto row = QTableManager::Instance().GetM3ElementByID(element.name());
    return row ? QEraseDefine::ElementLayerToOrder(row->Layer(), false) : -1;
}

engine::Transform* QEraseElementView::GetOutLineParent() const { return root(); }

engine::SpriteRenderer* QEraseElementView::ShowOutLine() {
    // Repeated calls are cheap and leave the showing glow as it is, including an order set by
    // FixOutLineOrder.
    if (_outLineRender) return _outLineRender.Get();
    engine::Transform* parent = GetOutLineParent();
    if (!parent) parent = root();
    engine::GameObject* glow = nullptr;
    if (QEraseElementPool* pool = QEraseElementPool::Instance())
        glow = pool->GetFx("outLine", parent ? &parent->Owner() : nullptr);
    if (!glow) glow = _outLine.Get();
    if (!glow || !_element) return nullptr;
    // Stored before the renderer is looked up, so HideOutLine can still return a glow that turns
    // out to have no sprite renderer.
    _outLine = glow;
    Normalise(glow);
    engine::SpriteRenderer* renderer = glow->GetComponentInChildren<engine::SpriteRenderer>(true);
    if (!renderer) return nullptr;
    // The glow follows the element's normal counterpart: for the name NORMAL_A it loads the sprite
    // NORMAL_A and the material glow_normal_a. An asset that fails to load leaves the renderer's
    // present one in place.
    const std::string name(base::EnumName(QEraseDefine::GetNormalElementName(_element->name())));
    QNewResourceManager* resources = QNewResourceManager::Instance();
    if (resources) {
        if (auto sprite = resources->LoadFromAssetBundle<engine::Sprite>(kBundle, name)) renderer->SetSprite(sprite);
        if (auto material = resources->LoadFromAssetBundle<engine::Material>(kBundle, "glow_" + Lower(name)))
            renderer->SetSharedMaterial(std::const_pointer_cast<engine::Material>(material));
    }
    renderer->SetSortingLayerName("Element");
    // One below the element, so the glow shows only around its edge: a piece at 150 gets its glow
    // at 149.
    renderer->SetSortingOrder(ElementOrder(*_element) - 1);
    renderer->SetColor(engine::Color{1.0f, 1.0f, 1.0f, 1.0f});
    _outLineRender = renderer;
    return renderer;
}

void QEraseElementView::HideOutLine() {
    if (engine::GameObject* glow = _outLine.Get()) {
        // A tween left running would go on changing the glow after the pool had lent it to another
        // view.
        engine::TweenManager::Instance().KillByTarget(*glow);
        if (QEraseElementPool* pool = QEraseElementPool::Instance()) pool->PutFx("outLine", glow);
    }
    _outLine = nullptr;
    _outLineRender = nullptr;
}

void QEraseElementView::FixOutLineOrder(int order) {
    engine::SpriteRenderer* renderer = _outLineRender.Get();
    if (!renderer) return;
    // The minus one belongs to the fallback only: 300 gives 300, while 0 on an element at 150
    // gives 149, and without an element -1.
    renderer->SetSortingOrder(order > 0 ? order : (_element ? ElementOrder(*_element) : 0) - 1);
}

float QEraseElementView::PlayAnimation(const std::string& animationName, int priority,
                                       std::function<void()> callback) {
    auto* player = Owner().GetComponent<engine::ClipAnimation>();
    if (!player) player = &Owner().AddComponent<engine::ClipAnimation>();
    const bool playing = player->IsPlaying();
    // Equal priority replaces the running clip: with 2 playing, 1 is refused and 2 or 3 takes
    // over. The stored priority counts only while something plays, so it need not be cleared when
    // a clip ends.
    if (playing && _playingAnimPriority > priority) {
        base::Log::Warning("Play element anim occurred higher priority anim playing!");
        if (callback) callback();
        return 0.0f;
    }
    std::shared_ptr<const engine::AnimationClip> clip = player->GetClip(animationName);
    if (!clip) clip = QDialogAssets::LoadClip(kBundle, animationName);
    if (!clip) {
        if (callback) callback();
        return 0.0f;
    }
    // An interrupted clip can leave the nodes mid-pose. This also ends a bounce and clears the
    // swap flag.
    if (playing) Reset();
    if (!player->GetClip(animationName)) player->AddClip(clip, animationName);
    player->Play(animationName);
    _playingAnimPriority = priority;
    const float length = player->Length(animationName);
    // Timed by the clip's length, not by the player reporting its end.
    if (callback) BehaviourExt::Delay(this, length, std::move(callback));
    return length;
}

void QEraseElementView::SetElementImg(const QEraseElement& element, engine::SpriteRenderer* spriteRenderer) {
    if (!spriteRenderer) return;
    auto row = QTableManager::Instance().GetM3ElementByID(element.name());
    std::shared_ptr<const engine::Sprite> sprite;
    if (row) {
        spriteRenderer->SetSortingOrder(QEraseDefine::ElementLayerToOrder(row->Layer(), false));
        sprite = BoardViewLookups::ElementResource(element.name());
    }
    if (sprite) spriteRenderer->SetSprite(sprite);
    // A disabled renderer may still hold an earlier sprite; enabling it elsewhere would show that
    // old picture.
    spriteRenderer->SetEnabled(row && sprite);
}

void QEraseElementView::SetSubscriptImg(const QEraseElement& element, engine::SpriteRenderer* spriteRenderer) {
    if (!spriteRenderer) return;
    // The range test relies on the values from NORMAL_A to NORMAL_F holding coloured pieces only.
    const auto value = static_cast<int>(element.name());
    const bool coloured = value >= static_cast<int>(QElementName::NORMAL_A) &&
                          value <= static_cast<int>(QElementName::NORMAL_F);
    auto row = coloured ? QTableManager::Instance().GetM3ElementByID(element.name()) : nullptr;
    std::shared_ptr<const engine::Sprite> sprite;
    if (row) {
        // A lower layer number means a higher order: for a piece on layer 7, at 150, the icon uses
        // layer 6 and draws at 200.
        spriteRenderer->SetSortingOrder(QEraseDefine::ElementLayerToOrder(
            static_cast<QElementLayer>(static_cast<int>(row->Layer()) - 1), false));
        if (QNewResourceManager* resources = QNewResourceManager::Instance())
            sprite =
                resources->LoadFromAssetBundle<engine::Sprite>("common", BoardViewLookups::SubscriptIcon());
    }
    if (sprite) spriteRenderer->SetSprite(sprite);
    spriteRenderer->SetEnabled(row && sprite);
}

// The order matters: leaving the ground layer needs the element's cell and the layer reference,
// and the template name needs the element, so all are used before being cleared.
void QEraseElementView::Release(bool useCache) {
    ShowInGroundLayer(_element ? _element->coordinate() : QCoordinate::invalid, false);
    HideOutLine();
    if (auto* player = Owner().GetComponent<engine::ClipAnimation>()) player->Stop();
    // The model must never reach a view that went back to the pool.
    if (_element && _element->view == this) _element->view = nullptr;
    const std::string templateName = _element ? BoardViewLookups::ElementPrefab(*_element) : std::string();
    _element.reset();
    _elementGroundLayer = nullptr;
    // The template name tells the pool which kind of view it gets back. When caching is wanted but
    // no pool exists, the view is destroyed like an uncached one.
    if (useCache) {
        if (QEraseElementPool* pool = QEraseElementPool::Instance()) {
            pool->Put(this, templateName);
            return;
        }
    }
    engine::Destroy(Owner());
}

}  // namespace QMatch3

POMVALE_COMPONENT(QMatch3::QEraseElementView, "QMatch3.QEraseElementView", QMatch3::QEraseBaseView)
