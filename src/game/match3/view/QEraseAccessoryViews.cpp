/*
 * Drives the small views around the board: cell flashes, flying copies of pieces, worm hole
 * effects, generator markers, the plane's shadow, and number and booster labels. Most are set up
 * by an Init or setter that picks sprites or text, and then run by tweens or animation clips.
 * Tween callbacks hold a Ref and test it at each step, because a view can go away before its tween
 * ends. Sprite and object fields are optional, and a missing one is skipped.
 */
#include "game/match3/view/QEraseAccessoryViews.h"

#include "base/EnumNames.h"
#include "engine/anim/AnimationAssets.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/ClipAnimation.h"
#include "engine/anim/Easing.h"
#include "engine/anim/Sequence.h"
#include "engine/anim/TweenManager.h"
#include "engine/anim/Tweens.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/particles/ParticleSystem.h"
#include "engine/render/text/TextRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/config/QTableManager.h"
#include "game/core/timers/BehaviourExt.h"
#include "game/match3/model/QEraseElement.h"
#include "game/match3/view/QEraseElementView.h"
#include "game/match3/view/QEraseWormHoleView.h"

namespace QMatch3 {

namespace {

std::shared_ptr<const engine::Sprite> AtlasSprite(std::string_view name) {
    return QEraseElementView::AtlasSprite(name);
}
std::shared_ptr<const engine::Sprite> ElementSprite(QElementName name) {
    return QEraseElementView::ElementSprite(name);
}

void Normalise(engine::Transform& transform) {
    transform.SetLocalPosition(glm::vec3(0.0f));
    transform.SetLocalRotation(0.0f);
    transform.SetLocalScale(1.0f);
}

// Plays one clip of the player, stopping the others.
void PlayOnly(engine::ClipAnimation* player, std::string_view name) {
    if (!player) return;
    player->Stop();
    player->Play(name);
}

}  // namespace

// --- cell flash ---

void QEraseCellFlash::Awake() {
    QEraseBaseView::Awake();
    _spRender = Owner().GetComponent<engine::SpriteRenderer>();
    if (engine::SpriteRenderer* renderer = _spRender.Get()) {
        // The authored tint is kept here, because SetSpriteAlpha builds its colour from it and
        // replaces only the alpha.
        _color = renderer->GetColor();
        renderer->SetSortingOrder(60);
    }
    SetSpriteAlpha(alphaStart);
}

void QEraseCellFlash::SetSpriteAlpha(float alpha) {
    if (engine::SpriteRenderer* renderer = _spRender.Get()) {
        engine::Color color = _color;
        color.a = alpha;
        renderer->SetColor(color);
    }
}

float QEraseCellFlash::Alpha() const { return _spRender ? _spRender->GetColor().a : 0.0f; }

// Flash and Hint drive the same alpha, so both call this first; two running tweens would overwrite
// each other's value at each step. It does not touch the alpha, which stays where the stopped
// tween left it until the caller sets it.
void QEraseCellFlash::KillTweens() {
    if (_flashTween) _flashTween->Kill();
    if (_hintTween) _hintTween->Kill();
    _flashTween.reset();
    _hintTween.reset();
}

void QEraseCellFlash::Flash() {
    KillTweens();
    SetSpriteAlpha(0.0f);
    engine::Ref<QEraseCellFlash> self(this);
    auto tween = engine::Tweens::Value(0.0f, alphaStart, flashTime, [self](float alpha) {
        if (QEraseCellFlash* flash = self.Get()) flash->SetSpriteAlpha(alpha);
    });
    tween->SetEase(engine::Ease::OutFlash, 2.0f).SetTarget(Owner());
    _flashTween = tween;
}

void QEraseCellFlash::Hint(float duration) {
    KillTweens();
    SetSpriteAlpha(0.0f);
    engine::Ref<QEraseCellFlash> self(this);
    auto step = [self](float alpha) {
        if (QEraseCellFlash* flash = self.Get()) flash->SetSpriteAlpha(alpha);
    };
    // Half the time goes up and half down: a duration of 1 rises to 0.65 in 0.5 seconds and
    // returns to 0 in the next 0.5. Only the sequence is stored, as it owns both halves and
    // killing it ends the whole hint.
    auto up = engine::Tweens::Value(0.0f, 0.65f, duration / 2.0f, step);
    up->SetEase(engine::Ease::OutSine);
    auto down = engine::Tweens::Value(0.65f, 0.0f, duration / 2.0f, step);
    down->SetEase(engine::Ease::InSine);
    auto sequence = engine::Tweens::Sequence();
    sequence->Append(up).Append(down);
    sequence->SetTarget(Owner());
    _hintTween = sequence;
}

// --- flying copy of a piece ---

void QEraseCollectTargetView::Reset() {
    // StartFly leaves the icons' alpha and iconRoot's scale at zero and the tail switched on. This
    // undoes all of it, so that the same view can fly again.
    if (mainIcon) {
        Normalise(mainIcon->GetTransform());
        mainIcon->SetColor(engine::Color{});
    }
    if (shadowIcon) {
        Normalise(shadowIcon->GetTransform());
        // shadowAlpha is on a 0 to 255 scale while colours run from 0 to 1, so 51 would become
        // 0.2.
        shadowIcon->SetColor(engine::Color{0.0f, 0.0f, 0.0f, shadowAlpha / 255.0f});
    }
    if (tailRoot) tailRoot->SetActive(false);
    if (iconRoot) {
        iconRoot->SetActive(true);
        Normalise(iconRoot->GetTransform());
    }
}

void QEraseCollectTargetView::Init(const QEraseElement& element, engine::SpriteRenderer* source) {
    // The reset must precede the setup, since it also clears offsets that an animation left on the
    // icons.
    Reset();
    if (!source) {
        // With no renderer to copy, the picture comes from the element's name and the position
        // stays as the caller set it.
        auto sprite = ElementSprite(element.name());
        if (mainIcon) mainIcon->SetSprite(sprite);
        if (shadowIcon) shadowIcon->SetSprite(sprite);
        SetSortingOrder("Effect", 100);
        return;
    }
    engine::Transform& own = GetTransform();
    own.SetPosition(source->GetTransform().Position());
    own.SetRotation(source->GetTransform().Rotation());
    // Position and rotation follow the source in world space, but its scale is not taken over.
    own.SetLocalScale(1.0f);
    if (mainIcon) mainIcon->SetSprite(source->GetSprite());
    if (shadowIcon) shadowIcon->SetSprite(source->GetSprite());
    SetSortingOrder(source->SortingLayerName(), source->SortingOrder());
}

void QEraseCollectTargetView::SetSortingOrder(std::string_view layer, int order) {
    if (mainIcon) {
        mainIcon->SetSortingLayerName(layer);
        mainIcon->SetSortingOrder(order);
    }
    if (shadowIcon) {
        shadowIcon->SetSortingLayerName(layer);
        // One order below the icon keeps the shadow behind it. OnChangeLayer moves both to another
        // layer without touching the orders, so this gap survives.
        shadowIcon->SetSortingOrder(order - 1);
    }
}

void QEraseCollectTargetView::OnChangeLayer() {
    if (mainIcon) mainIcon->SetSortingLayerName("GameUI");
    if (shadowIcon) shadowIcon->SetSortingLayerName("GameUI");
}

glm::vec3 QEraseCollectTargetView::GetTargetPosition() const {
    return mainIcon ? mainIcon->GetTransform().Position() : GetTransform().Position();
}

void QEraseCollectTargetView::StartFly() {
    constexpr float kFly = 0.6f;
    if (!mainIcon) return;
    // The root is moved to where the icon is now, and the icons are then put back in world space
    // so that the picture does not jump. The positions must be read before the root moves, because
    // children move with it: with the root at x 0 and the icon at x 2, moving the root to 2 would
    // carry the icon to 4.
    const glm::vec3 target = mainIcon->GetTransform().Position();
    const glm::vec3 mainAt = target;
    const glm::vec3 shadowAt = shadowIcon ? shadowIcon->GetTransform().Position() : glm::vec3(0.0f);
    GetTransform().SetPosition(target);
    mainIcon->GetTransform().SetPosition(mainAt);
    if (shadowIcon) shadowIcon->GetTransform().SetPosition(shadowAt);
    if (tailRoot) tailRoot->SetActive(true);
    if (iconRoot) engine::Tweens::Scale(iconRoot->GetTransform(), 0.0f, kFly);
    for (engine::SpriteRenderer* icon : {mainIcon.Get(), shadowIcon.Get()}) {
        if (!icon) continue;
        engine::Ref<engine::SpriteRenderer> ref(icon);
        // The fade starts from the icon's own alpha, so the fainter shadow does not flash up to
        // full strength first.
        const engine::Color start = icon->GetColor();
        engine::Tweens::Value(start.a, 0.0f, kFly, [ref, start](float alpha) {
            if (engine::SpriteRenderer* renderer = ref.Get())
                renderer->SetColor({start.r, start.g, start.b, alpha});
        })->SetTarget(icon->Owner());
    }
}

float QEraseCollectTargetView::PlayAnimation(const std::string& name, std::function<void()> callback) {
    // The player and the clip are fetched on first use. The clip is added under the plain name, so
    // the next call finds it without another asset lookup.
    engine::ClipAnimation* player = Owner().GetComponent<engine::ClipAnimation>();
    if (!name.empty() && !player) player = &Owner().AddComponent<engine::ClipAnimation>();
    if (!name.empty() && player && !player->GetClip(name)) {
        if (auto clip = engine::AnimationAssets::FindClip(engine::AnimationAssets::Qualify(name, "match3")))
            player->AddClip(clip, name);
    }
    if (name.empty() || !player || !player->GetClip(name)) {
        // With nothing to play, the callback runs before this method returns, while otherwise it
        // comes after the clip's length. Callers must be ready for both orders.
        if (callback) callback();
        return 0.0f;
    }
    player->Play(name);
    const float length = player->Length(name);
    if (callback) BehaviourExt::Delay(this, length, std::move(callback));
    return length;
}

// --- collector point and worm hole ---

void QEraseCollectorPointView::Start() {
    for (engine::Renderer* renderer : Owner().GetComponentsInChildren<engine::Renderer>(false)) {
        // Only sprites and particles are moved to the new layer; other kinds of renderer keep
        // their own layer and order.
        const bool drawn = dynamic_cast<engine::SpriteRenderer*>(renderer) ||
                           dynamic_cast<engine::ParticleSystem*>(renderer);
        if (!drawn) continue;
        renderer->SetSortingLayerName("Element");
        renderer->SetSortingOrder(101);
    }
}

void QEraseWormHoleView::PlayEffect() {
    engine::GameObject* effect = effectOnce.Get();
    if (!effect) return;
    effect->SetActive(true);
    for (engine::ParticleSystem* particles : effect->GetComponentsInChildren<engine::ParticleSystem>(false)) {
        particles->SetSortingLayerName("Effect");
        // Stopping first lets a repeated call start a system that is still playing over again.
        particles->Stop(false);
        particles->Play(false);
    }
}

// --- special generator marker ---

float QEraseSpecialCreatorView::GetResRotate(QElementName name) {
    // This is a range test on the enum's numbers, so it depends on their order: a value inserted
    // between BOMB and SQUARE_ERASE would be turned by 35 degrees too.
    const int value = static_cast<int>(name);
    return value >= static_cast<int>(QElementName::BOMB) &&
                   value <= static_cast<int>(QElementName::SQUARE_ERASE)
               ? 35.0f
               : 0.0f;
}

const std::vector<engine::Ref<engine::SpriteRenderer>>* QEraseSpecialCreatorView::SetupDisplay(int count) {
    // Every sprite below the root is hidden first, so that the slots of a layout used earlier do
    // not stay visible beside the new one. A count of zero stops there and leaves the marker
    // blank.
    if (engine::GameObject* root = itemRoot.Get())
        for (engine::SpriteRenderer* renderer : root->GetComponentsInChildren<engine::SpriteRenderer>(false))
            renderer->Owner().SetActive(false);
    if (count <= 0) return nullptr;
    // The three lists are separate layouts for one, two, and three or more pictures. A count of 5
    // uses items3, and Init then fills only as many pictures as that list has slots.
    const auto* shown = count == 1 ? &items1 : (count == 2 ? &items2 : &items3);
    for (const auto& ref : *shown)
        if (engine::SpriteRenderer* slot = ref.Get()) slot->Owner().SetActive(true);
    return shown;
}

void QEraseSpecialCreatorView::Init(const std::vector<QElementName>& eles) {
    std::vector<QElementName> kept;
    for (QElementName name : eles) {
        auto row = QTableManager::Instance().GetM3ElementByID(name);
        // Names without a table row and normal pieces are dropped before counting, so the layout
        // fits what is really shown: one normal piece and two others give a count of 2.
        if (row && row->Group() != QElementGroup::NORMAL) kept.push_back(name);
    }
    const auto* slots = SetupDisplay(static_cast<int>(kept.size()));
    if (!slots) return;
    for (std::size_t i = 0; i < slots->size() && i < kept.size(); ++i) {
        engine::SpriteRenderer* slot = (*slots)[i].Get();
        if (!slot) continue;
        slot->SetSprite(ElementSprite(kept[i]));
        engine::Transform& transform = slot->GetTransform();
        transform.SetLocalRotation(transform.LocalRotation() + GetResRotate(kept[i]));
    }
}

// --- plane ---

void QErasePlaneElement::Awake() {
    QComponentBase::Awake();
    _anim = Owner().GetComponent<engine::ClipAnimation>();
}

void QErasePlaneElement::PlaceShadow(float t) {
    if (!shadow || !main) return;
    engine::Transform& transform = shadow->GetTransform();
    glm::vec3 at = main->GetTransform().Position();
    // At t 0 the shadow lies exactly under the plane at full size; at t 1 it is kShadowDrop lower
    // and scaled to 0.8. The offset is in world space, so it points down the screen however the
    // plane is turned.
    at.y -= kShadowDrop * t;
    transform.SetPosition(at);
    const float scale = 1.0f - 0.2f * t;
    transform.SetLocalScale(glm::vec3(scale, scale, transform.LocalScale().z));
}

void QErasePlaneElement::SetShadow(float duration) {
    engine::Ref<QErasePlaneElement> self(this);
    auto place = [self](float t) {
        if (QErasePlaneElement* plane = self.Get()) plane->PlaceShadow(t);
    };
    auto sequence = engine::Tweens::Sequence();
    sequence->Append(engine::Tweens::Value(0.0f, 1.0f, 0.5f, place));
    // The two half-second moves are taken off the hold: a duration of 3 gives 0.5 + 2 + 0.5. Below
    // 1 the hold is zero and the sequence still lasts one second.
    sequence->AppendInterval(duration - 1.0f > 0.0f ? duration - 1.0f : 0.0f);
    sequence->Append(engine::Tweens::Value(1.0f, 0.0f, 0.5f, place));
    sequence->SetTarget(Owner());
}

void QErasePlaneElement::PlayLaunch() {
    if (engine::ClipAnimation* player = _anim.Get()) player->Play("fx_square_erase_fashe");
}

// --- number and item labels ---

void QEraseNumView::SetNum(int num) {
    engine::SpriteRenderer* ten = tenDigit.Get();
    engine::SpriteRenderer* unit = unitDigit.Get();
    // Ten has a picture of its own, so it takes the single-sprite path with 0 to 9; negative
    // numbers show as 0.
    if (num <= 10) {
        if (ten) ten->Owner().SetActive(false);
        if (unit) {
            unit->SetSprite(AtlasSprite("m3_num_" + std::to_string(num < 0 ? 0 : num)));
            glm::vec3 at = unit->GetTransform().LocalPosition();
            // An earlier two-digit number may have pushed this sprite aside, so it is centred
            // again.
            unit->GetTransform().SetLocalPosition(glm::vec3(0.0f, at.y, at.z));
        }
        return;
    }
    auto tens = AtlasSprite("m3_num_" + std::to_string(num / 10));
    auto units = AtlasSprite("m3_num_" + std::to_string(num % 10));
    const float a = tens ? tens->Size().x : 0.0f;
    const float b = units ? units->Size().x : 0.0f;
    // The pair is centred by its real widths. With a tens digit 0.4 wide and a units digit 0.6
    // wide, half is 0.5, so their centres go to -0.3 and 0.2 and together they span -0.5 to 0.5.
    const float half = (a + b) / 2.0f;
    if (ten) {
        ten->Owner().SetActive(true);
        ten->SetSprite(tens);
        glm::vec3 at = ten->GetTransform().LocalPosition();
        ten->GetTransform().SetLocalPosition(glm::vec3(a / 2.0f - half, at.y, at.z));
    }
    if (unit) {
        unit->SetSprite(units);
        glm::vec3 at = unit->GetTransform().LocalPosition();
        unit->GetTransform().SetLocalPosition(glm::vec3(a + b / 2.0f - half, at.y, at.z));
    }
}

void QErasePreSkillView::Init(QLvTarget target) {
    auto sprite = QEraseElementView::TargetSprite(target);
    if (!item) return;
    if (sprite) item->SetSprite(sprite);
    // When no sprite is found, the renderer is switched off instead of showing the previous
    // picture; a later call that finds one switches it on again.
    item->SetEnabled(sprite != nullptr);
}

void QErasePreSkillView::Init(QElementName booster) {
    auto sprite = ElementSprite(booster);
    if (!item) return;
    if (sprite) item->SetSprite(sprite);
    item->SetEnabled(sprite != nullptr);
}

void QErasePreSkillView::PlayAnimation(const std::string& name) { PlayOnly(ani.Get(), name); }

void QPreMoveView::Init(bool isMove, int moveOrTime) {
    // One label serves both bonuses, and the icon switched on below tells whether the number means
    // moves or time.
    if (moveLabel) moveLabel->SetText("+" + std::to_string(moveOrTime));
    if (move) move->SetActive(isMove);
    if (time) time->SetActive(!isMove);
    PlayOnly(ani.Get(), "skill_move_appear");
}

void QDamageHUDItem::Init(int damage) {
    // The minus sign is added here, so damage is passed as a positive amount: 30 shows as "-30".
    if (scoreCount) scoreCount->SetText("-" + std::to_string(damage));
    PlayOnly(animationPlay.Get(), "DamageAppear");
}

}  // namespace QMatch3

