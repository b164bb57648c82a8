/*
 * Answers game events with short tips, a loading screen and item icons that fly to their counters.
 * Awake subscribes to the events, and tween sequences carry the timing, so their callbacks check
 * that the overlay and its objects still exist before touching them. A loading screen runs from
 * TakeBackground through the closing clip to the caller's fadeIn, and the function handed to
 * fadeIn leads on to StartFadeOut. The path of the picture in use stays in _spritePath until the
 * next take or the overlay's end. For flying items, PlayAddItemsAnimation spaces out the starts
 * and FlyResource moves one icon, reporting completion even when no icon can fly.
 */
#include "game/ui/overlays/QCommonPromptLayer.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <string>

#include "base/Log.h"
#include "engine/anim/TweenManager.h"
#include "engine/anim/Tweens.h"
#include "engine/assets/TextAsset.h"
#include "engine/render/Blur.h"
#include "engine/render/Material.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Template.h"
#include "engine/scene/World.h"
#include "game/config/QTableManager.h"
#include "game/core/events/QGameEventComponent.h"
#include "game/core/events/catalogue/AudioEvents.h"
#include "game/core/events/catalogue/ResourceEvents.h"
#include "game/core/utils/CommonUtilsRender.h"
#include "game/ui/dialogs/QDialogAssets.h"
#include "game/ui/dialogs/QGameDialogBase.h"
#include "game/ui/dialogs/QUIManager.h"
#include "game/ui/localization/QLocalizeLabel.h"
#include "game/ui/overlays/PromptLayerHooks.h"
#include "game/ui/overlays/QFlyResource.h"
#include "game/ui/overlays/QUserResourceTarget.h"
#include "game/ui/pictures/CommonUtilsPictures.h"
#include "game/ui/resources/QNewResourceManager.h"

namespace {

// The kind of an item by its "item" row; INVALID without one.
ItemType SubTypeOf(int itemId) {
    // Before the hook is filled the answer is INVALID, which FlyResource treats like any kind
    // without an effect: the item completes at once and no icon flies.
    const PromptLayerHooks& hooks = PromptLayerHooks::Current();
    return hooks.itemSubType ? hooks.itemSubType(itemId) : ItemType::INVALID;
}

// A copy of the picture at a quarter of its size, blurred: the loading screen cross-fades to it
// instead of blurring every frame. None without pixels to make it from.
std::shared_ptr<const engine::Sprite> BlurredCopy(const engine::Sprite& sprite, const engine::Image* pixels) {
    // Pixels passed in win over the texture's own copy. A side shorter than 4 would shrink to
    // nothing, so such a picture gets no copy, and SetBlurSize then keeps the blur layer fully
    // transparent.
    if (!pixels && sprite.texture) pixels = sprite.texture->CpuCopy();
    if (!pixels || pixels->width < 4 || pixels->height < 4) return nullptr;
    engine::Image small;
    small.width = std::max(1, pixels->width / 4);
    small.height = std::max(1, pixels->height / 4);
    small.pixels.resize(static_cast<std::size_t>(small.width) * small.height * 4);
    for (int y = 0; y < small.height; ++y) {
        for (int x = 0; x < small.width; ++x) {
            for (int c = 0; c < 4; ++c) {
                // Averages a 4x4 block for one channel: 16 samples of at most 255 sum to 4080, so
                // the sixteenth fits a byte. A remainder in the size is dropped: a width of 10
                // gives 2 columns, and source columns 8 and 9 go unread.
                int sum = 0;
                for (int dy = 0; dy < 4; ++dy) {
                    for (int dx = 0; dx < 4; ++dx) {
                        const std::size_t at =
                            (static_cast<std::size_t>(y * 4 + dy) * pixels->width + (x * 4 + dx)) * 4 + c;
                        sum += pixels->pixels[at];
                    }
                }
                small.pixels[(static_cast<std::size_t>(y) * small.width + x) * 4 + c] =
                    static_cast<std::uint8_t>(sum / 16);
            }
        }
    }
    engine::Blur::Apply(small, 6);
    auto blurred = std::make_shared<engine::Sprite>();
    blurred->name = sprite.name + "_blur";
    blurred->rect = {0.0f, 0.0f, static_cast<float>(small.width), static_cast<float>(small.height)};
    // The density shrinks with the pixels, so the copy keeps the picture's size in units: 400
    // pixels at 100 per unit and 100 pixels at 25 per unit both span 4 units.
    blurred->pixelsPerUnit = sprite.pixelsPerUnit / 4.0f;
    blurred->texture = engine::Texture::Create(std::move(small), blurred->name);
    return blurred;
}

}  // namespace

