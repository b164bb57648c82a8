// The catalogue's obstacle erases: obstacles erased with a named effect, coloured wood, the colour
// box and bottle losing colours, the safe box losing a layer, a booster piece taking a piece's
// place, the rainbow cake giving up a towel and the nest giving up eggs. The rules' element
// handlers call them while they build a response.
#include <charconv>
#include <string>

#include "engine/anim/Easing.h"
#include "engine/anim/Tweens.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "game/match3/effects/QBoardPredefinedAnim.h"
#include "game/match3/model/QEraseAppleBoxElement.h"
#include "game/match3/model/QEraseDefine.h"
#include "game/match3/model/QEraseElementFactory.h"
#include "game/match3/model/QEraseRuntimeData.h"
#include "game/match3/model/QEraseSafeBoxElement.h"
#include "game/match3/rules/QTargetHelper.h"
#include "game/match3/view/QElementConfig.h"
#include "game/match3/view/QEraseConfig.h"
#include "game/match3/view/QEraseElementVariants.h"
#include "game/match3/view/QEraseElementView.h"
#include "game/match3/view/QEraseMapBoard.h"
#include "game/match3/view/QEraseMapGrid.h"
#include "game/match3/view/QEraseObstacleViews.h"

namespace QMatch3 {

namespace {

// Missing runtime data counts as having no such goal, so callers can ask without a null test of
// their own and the goal display is left alone.
bool GoalHas(const std::shared_ptr<QEraseRuntimeData>& runtime, QLvTarget target) {
    return runtime && runtime->goal.HasTarget(target);
}

int WholeNumber(const std::string& text) {
    int value = 0;
    // Reading stops at the first character that is not a digit, and value keeps its 0 when no
    // number is found or it does not fit an int. So "3" and "3,5" both give 3, while "x" and an
    // empty text give 0.
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

}  // namespace

QEraseAnimPtr QBoardPredefinedAnim::EraseWithFx(const QEraseElementPtr& e, std::string_view effect,
                                                std::string_view sounds) {
    if (isEmptyAnim || !e) return QEmptyPredefinedAnim::EraseWithFx(e, effect, sounds);
    // A piece that must fly to the goal is erased by the flight alone. The effect and the sounds
    // passed in are not used on that path, and the view is left to FlyToTarget.
    if (NeedFlyTarget(e->name())) return FlyToTarget(e, true, 0.0f);
    auto sequence = NewSequence();
    // The pop is optional: without a view the sequence begins directly with the callback, so
    // sound, goal and effect are not lost. With one, they wait for the 0.15 seconds of swelling.
    if (QEraseElementView* view = ViewOf(*e)) {
        auto pop = engine::Tweens::Scale(view->GetTransform(), glm::vec3(1.15f, 1.15f, 1.0f), 0.15f);
        pop->SetEase(engine::Ease::OutSine);
        sequence->Append(pop);
    }
    // The two string views may point at text that is gone by the time the callback runs, so both
    // are copied into strings that the callback owns.
    sequence->AppendCallback([this, e, fx = std::string(effect), sound = std::string(sounds)] {
        PlayAudio(sound);
        const QLvTarget target = QTargetHelper::GetTarget(e->name());
        if (GoalHas(_runtimeData, target)) ReduceTargetDisplay(target);
        FxWithDuration(fx, e->coordinate(), 2.0f, 0.0f);
    });
    // No interval stands between the two callbacks, so the piece disappears just as its effect
    // begins.
    sequence->AppendCallback([this, e] { ReleaseElementView(e); });
    return Wrap(sequence);
}

QEraseAnimPtr QBoardPredefinedAnim::EraseColorWoodWithFx(const QEraseElementPtr& e, std::string_view effect,
                                                         std::string_view sounds) {
    if (isEmptyAnim || !e) return QEmptyPredefinedAnim::EraseColorWoodWithFx(e, effect, sounds);
    if (NeedFlyTarget(e->name())) return FlyToTarget(e, true, 0.0f);
    auto sequence = NewSequence();
    // Unlike EraseWithFx, there is no swelling first, and the sounds go to PlayRandomAudio instead
    // of PlayAudio. The order of sound, goal display, effect and release is the same.
    sequence->AppendCallback([this, e, fx = std::string(effect), sound = std::string(sounds)] {
        PlayRandomAudio(std::string_view(sound));
        const QLvTarget target = QTargetHelper::GetTarget(e->name());
        if (GoalHas(_runtimeData, target)) ReduceTargetDisplay(target);
        FxWithDuration(fx, e->coordinate(), 2.0f, 0.0f);
    });
    sequence->AppendCallback([this, e] { ReleaseElementView(e); });
    return Wrap(sequence);
}

QEraseAnims QBoardPredefinedAnim::ModifyColorWood(const QEraseElementPtr& oldElement,
                                                  const QEraseElementPtr& newElement, float delay) {
    if (isEmptyAnim || !oldElement || !newElement)
        return QEmptyPredefinedAnim::ModifyColorWood(oldElement, newElement, delay);
    // The wood cracks in its own colour: a changed copy, the shared row stays as it is.
    QElementCfgItem cfg = QEraseConfig::elementConfig().GetConfig(oldElement->name()).Copy();
    // The old element's param holds the colour as text, and its name completes the effect's name.
    // A param without a number reads as 0, so the effect of colour 0 is asked for. The copy is
    // changed before ModifyElementTween receives it.
    cfg.erase_fx = "fx_wood_2_" + std::string(QEraseDefine::GetColorDesc(WholeNumber(oldElement->param())));
    return WrapOne(ModifyElementTween(oldElement, newElement, delay, cfg));
}

QEraseAnimPtr QBoardPredefinedAnim::EraseColorBox(const QEraseElementPtr& e, const std::vector<int>& colors) {
    // One test covers a null element, switched-off animations, a missing view and a view of
    // another kind. The element is checked first, so it is not dereferenced when null.
    auto* box = e && !isEmptyAnim ? dynamic_cast<QEraseColorBoxView*>(ViewOf(*e)) : nullptr;
    if (!box) return QEmptyPredefinedAnim::EraseColorBox(e, colors);
    engine::Ref<QEraseColorBoxView> view(box);
    const QCoordinate cell = e->coordinate();
    auto sequence = NewSequence();
    for (std::size_t i = 0; i < colors.size(); ++i) {
        // The gap comes before each colour but the first, so three colours go at 0, 0.1 and 0.2
        // seconds. An empty list gives a sequence with no steps.
        if (i > 0) sequence->AppendInterval(0.1f);
        sequence->AppendCallback([this, view, cell, color = colors[i]] {
            QEraseColorBoxView* v = view.Get();
            if (!v) return;
            // EraseColor changes the view and reports the slot it cleared. A negative slot ends
            // this step without effect, goal change or clip; the colours after it still get their
            // turn.
            const int slot = v->EraseColor(color);
            if (slot < 0) return;
            // The rocket is optional: if the slot lies outside the list, the Ref stays empty and
            // the effect appears on the cell with its own look.
            engine::Ref<engine::SpriteRenderer> rocket;
            if (static_cast<std::size_t>(slot) < v->rockets.size())
                rocket = v->rockets[static_cast<std::size_t>(slot)];
            // Two neighbouring slots share one effect: slots 0 and 1 give number 1, slots 2 and 3
            // give number 2.
            FxWithDuration("Fx_ColorBox_" + std::to_string(slot / 2 + 1), cell, 2.0f, 0.0f,
                           [rocket](engine::GameObject& fx) {
                               const engine::SpriteRenderer* source = rocket.Get();
                               if (!source) return;
                               fx.GetTransform().SetPosition(source->GetTransform().Position());
                               // The effect takes over the rocket's sprite and its sorting order
                               // and layer, so it looks like the rocket that was just cleared and
                               // is drawn at the same depth.
                               if (auto* look = fx.GetComponentInChildren<engine::SpriteRenderer>(true)) {
                                   look->SetSprite(source->GetSprite());
                                   look->SetSortingOrder(source->SortingOrder());
                                   look->SetSortingLayerName(source->SortingLayerName());
                               }
                           });
            if (GoalHas(_runtimeData, QLvTarget::COLOR_BOX)) ReduceTargetDisplay(QLvTarget::COLOR_BOX);
            // The slot has already been cleared by EraseColor, so this is true for the colour that
            // empties the box. That one gets the closing clip, and the two random sounds are kept
            // for the colours before it.
            if (v->IsEmpty()) {
                v->PlayAnimation("Nest_Trigger_box", 0, {});
            } else {
                PlayAudio(_random.Range(0, 2) == 0 ? "m3_color_box_erase_01" : "m3_color_box_erase_02");
                v->PlayAnimation("Nest_Trigger", 0, {});
            }
        });
    }
    return Wrap(sequence);
}

QEraseAnimPtr QBoardPredefinedAnim::EraseColorBottle(const QEraseElementPtr& e,
                                                     const std::vector<int>& colors) {
    auto* bottle = e && !isEmptyAnim ? dynamic_cast<QEraseColorBottleView*>(ViewOf(*e)) : nullptr;
    if (!bottle) return QEmptyPredefinedAnim::EraseColorBottle(e, colors);
    engine::Ref<QEraseColorBottleView> view(bottle);
    auto sequence = NewSequence();
    for (std::size_t i = 0; i < colors.size(); ++i) {
        if (i > 0) sequence->AppendInterval(0.1f);
        // Besides the view, the element is captured, because the last colour also releases its
        // view and each step reads its cell when it runs.
        sequence->AppendCallback([this, e, view, color = colors[i]] {
            QEraseColorBottleView* v = view.Get();
            if (!v) return;
            const int slot = v->EraseColor(color);
            if (slot < 0) return;
            // The view's own position is the fallback; the bottle's replaces it if the slot has a
            // picture. It is copied here, so placing the effect does not depend on the view still
            // existing.
            glm::vec3 at = v->GetTransform().Position();
            if (static_cast<std::size_t>(slot) < v->bottles.size() &&
                v->bottles[static_cast<std::size_t>(slot)])
                at = v->bottles[static_cast<std::size_t>(slot)]->GetTransform().Position();
            const QCoordinate cell = e->coordinate();
            FxWithDuration(
                "fx_colorbottle_" + std::string(QEraseDefine::GetColorDesc(color)), cell, 2.0f, 0.0f,
                [this, at](engine::GameObject& fx) {
                    PlayAudio(_random.Range(0, 2) == 0 ? "m3_color_bottle_01" : "m3_color_bottle_02");
                    fx.GetTransform().SetPosition(at);
                });
            if (GoalHas(_runtimeData, QLvTarget::COLOR_BOTTLE)) ReduceTargetDisplay(QLvTarget::COLOR_BOTTLE);
            // Colours before the last only shake the holder and stop here. The step that empties
            // it goes on to the burst below, which removes it.
            if (!v->IsEmpty()) {
                v->PlayAnimation("Nest_Trigger", 0, {});
                return;
            }
            FxWithDuration("fx_colorbottle_boom", cell, 2.0f, 0.0f, [this, e, cell](engine::GameObject& fx) {
                // The burst is aimed half a cell further on both axes: cell (3, 4) becomes (3.5,
                // 4.5). Without a map board it stays where FxWithDuration put it.
                if (_mapBoard)
                    fx.GetTransform().SetPosition(_mapBoard->Coordinate2WordPos(
                        static_cast<float>(cell.x) + 0.5f, static_cast<float>(cell.y) + 0.5f));
                // The release is done in the burst's own callback, with the effect object at hand,
                // so the picture does not vanish before the burst is there to cover it.
                ReleaseElementView(e);
                PlayAudio("m3_color_bottle_last");
            });
        });
    }
    return Wrap(sequence);
}

QEraseAnimPtr QBoardPredefinedAnim::SafeBoxEraseOneLayer(const QEraseElementPtr& e, int layersBefore) {
    if (isEmptyAnim || !e) return QEmptyPredefinedAnim::SafeBoxEraseOneLayer(e, layersBefore);
    // Acts at once: the layer goes as the rules take it.
    const std::string layer = std::to_string(layersBefore);
    // Effect and sound are numbered by the layers there were before this loss: with layersBefore
    // at 3, the names are "FX_SafeBox_3_disappear" and "m3_safety_box_3".
    FxWithDuration("FX_SafeBox_" + layer + "_disappear", e->coordinate(), 2.0f, 0.0f);
    PlayAudio("m3_safety_box_" + layer);
    const auto* box = dynamic_cast<const QEraseSafeBoxElement*>(e.get());
    // Redrawing needs both the safe box model and its own kind of view. If either is missing, the
    // effect and the sound above still play.
    if (auto* view = box ? dynamic_cast<QEraseSafeBoxView*>(ViewOf(*e)) : nullptr) {
        view->PlayAnimation("StrongBox_appear", 0, {});
        // ShowBox is given the model and not layersBefore, so the picture follows the state the
        // box has at the time of this call.
        view->ShowBox(*box);
    }
    return nullptr;
}

QEraseAnims QBoardPredefinedAnim::ModifyBooster(const QEraseElementPtr& oldElement,
                                                const QEraseElementPtr& newElement, float delay) {
    if (isEmptyAnim || !oldElement || !newElement)
        return QEmptyPredefinedAnim::ModifyBooster(oldElement, newElement, delay);
    auto sequence = NewSequence();
    sequence->AppendInterval(delay);
    sequence->AppendCallback([this, oldElement, newElement] {
        PlayAudio("m3_booster_replace");
        ReleaseElementView(oldElement);
        if (QEraseElementView* view = CreateElementView(newElement)) {
            // The new piece starts at nothing and grows to full size in 0.4 seconds, passing it
            // briefly and settling back because of OutBack. This tween is not appended, so the
            // sequence does not wait for the growth to end.
            view->GetTransform().SetLocalScale(0.0f);
            engine::Tweens::Scale(view->GetTransform(), glm::vec3(1.0f), 0.4f)
                ->SetEase(engine::Ease::OutBack, 3.0f);
        }
    });
    // With no interval after the swap, the burst shows while the new piece is still growing. It
    // uses the old element's cell, which can be read because the callback keeps the element.
    sequence->AppendCallback(
        [this, oldElement] { FxWithDuration("fx_tihuan_baozha", oldElement->coordinate(), 2.0f, 0.0f); });
    return WrapOne(sequence);
}

QEraseAnims QBoardPredefinedAnim::RainBowErase(const QEraseElementPtr& e, int colorIndex, bool erased) {
    QEraseElementView* base = e && !isEmptyAnim ? ViewOf(*e) : nullptr;
    if (!base) return QEmptyPredefinedAnim::RainBowErase(e, colorIndex, erased);
    // Any view is enough to go on. If it is not a cake view this Ref stays empty, which drops the
    // cake's clips but leaves the sounds, the towel's flight and the release.
    engine::Ref<QEraseRainbowCakeView> cake(dynamic_cast<QEraseRainbowCakeView*>(base));
    auto sequence = NewSequence();
    sequence->AppendInterval(0.04f);
    sequence->AppendCallback([cake, colorIndex] {
        if (QEraseRainbowCakeView* v = cake.Get()) {
            v->PlayFx(colorIndex);
            v->UpdateColor(false);
        }
    });
    if (erased) {
        // The clip and sound start while the response is being built, before the returned sequence
        // plays. Only the colour change and the release wait for the sequence.
        if (cake) cake->PlayAniamtion("RainbowCake_Disappear");
        PlayAudio("m_towel_box_collect");
        // Added to the first 0.04 seconds, this puts the release 1.54 seconds into the sequence,
        // leaving the disappearing clip time to show.
        sequence->AppendInterval(1.5f);
        sequence->AppendCallback([this, e] { ReleaseElementView(e); });
    } else {
        if (cake) cake->PlayAniamtion("RainbowCake_Trigger");
        PlayAudio("m_towel_collect");
    }
    QEraseAnims result;
    // The towel is a picture's model only: it never enters the board.
    auto towel = QEraseElementFactory::Create(QElementName::TOWEL);
    // Colour and cell have to be set before FlyToTarget is called, since the towel's model is all
    // it is given to draw from besides the start position.
    towel->SetCommonValue(QEraseElement::CommonIntKey::COLOR, colorIndex);
    towel->SetCoordinate(e->coordinate());
    if (NeedFlyTarget(QElementName::TOWEL)) {
        // The flight starts at the towel's own place on the cake, read now, before the sequence
        // updates the colours. Another kind of view offers only its centre position.
        const glm::vec3 from = cake ? cake->GetTowelPostion(colorIndex) : base->GetTransform().Position();
        if (QEraseAnimPtr flight = FlyToTarget(towel, false, from, 0.0f)) result.push_back(flight);
    }
    result.push_back(Wrap(sequence));
    return result;
}

QEraseAnims QBoardPredefinedAnim::AppleBox(const QEraseElementPtr& box, int applesTaken) {
    auto* nest = box && !isEmptyAnim ? dynamic_cast<QEraseAppleBoxElement*>(box.get()) : nullptr;
    QEraseElementView* view = nest ? ViewOf(*box) : nullptr;
    if (!view) return QEmptyPredefinedAnim::AppleBox(box, applesTaken);
    // The count is used as what remains after the taking, so the eggs taken sit at indexes from
    // left upward.
    const int left = nest->appleCount();
    if (left < 0) return {};
    const std::string suffix(QEraseDefine::GetElementResourceSuffix(QElementGroup::APPLE_BOX));
    engine::Ref<QEraseNestView> nestView(dynamic_cast<QEraseNestView*>(view));
    const QCoordinate cell = box->coordinate();
    // The eggs pop as the rules take them, outside the player.
    auto pops = NewSequence();
    // The highest egg goes first. With 2 left and 3 taken, k runs 2, 1, 0 and the eggs at 4, 3 and
    // 2 pop 0.1 seconds apart. With none taken, the loop adds nothing.
    for (int k = applesTaken - 1; k >= 0; --k) {
        // The picture is looked up while building and held by a Ref; the effect moves to it only
        // if it still exists, and otherwise stays at the cell.
        engine::Ref<engine::SpriteRenderer> egg(nestView ? nestView->GetEgg(left + k) : nullptr);
        pops->AppendCallback([this, nestView, egg, cell, suffix, shown = left + k] {
            FxWithDuration("fx_dish" + suffix, cell, 1.0f, 0.0f, [egg](engine::GameObject& fx) {
                if (const engine::SpriteRenderer* picture = egg.Get())
                    fx.GetTransform().SetPosition(picture->GetTransform().Position());
            });
            if (GoalHas(_runtimeData, QLvTarget::APPLE)) ReduceTargetDisplay(QLvTarget::APPLE);
            // The nest is updated once per egg, after that egg's effect has been requested, so its
            // pictures change in step with the pops and not all at once.
            if (QEraseNestView* v = nestView.Get()) v->ActiveChild(shown);
        });
        pops->AppendInterval(0.1f);
    }
    auto sequence = NewSequence();
    // An emptied nest bursts after 0.1 seconds and is released in the burst's callback. One that
    // still has eggs only shakes and plays a sound.
    if (left == 0) {
        sequence->AppendInterval(0.1f);
        sequence->AppendCallback([this, box, cell, suffix] {
            FxWithDuration("fx_grass_boom" + suffix, cell, 2.0f, 0.0f,
                           [this, box, cell](engine::GameObject& fx) {
                               if (_mapBoard)
                                   fx.GetTransform().SetPosition(_mapBoard->Coordinate2WordPos(
                                       static_cast<float>(cell.x) + 0.5f, static_cast<float>(cell.y) + 0.5f));
                               ReleaseElementView(box);
                               PlayAudio("m3_jambox_boom");
                           });
        });
    } else {
        sequence->AppendCallback([this, box] {
            // The view is looked up again when the step runs, because the one found at the start
            // may have been released by then.
            if (QEraseElementView* v = ViewOf(*box)) v->PlayAnimation("Nest_Trigger", 0, {});
            PlayRandomAudio(std::string_view(
                QEraseConfig::elementConfig().GetConfig(QElementName::APPLE_BOX).erase_sound));
        });
    }
    return WrapOne(sequence);
}

}  // namespace QMatch3
