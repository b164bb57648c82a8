// The catalogue's obstacles that lose one level per hit: the cake, the buttons of a chain, the
// pudding, and the bear freed when its cells are uncovered. The rules have written the new level
// before the call, so one call can step through several lost levels.
#include <algorithm>
#include <string>

#include "engine/anim/Tweens.h"
#include "engine/scene/GameObject.h"
#include "game/match3/effects/QBoardPredefinedAnim.h"
#include "game/match3/effects/QTweenAnim.h"
#include "game/match3/model/QEraseButtonElement.h"
#include "game/match3/model/QEraseCell.h"
#include "game/match3/model/QEraseMap.h"
#include "game/match3/rules/QTargetHelper.h"
#include "game/match3/view/QEraseElementVariants.h"
#include "game/match3/view/QEraseElementView.h"
#include "game/match3/view/QEraseMapGrid.h"
#include "game/match3/view/QEraseObstacleViews.h"

namespace QMatch3 {

namespace {

// Plays the loss of levels on cakes, buttons, puddings and bears. CakeErase and the ButtonErase
// that takes an old level compare it with the level the element holds now, and StepDownLevel
// queues one callback for each level to show. The step that reaches level 0 goes to LastStepOff,
// which starts the flight or the erase itself. Both forms of ButtonErase end with
// RedrawButtonChain once the button goes, for the connectors of its neighbours. PuddingErase acts
// at once and hands back no animation.
constexpr float kStepGap = 0.1f;

int LevelOf(const QEraseElement& e) { return e.GetCommonValue(QEraseElement::CommonIntKey::LEVEL); }

// "m3_cake{k}_01" or "_02" for a shown level: k is the level + 1, at most 3.
std::vector<std::string> CakeSounds(int shownLevel) {
    // Shown level 0 gives cake1, 1 gives cake2, and 2 or more gives cake3, so a cake with more
    // levels repeats the last pair of sounds.
    const int k = std::min(shownLevel + 1, 3);
    return {"m3_cake" + std::to_string(k) + "_01", "m3_cake" + std::to_string(k) + "_02"};
}

}  // namespace

// --- The bear -----------------------------------------------------------------------------------

QEraseAnimPtr QBoardPredefinedAnim::BearErase(const QEraseElementPtr& e, float delay) {
    if (isEmptyAnim || !e) return QEmptyPredefinedAnim::BearErase(e, delay);
    if (NeedFlyTarget(e->name())) {
        glm::vec3 start(0.0f);
        // The flight starts at the bear's own position, as its view reports it. With no view, or
        // one of another type, it starts from the origin.
        if (auto* bear = dynamic_cast<QEraseBearView*>(ViewOf(*e))) start = bear->GetPosition();
        return FlyToTarget(e, true, start, delay);
    }
    const QLvTarget target = QTargetHelper::GetTarget(e->name());
    auto sequence = NewSequence();
    // The wait comes first so that the counter drops together with the erase and not at the call.
    // The flight branch hands the same delay to FlyToTarget instead.
    sequence->AppendInterval(delay);
    sequence->AppendCallback([this, target] { ReduceTargetDisplay(target); });
    AppendCommonErase(e, *sequence);
    return Wrap(sequence);
}

// --- Cakes and buttons --------------------------------------------------------------------------

// The steps from the old level down to the element's level now, 0.1 s apart; a step that shows
// level 0 or less is the last one.
void QBoardPredefinedAnim::StepDownLevel(const QEraseElementPtr& e, int oldLevel, bool button,
                                         engine::Sequence& sequence) {
    // The element already holds its final level, so the steps are counted from oldLevel. From 3 to
    // 1 there are two: level 2 is shown at once and level 1 after 0.1 s. The element must not be
    // null here; the callers check it.
    const int steps = oldLevel - LevelOf(*e);
    for (int k = 0; k < steps; ++k) {
        if (k > 0) sequence.AppendInterval(kStepGap);
        const int shown = oldLevel - 1 - k;
        // Stops at the first step to reach 0, so an element whose level fell below zero is still
        // removed only once: from 2 to -1 gives level 1, then LastStepOff.
        if (shown <= 0) {
            sequence.AppendCallback([this, e, button] { LastStepOff(e, button); });
            break;
        }
        // The level shown is captured as a number, because reading the element inside the callback
        // would give the final level at every step.
        sequence.AppendCallback([this, e, shown, button] {
            if (button)
                PlayAudio("m3_button");
            else
                PlayRandomAudio(CakeSounds(shown));
            // The effect is numbered after the level being lost, one above the level left: going
            // from 3 to 2 plays FX_Cake3 or FX_Button3.
            FxWithDuration((button ? "FX_Button" : "FX_Cake") + std::to_string(shown + 1), e->coordinate(),
                           1.0f, 0.0f);
            QEraseElementView* view = ViewOf(*e);
            // A cast that does not fit, or a null view, gives null, so only the view's own kind is
            // redrawn and a missing view is skipped.
            if (auto* cake = dynamic_cast<QEraseCakeView*>(view)) cake->ShowCake(shown);
            if (auto* press = dynamic_cast<QEraseButtonView*>(view)) press->UpdateButtonSprite(shown);
            if (view) view->PlayAnimation("4_Click", 0, {});
        });
    }
}

// The last level goes: the element flies to its counter, or lowers it and is erased in place.
void QBoardPredefinedAnim::LastStepOff(const QEraseElementPtr& e, bool button) {
    if (button) {
        if (auto* press = dynamic_cast<QEraseButtonView*>(ViewOf(*e)); press && _eraseMap)
            press->ShowButtonConnect(*_eraseMap);
    }
    // Stays null for a cake and is read only in the button branch below.
    const char* sound = button ? "m3_button" : nullptr;
    if (NeedFlyTarget(e->name())) {
        if (button) {
            PlayAudio(sound);
            FxWithDuration("FX_Button1", e->coordinate(), 1.0f, 0.05f);
        }
        // This runs inside a callback with no caller to hand the flight to, so it is played here.
        // FlyToTarget may return null.
        if (QEraseAnimPtr flight = FlyToTarget(e, true, 0.0f)) flight->Play();
        return;
    }
    const QLvTarget target = QTargetHelper::GetTarget(e->name());
    auto off = NewSequence();
    off->AppendCallback([this, e, target, button] {
        ReduceTargetDisplay(target);
        FxWithDuration(button ? "FX_Button1" : "FX_Cake1", e->coordinate(), 1.0f, 0.05f);
        if (button)
            PlayAudio("m3_button");
        else
            PlayRandomAudio(CakeSounds(0));
    });
    AppendCommonErase(e, *off);
}

// Every side neighbour of the same chain redraws its connectors.
void QBoardPredefinedAnim::RedrawButtonChain(const QEraseElementPtr& button) {
    auto* self = dynamic_cast<QEraseButtonElement*>(button.get());
    // Anything that is not a button, null included, ends here.
    if (!self || !_eraseMap) return;
    const QCoordinate co = button->coordinate();
    // Only the four direct neighbours are visited; diagonal cells and the rest of the chain keep
    // their connectors.
    const QCoordinate sides[] = {{co.x - 1, co.y}, {co.x + 1, co.y}, {co.x, co.y + 1}, {co.x, co.y - 1}};
    for (QCoordinate side : sides) {
        QEraseCell* cell = _eraseMap->GetCell(side);
        if (!cell) continue;
        const QEraseElementPtr& other = cell->Get(QElementLayer::OBJECT);
        auto* neighbour = dynamic_cast<QEraseButtonElement*>(other.get());
        // An empty object layer fails the cast and is skipped like any other element. A button
        // with another index belongs to a different chain.
        if (!neighbour || neighbour->buttonIndex() != self->buttonIndex()) continue;
        if (auto* view = dynamic_cast<QEraseButtonView*>(ViewOf(*other))) view->ShowButtonConnect(*_eraseMap);
    }
}

QEraseAnimPtr QBoardPredefinedAnim::CakeErase(const QEraseElementPtr& cake, int oldLevel) {
    if (isEmptyAnim || !cake) return QEmptyPredefinedAnim::CakeErase(cake, oldLevel);
    // No level lost, for example 2 and still 2, gives null and not an empty sequence.
    if (oldLevel - LevelOf(*cake) <= 0) return nullptr;
    auto sequence = NewSequence();
    StepDownLevel(cake, oldLevel, false, *sequence);
    return Wrap(sequence);
}

QEraseAnimPtr QBoardPredefinedAnim::ButtonErase(QEraseMap& board, const QEraseElementPtr& button,
                                                int oldLevel) {
    if (isEmptyAnim || !button) return QEmptyPredefinedAnim::ButtonErase(board, button, oldLevel);
    const int level = LevelOf(*button);
    if (oldLevel - level <= 0) return nullptr;
    auto sequence = NewSequence();
    StepDownLevel(button, oldLevel, true, *sequence);
    // Only a button that is gone changes its neighbours. The extra gap puts the redraw after the
    // last step: from 2 to 0, level 1 shows at 0 s, LastStepOff runs at 0.1 s and the redraw at
    // 0.2 s.
    if (level <= 0) {
        sequence->AppendInterval(kStepGap);
        sequence->AppendCallback([this, button] { RedrawButtonChain(button); });
    }
    return Wrap(sequence);
}

QEraseAnimPtr QBoardPredefinedAnim::ButtonErase(QEraseMap& board, const QEraseElementPtr& button) {
    if (isEmptyAnim || !button) return QEmptyPredefinedAnim::ButtonErase(board, button);
    // Read at the call, so the effect keeps this number even if the level changes before the
    // callback runs.
    const int level = LevelOf(*button);
    auto sequence = NewSequence();
    sequence->AppendCallback([this, button, level] {
        PlayAudio("m3_button");
        FxWithDuration("FX_Button" + std::to_string(level), button->coordinate(), 1.0f, 0.0f);
    });
    sequence->AppendInterval(kStepGap);
    // The flight or erase started here is separate from the outer sequence, which goes on to the
    // redraw 0.1 s later without waiting for it.
    sequence->AppendCallback([this, button] {
        if (auto* view = dynamic_cast<QEraseButtonView*>(ViewOf(*button)); view && _eraseMap)
            view->ShowButtonConnect(*_eraseMap);
        if (NeedFlyTarget(button->name())) {
            if (QEraseAnimPtr flight = FlyToTarget(button, true, 0.0f)) flight->Play();
            return;
        }
        const QLvTarget target = QTargetHelper::GetTarget(button->name());
        auto off = NewSequence();
        off->AppendCallback([this, target] { ReduceTargetDisplay(target); });
        AppendCommonErase(button, *off);
    });
    sequence->AppendInterval(kStepGap);
    sequence->AppendCallback([this, button] { RedrawButtonChain(button); });
    return Wrap(sequence);
}

// --- The pudding --------------------------------------------------------------------------------

QEraseAnimPtr QBoardPredefinedAnim::PuddingErase(const QEraseElementPtr& pudding, int layer) {
    if (isEmptyAnim || !pudding) return QEmptyPredefinedAnim::PuddingErase(pudding, layer);
    PlayRandomAudio(std::vector<std::string>{"m3_jelly_01", "m3_jelly_02", "m3_jelly_03"});
    // Limits the number to the range 1 to 6: layer 0 plays Fx_Pudding1 and layer 9 plays
    // Fx_Pudding6.
    const int shown = std::clamp(layer, 1, 6);
    FxWithDuration("Fx_Pudding" + std::to_string(shown), pudding->coordinate(), 2.0f, 0.0f);
    if (layer > 1) FxWithDuration("FX_Pudding_click", pudding->coordinate(), 2.0f, 0.0f);
    if (pudding->group() == QElementGroup::PUDDING)
        if (auto* view = dynamic_cast<QErasePuddingView*>(ViewOf(*pudding))) view->ShowPudding();
    // The layer passed in only picks the effects; the level stored in the element decides whether
    // its view goes.
    if (LevelOf(*pudding) <= 0) ReleaseElementView(pudding);
    // Everything has already been started, so there is nothing for the caller to play or wait for.
    return nullptr;
}

}  // namespace QMatch3