namespace {

// The overlay's clips lie in its own bundle next to its template.
void AttachClip(engine::ClipAnimation* clips, const char* name) {
    // A clip already present is left alone, and one that fails to load is simply not added.
    if (!clips || clips->HasClip(name)) return;
    if (auto clip = QDialogAssets::LoadClip("otherui/Common_Prompt_Layer", name)) clips->AddClip(clip, name);
}

}  // namespace

void QCommonPromptLayer::Awake() {
    QComponentBase::Awake();
    // The anchored position is taken here, before any tip has played, because ShowTip puts the
    // panel back to it each time. The tip's animation must also be found before its clip is
    // attached below.
    if (engine::RectTransform* panel = tip.Get()) {
        tipGo = engine::Ref<engine::GameObject>(&panel->Owner());
        tipAnimation =
            engine::Ref<engine::ClipAnimation>(panel->Owner().GetComponent<engine::ClipAnimation>());
        tipAnchorPos = panel->AnchoredPosition();
    }
    AttachClip(tipAnimation.Get(), "ui_tip_appear");
    AttachClip(screenFade.Get(), "loading_appear");
    AttachClip(screenFade.Get(), "loading_disappear");
    auto& events = GetEventComp();
    engine::Ref<QCommonPromptLayer> self(this);
    events.Listen<GameEvents::PromptShowTip>([self](GameEvents::PromptShowTip* event) {
        if (!event || !self) return;
        // ShowTip does not cancel an earlier tip's timer itself. Without this, tips sent at 0 s
        // and 1.5 s would share the first one's end, and the second would vanish at 2 s instead of
        // 3.5 s.
        engine::TweenManager::Instance().Kill(kTipId, false);
        self->ShowTip(event->text);
    });
    events.Listen<GameEvents::CloseTip>([self](GameEvents::CloseTip*) {
        if (self) self->CloseTip();
    });
    events.Listen<GameEvents::LoadingFade>([self](GameEvents::LoadingFade* event) {
        if (event && self)
            self->LoadingFade(event->loadingType, event->fadeIn, event->fadeOut, event->startFadeOut);
    });
    events.Listen<GameEvents::PlayAddItemsAnimation>([self](GameEvents::PlayAddItemsAnimation* event) {
        if (event && self) self->PlayAddItemsAnimation(event->items, event->startPositions, event->onFinish);
    });
    // No part of the game sends item information to the overlay.
    events.Listen<GameEvents::ShowItemInfo>([](GameEvents::ShowItemInfo*) {});
}

void QCommonPromptLayer::OnDestroy() {
    // Gives back the picture still held; with an empty path this does nothing.
    ReleaseSprite();
    QComponentBase::OnDestroy();
}

// Tips ---------------------------------------------------------------------------------------