POMVALE_COMPONENT(QMatch3::QEraseCellFlash, "QMatch3.QEraseCellFlash", QMatch3::QEraseBaseView)
POMVALE_COMPONENT(QMatch3::QEraseCollectTargetView, "QMatch3.QEraseCollectTargetView", QComponentBase)
POMVALE_COMPONENT(QMatch3::QEraseCollectorPointView, "QMatch3.QEraseCollectorPointView",
                  QMatch3::QEraseBaseView)
POMVALE_COMPONENT(QMatch3::QEraseSpecialCreatorView, "QMatch3.QEraseSpecialCreatorView", QComponentBase)
POMVALE_COMPONENT(QMatch3::QErasePlaneElement, "QMatch3.QErasePlaneElement", QComponentBase)
POMVALE_COMPONENT(QMatch3::QEraseNumView, "QMatch3.QEraseNumView", QComponentBase)
POMVALE_COMPONENT(QMatch3::QErasePreSkillView, "QMatch3.QErasePreSkillView", QComponentBase)
POMVALE_COMPONENT(QMatch3::QPreMoveView, "QMatch3.QPreMoveView", QComponentBase)
POMVALE_COMPONENT(QMatch3::QDamageHUDItem, "QMatch3.QDamageHUDItem", QComponentBase)