void QCommonPromptLayer::ShowTip(const std::string& text) {
    // A "TID_" key is translated and follows language changes; other text shows as it is.
    if (engine::UiText* label = tipLabel.Get()) QLocalizeLabel::SetText(*label, text);
    // Resets rotation, scale and position, so a clip cut off halfway by a new tip leaves no offset
    // behind.
    if (engine::RectTransform* panel = tip.Get()) {
        panel->GetTransform().SetLocalRotation(0.0f);
        panel->GetTransform().SetLocalScale(glm::vec3(1.0f));
        panel->SetAnchoredPosition(tipAnchorPos);
    }
    engine::GameObject* panel = tipGo.Get();
    if (panel) {
        // Switching off and on makes a panel that is already showing go through activation again,
        // as a newly opened one would.
        panel->SetActive(false);
        panel->SetActive(true);
    }
    if (engine::ClipAnimation* clips = tipAnimation.Get()) {
        clips->Stop();
        clips->Play("ui_tip_appear");
    }
    GetEventComp().Send(GameEvents::PlayAudio::Create("ui_tips"));
    // The timer holds a reference rather than the raw pointer, since the panel may be gone when it
    // fires. The id lets CloseTip and the next tip event cancel it.
    engine::Ref<engine::GameObject> hide(panel);
    auto sequence = engine::Tweens::Sequence();
    sequence->AppendInterval(kTipSeconds).AppendCallback([hide] {
        if (hide) hide->SetActive(false);
    });
    sequence->SetId(kTipId).SetTarget(Owner());
}

void QCommonPromptLayer::CloseTip() {
    // The timer goes together with the panel, so it cannot fire later and hide a tip opened in the
    // meantime.
    engine::TweenManager::Instance().Kill(kTipId, false);
    if (engine::GameObject* panel = tipGo.Get()) panel->SetActive(false);
}

// Loading screen -------------------------------------------------------------------------------

void QCommonPromptLayer::SetBlurSize(float size) {
    // Stored even without a blur layer, because AnimateBlur reads its starting value from here and
    // SetBackgroundSprite applies it again to a new picture. A size of 1.5 gives the layer an
    // opacity of 0.5.
    _blurSize = size;
    if (engine::UiImage* blurred = blurBg.Get()) {
        if (const auto& material = blurred->GetMaterial()) material->SetFloat("_Size", size);
        engine::Color color = blurred->GetColor();
        // Without a blurred copy the layer would be a bare sheet over the picture: it stays clear.
        color.a = blurred->GetSprite() ? std::clamp(size / kMaxBlur, 0.0f, 1.0f) : 0.0f;
        blurred->SetColor(color);
    }
}

void QCommonPromptLayer::AnimateBlur(float to) {
    engine::Ref<QCommonPromptLayer> self(this);
    // Starts from the current strength, whatever an earlier fade left. It runs beside the fade
    // sequence under the same id, so cancelling that id stops both, and at 0.5 s it ends slightly
    // after the 0.45 s fade interval.
    engine::Tweens::ToFloat([self] { return self ? self->BlurSize() : 0.0f; },
                            [self](const float& size) {
                                if (self) self->SetBlurSize(size);
                            },
                            to, kBlurSeconds)
        ->SetId(kFadeId)
        .SetTarget(Owner());
}

void QCommonPromptLayer::TakeBackground(LoadingType type) {
    // The old path must be released before _spritePath is overwritten below, or nothing would be
    // left to unload it by.
    ReleaseSprite();
    // The rules choose the picture: the special levels have their own, the editor the first one.
    std::optional<std::string> key;
    const PromptLayerHooks& hooks = PromptLayerHooks::Current();
    std::shared_ptr<const engine::Sprite> sprite =
        hooks.loadingBackground ? hooks.loadingBackground(type, key) : nullptr;
    // A failed take holds nothing; the loading screen keeps the picture it showed last.
    if (!sprite) return;
    _spritePath = key.value_or("");
    // Big pictures keep no pixels once on the device; the blurred copy is made once from their bytes.
    engine::Image pixels;
    // Takes the bundle from the path by cutting off as many characters as the sprite's name has,
    // so the path must end with that name: "a/b/pic" with the name "pic" leaves "a/b/". A path no
    // longer than the name has no bundle part and is skipped.
    if (sprite->texture && !sprite->texture->CpuCopy() && _spritePath.size() > sprite->name.size()) {
        const std::string bundle = _spritePath.substr(0, _spritePath.size() - sprite->name.size());
        if (auto* resources = QNewResourceManager::Existing()) {
            if (auto bytes =
                    resources->LoadFromAssetBundle<engine::TextAsset>(bundle, sprite->name + ".bytes"))
                pixels = engine::Image::Decode(bytes->Bytes(), bytes->Size());
        }
    }
    // A width of 0 means nothing was decoded; null then lets BlurredCopy fall back to the
    // texture's own pixels.
    SetBackgroundSprite(std::move(sprite), pixels.width > 0 ? &pixels : nullptr);
}

void QCommonPromptLayer::LoadingFade(LoadingType type, std::function<void(std::function<void()>)> fadeIn,
                                     std::function<void()> fadeOut, std::function<void()> startFadeOut) {
    // The picture is set before the sequence is built, so the closing clip already shows the new
    // one.
    TakeBackground(type);
    engine::Ref<QCommonPromptLayer> self(this);
    auto sequence = engine::Tweens::Sequence();
    sequence->AppendCallback([self, type] {
        if (!self) return;
        engine::ClipAnimation* fade = self->screenFade.Get();
        if (!fade) return;
        fade->Owner().SetActive(true);
        fade->Play("loading_appear");
        // EnterGame and ChangeBg blur a sharp picture while the screen closes, QuitGame starts
        // fully blurred, and other types stay sharp. StartFadeOut is the other half: it sharpens
        // QuitGame and ChangeBg again, while EnterGame stays blurred to the end.
        if (type == LoadingType::EnterGame || type == LoadingType::ChangeBg) {
            self->SetBlurSize(0.0f);
            self->AnimateBlur(kMaxBlur);
        } else if (type == LoadingType::QuitGame) {
            self->SetBlurSize(kMaxBlur);
        } else {
            self->SetBlurSize(0.0f);
        }
    });
    // The caller's work waits out this interval, so that the scene changes only once the closing
    // clip has had its time.
    sequence->AppendInterval(kFadeSeconds);
    sequence->AppendCallback([self, type, fadeIn, fadeOut, startFadeOut] {
        // The caller changes the scene under the closed screen and then calls this to open it again.
        auto proceed = [self, type, fadeOut, startFadeOut] {
            if (self) self->StartFadeOut(type, startFadeOut, fadeOut);
        };
        // Nothing here opens the screen by a timer: it stays closed until fadeIn's receiver calls
        // proceed, which may happen much later. That is why proceed checks the overlay again.
        if (fadeIn) fadeIn(proceed);
    });
    sequence->SetId(kFadeId).SetTarget(Owner());
}

void QCommonPromptLayer::StartFadeOut(LoadingType type, std::function<void()> startFadeOut,
                                      std::function<void()> fadeOut) {
    engine::Ref<QCommonPromptLayer> self(this);
    auto sequence = engine::Tweens::Sequence();
    // The caller's startFadeOut runs before the opening clip and does not depend on the overlay
    // still being there.
    sequence->AppendCallback([self, type, startFadeOut] {
        if (startFadeOut) startFadeOut();
        if (!self) return;
        if (engine::ClipAnimation* fade = self->screenFade.Get()) fade->Play("loading_disappear");
        if (type == LoadingType::QuitGame || type == LoadingType::ChangeBg) self->AnimateBlur(0.0f);
    });
    sequence->AppendInterval(kFadeSeconds);
    // The screen is switched off before fadeOut runs, so the caller's code finds it gone. fadeOut
    // is called even if the overlay no longer exists.
    sequence->AppendCallback([self, fadeOut] {
        if (self) {
            if (engine::ClipAnimation* fade = self->screenFade.Get()) fade->Owner().SetActive(false);
        }
        if (fadeOut) fadeOut();
    });
    sequence->SetId(kFadeId).SetTarget(Owner());
}

void QCommonPromptLayer::SetBackgroundSprite(std::shared_ptr<const engine::Sprite> sprite,
                                             const engine::Image* pixels) {
    engine::UiImage* image = backgroundImage.Get();
    if (!image || !sprite) return;
    image->SetSprite(sprite);
    if (engine::UiImage* blurred = blurBg.Get()) {
        // The copy must be in place before SetBlurSize, which derives the layer's opacity from
        // whether it has a sprite. Setting the stored strength again also brings the layer back
        // after a picture that had no copy.
        blurred->SetSprite(BlurredCopy(*sprite, pixels));
        SetBlurSize(_blurSize);
    }
    // The adapter's own start may already have run; fit the new picture now.
    if (const auto fit = PromptLayerHooks::Current().fitBackground) fit(image->Owner());
    // Comes after the fit, because it copies the size and position the fit produced; earlier, the
    // blurred layer would keep the previous picture's frame and no longer line up.
    if (engine::UiImage* blurred = blurBg.Get()) {
        auto& from = engine::RectTransform::Of(image->Owner());
        auto& to = engine::RectTransform::Of(blurred->Owner());
        to.SetSizeDelta(from.SizeDelta());
        to.SetAnchoredPosition(from.AnchoredPosition());
    }
}

void QCommonPromptLayer::ReleaseSprite() {
    // A non-empty path marks a picture as held. Clearing it makes a second call harmless, so one
    // take is unloaded once.
    if (_spritePath.empty()) return;
    CommonUtils::UnloadRawSprite(_spritePath);
    _spritePath.clear();
}

// Flying items ---------------------------------------------------------------------------------

void QCommonPromptLayer::PlayAddItemsAnimation(const std::vector<ItemData>& items,
                                               const std::vector<glm::vec3>& startPositions,
                                               std::function<void(int)> onFinish) {
    engine::Ref<QCommonPromptLayer> self(this);
    auto sequence = engine::Tweens::Sequence();
    for (std::size_t i = 0; i < items.size(); ++i) {
        glm::vec3 start(0.0f);
        // Items beyond the given positions share the last one: with 3 items and 2 positions, the
        // third starts at index 1. A start at exactly zero counts as no position and is spread
        // around the centre by the item's index.
        if (!startPositions.empty()) start = startPositions[std::min(i, startPositions.size() - 1)];
        if (start == glm::vec3(0.0f)) start += CommonUtils::GetCiclePosOffset(static_cast<int>(i), 200.0f);
        // Copied into the callback because the sequence outlives the caller's list.
        const ItemData item = items[i];
        // onFinish is called per item with its id, not once for the batch, and still comes if the
        // overlay has gone. Starts are 0.15 s apart, so the third item leaves at 0.3 s.
        sequence->AppendCallback([self, item, start, onFinish] {
            if (self) {
                self->FlyResource(item, start, onFinish);
            } else if (onFinish) {
                onFinish(item.itemId);
            }
        });
        sequence->AppendInterval(0.15f);
    }
    sequence->SetTarget(Owner());
}

QUserResourceTarget* QCommonPromptLayer::GetTargetByFlyType(ItemType itemType) {
    // Existing rather than Instance: without a manager there is no label to find, and the search
    // ends in the logged error and null.
    QUIManager* manager = QUIManager::Existing();
    QUserResourceTarget* chosen = nullptr;
    // Which label takes which kind is the home screen's to say.
    const auto takes = PromptLayerHooks::Current().takesFlyType;
    if (manager) {
        // Scene-tree order: the last one found is the one drawn last.
        for (QUserResourceTarget* target : manager->Owner().GetComponentsInChildren<QUserResourceTarget>()) {
            if (!target->IsActiveAndEnabled() || !target->isTarget) continue;
            if (takes && takes(*target, itemType)) chosen = target;
        }
    }
    if (!chosen) base::Log::Error("can 't find flyTagret, type is " + std::string(base::EnumName(itemType)));
    return chosen;
}

void QCommonPromptLayer::FlyResource(ItemData item, glm::vec3 fromPos, std::function<void(int)> onFinish) {
    // Runs the item's completion exactly once, whatever happens to the icon on the way.
    auto finished = std::make_shared<bool>(false);
    // The flag is shared because the lambda is copied into the sequence, and the copies must agree
    // on whether completion has run.
    auto finish = [finished, onFinish, itemId = item.itemId] {
        if (*finished) return;
        *finished = true;
        if (onFinish) onFinish(itemId);
    };
    const ItemType type = SubTypeOf(item.itemId);
    engine::GameObject* effect = type == ItemType::ENERGY ? energyEffect.Get()
                                 : type == ItemType::GEM  ? gemEffect.Get()
                                                          : nullptr;
    // Kinds other than energy and gems have no effect to fly. As with a missing counter or fly
    // point below, completion comes at once so that the caller is not left waiting.
    if (!effect) return finish();
    QUserResourceTarget* counter = GetTargetByFlyType(type);
    if (!counter) return finish();
    engine::GameObject* point = counter->GetFlyTarget();
    if (!point) return finish();

    engine::GameObject& clone = engine::Instantiate(*effect, effect->Parent());
    auto* content = clone.GetComponent<QFlyResource>();
    if (!content || !content->Init(item.itemId, item.count)) {
        clone.GetWorld().Destroy(clone);
        return finish();
    }
    // Placed before it is switched on, so it does not show at the template's position first.
    clone.GetTransform().SetPosition(fromPos);
    clone.SetActive(true);

    const glm::vec3 s = fromPos;
    const glm::vec3 t0 = point->GetTransform().Position();
    const float dx = t0.x - s.x, dy = t0.y - s.y;
    // The control point is the midpoint moved sideways by a fifth of the distance. The sign makes
    // the vertical shift oppose the climb: from (0, 0) to (100, 50) it is -1 and the point is (60,
    // 5), so the icon sweeps out sideways before rising.
    const float sign = dx * dy > 0.0f ? -1.0f : 1.0f;
    const glm::vec3 p1{s.x + dx * 0.5f - dy * sign * 0.2f, s.y + dy * 0.5f + dx * sign * 0.2f,
                       s.z + (t0.z - s.z) * 0.5f};
    const glm::vec3 p0 = clone.GetTransform().Position();
    engine::Ref<engine::GameObject> icon(&clone);
    engine::Ref<engine::GameObject> aim(point);
    engine::Ref<QUserResourceTarget> target(counter);
    auto reached = std::make_shared<glm::vec3>(t0);

    auto sequence = engine::Tweens::Sequence();
    // A quadratic curve whose end is read again at every step, so the icon still lands on a
    // counter that moves; the control point stays as computed at launch. If the counter goes, the
    // icon is destroyed, and the later steps skip it but still complete the item.
    auto flight = engine::Tweens::Value(0.0f, 1.0f, 0.7f, [icon, aim, reached, p0, p1](float t) {
        if (aim && icon) {
            const glm::vec3 to = aim->GetTransform().Position();
            icon->GetTransform().SetPosition(to * (t * t) + p0 * ((1.0f - t) * (1.0f - t)) +
                                             p1 * (2.0f * t * (1.0f - t)));
            *reached = to;
        } else if (icon) {
            icon->GetWorld().Destroy(*icon);
        }
    });
    flight->SetEase(engine::Ease::InSine);
    sequence->Append(flight);
    sequence->AppendCallback([icon, target, reached] {
        if (icon && target) target->PlayAddEffect(*reached);
    });
    sequence->AppendInterval(0.1f);
    // Completion comes 0.8 s after launch, 0.7 s of flight plus 0.1 s. The hidden icon is kept
    // another 0.5 s before it is destroyed.
    sequence->AppendCallback([icon, finish] {
        if (icon) icon->SetActive(false);
        finish();
    });
    sequence->AppendInterval(0.5f);
    sequence->AppendCallback([icon] {
        if (icon) icon->GetWorld().Destroy(*icon);
    });
    // Owned by the overlay, not the icon: a closing dialog may take the icon, never the completion.
    sequence->SetId(kFlyId).SetTarget(Owner());

    // When the counter sits inside a dialog, that dialog is told about the icon flying to it.
    if (auto* dialog = point->GetComponentInParent<QGameDialogBase>(true)) dialog->SetFlyFx(&clone);
}

POMVALE_COMPONENT(QCommonPromptLayer, "QCommonPromptLayer", QComponentBase)
