// The catalogue's move hints and the tap marker. The hint loop keeps breathing on the tweening
// library's clock until the controller hides it; none of these hand the player an animation.
#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <utility>

#include "engine/anim/Easing.h"
#include "engine/anim/Tweens.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/particles/ParticleSystem.h"
#include "engine/scene/GameObject.h"
#include "game/match3/effects/QBoardPredefinedAnim.h"
#include "game/match3/model/QEraseCell.h"
#include "game/match3/model/QEraseDefine.h"
#include "game/match3/model/QEraseMap.h"
#include "game/match3/view/QEraseAccessoryViews.h"
#include "game/match3/view/QEraseElementPool.h"
#include "game/match3/view/QEraseElementView.h"
#include "game/match3/view/QEraseMapBoard.h"
#include "game/match3/view/QEraseMapGrid.h"

namespace QMatch3 {

namespace {

using Outlines = std::vector<engine::Ref<engine::SpriteRenderer>>;

// The first sprite renderer under a view, the one whose order stands for the view's.
engine::SpriteRenderer* FirstSprite(QEraseElementView& view) {
    // The search takes in inactive children too, so a view whose picture is hidden still gives an
    // order. It returns null when there is no sprite at all, and HintBreath then leaves the sort
    // orders as they are.
    return view.Owner().GetComponentInChildren<engine::SpriteRenderer>(true);
}

// Sets the alpha at once, with no fade. The colour is written as plain white, so a tint on an
// outline is not kept. Renderers that have gone since the list was made are passed over.
void SetOutlineAlpha(const Outlines& outlines, float alpha) {
    for (const auto& ref : outlines)
        if (engine::SpriteRenderer* renderer = ref.Get())
            renderer->SetColor(engine::Color{1.0f, 1.0f, 1.0f, alpha});
}

// Every remembered outline fades from its alpha at the start of the step to `to`.
engine::TweenPtr FadeOutlines(const Outlines& outlines, float to, float duration, engine::Ease ease) {
    // Filled on the first update and not here: HintBreath builds its four fades together, before
    // the earlier ones have run, so the alphas read now would be wrong for the later steps. The
    // vector is shared so that it lasts from one update to the next.
    auto from = std::make_shared<std::vector<float>>();
    auto tween = engine::Tweens::Value(0.0f, 1.0f, duration, [outlines, from, to](float u) {
        // The sizes differ just once, on the first update, when `from` is still empty. A lost
        // renderer still pushes 0, which keeps the two lists index for index; skipping it would
        // give later outlines the alpha of a neighbour.
        if (from->size() != outlines.size()) {
            from->clear();
            for (const auto& ref : outlines) from->push_back(ref ? ref->GetColor().a : 0.0f);
        }
        // A plain blend from the remembered alpha: going from 0.9 to 1.0, u = 0.5 gives 0.9 + 0.1
        // * 0.5 = 0.95.
        for (std::size_t i = 0; i < outlines.size(); ++i)
            if (engine::SpriteRenderer* renderer = outlines[i].Get())
                renderer->SetColor(engine::Color{1.0f, 1.0f, 1.0f, (*from)[i] + (to - (*from)[i]) * u});
    });
    tween->SetEase(ease);
    return tween;
}

// A move and a scale of the root together, over one step.
void AppendRootStep(engine::Sequence& sequence, engine::Transform& root, glm::vec2 to, float scale,
                    float duration, engine::Ease ease, engine::TweenPtr joined) {
    auto move = engine::Tweens::LocalMove(root, to, duration);
    move->SetEase(ease);
    auto grow = engine::Tweens::Scale(root, glm::vec3(scale, scale, 1.0f), duration);
    grow->SetEase(ease);
    // The outline fade is appended first and so opens the step; the move and the scale join it and
    // start at the same moment. HintBreath passes a fade of the same duration, so the three also
    // end together and the next step starts from a settled pose.
    sequence.Append(joined);
    sequence.Join(move);
    sequence.Join(grow);
}

// Pooled and reused effects can hold particles from their last showing. Stopping and clearing
// before Play makes the effect start from nothing.
void RestartParticles(engine::GameObject& fx) {
    for (engine::ParticleSystem* system : fx.GetComponentsInChildren<engine::ParticleSystem>(true)) {
        system->Stop(false);
        system->Clear(false);
        system->Play(false);
    }
}

}  // namespace

// --- Move hints ---------------------------------------------------------------------------------

void QBoardPredefinedAnim::HintNormal(const std::vector<QCoordinate>& cos, QCoordinate from, QCoordinate to,
                                      bool isSpecialSwap, bool scale) {
    // A running hint is never replaced: while _hintSeq is set the call does nothing, so HideHint
    // has to come before a hint for another move.
    if (isEmptyAnim || _hintSeq || !_eraseMap) return;
    _outLineRenders.clear();
    _outLineElementViews.clear();
    std::vector<QCoordinate> outlined;
    // In an ordinary swap the piece on `to` is not part of the match, since it gives way to the
    // one from `from`. With cos (2,3), (3,3), (4,3), from (4,4) and to (4,3), the outlines go on
    // (2,3), (3,3) and (4,4). A special swap uses both pieces, so there (4,3) is outlined as well.
    for (QCoordinate co : cos)
        if (isSpecialSwap || co != to) outlined.push_back(co);
    // The pattern may or may not list the moving cell already; the search keeps it from being
    // outlined twice.
    if (std::find(outlined.begin(), outlined.end(), from) == outlined.end()) outlined.push_back(from);
    if (isSpecialSwap && std::find(outlined.begin(), outlined.end(), to) == outlined.end())
        outlined.push_back(to);
    for (QCoordinate co : outlined) {
        QEraseCell* cell = _eraseMap->GetCell(co);
        const QEraseElementPtr piece = cell ? cell->Get(QElementLayer::OBJECT) : nullptr;
        QEraseElementView* view = piece ? ViewOf(*piece) : nullptr;
        if (!view || !QEraseDefine::IsMainObjectElement(piece->group())) continue;
        engine::SpriteRenderer* outline = view->ShowOutLine();
        if (!outline) continue;
        // Outlines begin invisible, and the first breath brings them up from 0.
        outline->SetColor(engine::Color{1.0f, 1.0f, 1.0f, 0.0f});
        // The renderers are kept for the fades and the views for HideHint, which has to switch off
        // each outline shown here.
        _outLineRenders.emplace_back(outline);
        _outLineElementViews.emplace_back(view);
    }
    if (!_eraseMap->GetCell(from)) return;

    glm::vec2 d = QEraseMapBoard::Coordinate2Pos(to) - QEraseMapBoard::Coordinate2Pos(from);
    // When both coordinates give the same position the direction stays zero, because normalising a
    // zero vector would divide by zero. The piece then swells without leaning.
    if (glm::length(d) > 0.0f) d = glm::normalize(d);
    const glm::vec2 moveTo1 = 16.64f * d;
    const glm::vec2 moveTo2 = 12.8f * d;
    auto loop = engine::Tweens::Sequence();
    if (_mapBoard) loop->SetTarget(_mapBoard->Owner());
    // The callbacks take coordinates and not views, so each round looks up the piece that is in
    // the cell at that time. The outline list, by contrast, is fixed when the hint starts.
    loop->AppendCallback([this, from, to, moveTo1, moveTo2] { HintBreath(from, to, moveTo1, moveTo2); });
    if (scale) loop->AppendCallback([this, cos, to] { HintPulse(cos, to); });
    // One breath lasts 0.5 + 0.175 + 0.175 + 0.9 = 1.75 seconds. The loop waits 1.82, which leaves
    // 0.07 seconds of rest before the next one. Lengthening a step in HintBreath or HintPulse
    // beyond that gap would make two rounds overlap on the same root.
    loop->AppendInterval(1.82f);
    loop->SetLoops(engine::Tween::kForever);
    _hintSeq = loop;
}

// One breath of the moving piece: it leans toward the cell it would move to, twice, and settles,
// while its outline and the others glow up and fade.
void QBoardPredefinedAnim::HintBreath(QCoordinate from, QCoordinate to, glm::vec2 moveTo1,
                                      glm::vec2 moveTo2) {
    QEraseCell* fromCell = _eraseMap ? _eraseMap->GetCell(from) : nullptr;
    QEraseCell* toCell = _eraseMap ? _eraseMap->GetCell(to) : nullptr;
    if (!fromCell) return;
    QEraseElement* target = toCell ? toCell->GetTopElement() : nullptr;
    QEraseElementView* targetView = target ? ViewOf(*target) : nullptr;
    engine::SpriteRenderer* targetSprite = targetView ? FirstSprite(*targetView) : nullptr;
    // A copy, because HideHint empties _outLineRenders while a breath may still be running, and
    // that breath has to finish fading the outlines it began with.
    const Outlines outlines = _outLineRenders;
    // Each layer that has a view gets a breath of its own, so a cover moves together with the
    // piece under it. Their fades write the same alphas to the same outlines, so running side by
    // side does no harm.
    for (int layer = 1; layer <= static_cast<int>(QElementLayer::OBJECT); ++layer) {
        const QEraseElementPtr& piece = fromCell->Get(static_cast<QElementLayer>(layer));
        QEraseElementView* view = piece ? ViewOf(*piece) : nullptr;
        engine::Transform* root = view ? view->root() : nullptr;
        if (!root) continue;
        view->Reset();
        // Puts the root back to its resting size, so a round starts the same even if an earlier
        // tween was cut short.
        root->SetLocalScale(glm::vec3(QEraseDefine::NORMAL_SCALE, QEraseDefine::NORMAL_SCALE, 1.0f));

        // Drawn over the cell it points at, with its lower layers, for the length of the breath.
        auto restore = std::make_shared<std::function<void()>>();
        // The lift brings the piece to target order + 50 * (10 - layer) + 2. With a target at 100
        // and layer 4 that is 402, so a piece at 20 is lifted by 382. Lower layer numbers come out
        // higher, which keeps covers above their piece, and the outline at 101 lies between the
        // target and the moving piece.
        engine::SpriteRenderer* pieceSprite = FirstSprite(*view);
        if (pieceSprite && targetSprite) {
            const int lift =
                targetSprite->SortingOrder() + 50 * (10 - layer) - pieceSprite->SortingOrder() + 2;
            view->AddSortOrderTemp(lift, *restore);
            view->FixOutLineOrder(targetSprite->SortingOrder() + 1);
        }
        engine::Ref<QEraseElementView> held(view);
        auto breath = engine::Tweens::Sequence();
        // The root's object is the target, so PushCell, which kills tweens by that object, can end
        // a breath before a blast moves the piece.
        breath->SetTarget(root->Owner());
        breath->AppendCallback([outlines] { SetOutlineAlpha(outlines, 0.0f); });
        AppendRootStep(*breath, *root, moveTo1, 1.1f, 0.5f, engine::Ease::OutSine,
                       FadeOutlines(outlines, 1.0f, 0.5f, engine::Ease::OutSine));
        AppendRootStep(*breath, *root, moveTo2, 1.08f, 0.175f, engine::Ease::OutSine,
                       FadeOutlines(outlines, 0.9f, 0.175f, engine::Ease::OutSine));
        AppendRootStep(*breath, *root, moveTo1, 1.1f, 0.175f, engine::Ease::OutSine,
                       FadeOutlines(outlines, 1.0f, 0.175f, engine::Ease::OutSine));
        AppendRootStep(*breath, *root, glm::vec2(0.0f), QEraseDefine::NORMAL_SCALE, 0.9f,
                       engine::Ease::OutBack, FadeOutlines(outlines, 0.0f, 0.9f, engine::Ease::OutBack));
        // Killed with completion too (a swap, a push), so the orders always come back.
        breath->OnKill([restore, held] {
            // The function is empty when there was no sprite to compare orders with. Swapping it
            // out before the call means it can run once at most.
            if (*restore) std::exchange(*restore, {})();
            if (QEraseElementView* current = held.Get()) current->FixOutLineOrder(0);
        });
    }
}

// The other pieces of the pattern swell and settle with the breath.
void QBoardPredefinedAnim::HintPulse(const std::vector<QCoordinate>& cos, QCoordinate to) {
    if (!_eraseMap) return;
    for (QCoordinate co : cos) {
        if (co == to) continue;
        QEraseCell* cell = _eraseMap->GetCell(co);
        QEraseElement* top = cell ? cell->GetTopElement() : nullptr;
        // The topmost element has to be a main piece with a view; a cell whose top is something
        // else, such as a cover, does not pulse.
        if (!top || !ViewOf(*top) || !QEraseDefine::IsMainObjectElement(top->group())) continue;
        const QEraseElementPtr& piece = cell->Get(QElementLayer::OBJECT);
        QEraseElementView* view = piece ? ViewOf(*piece) : nullptr;
        engine::Transform* root = view ? view->root() : nullptr;
        if (!root) continue;
        view->Reset();
        root->SetLocalScale(glm::vec3(QEraseDefine::NORMAL_SCALE, QEraseDefine::NORMAL_SCALE, 1.0f));
        auto pulse = engine::Tweens::Sequence();
        pulse->SetTarget(root->Owner());
        const std::pair<float, float> steps[] = {{1.1f, 0.5f}, {1.08f, 0.175f}, {1.1f, 0.175f}};
        // This `to` is a scale and hides the coordinate parameter of the same name. The steps
        // repeat the sizes and times of HintBreath, so the pattern swells in time with the moving
        // piece; change both together.
        for (auto [to, duration] : steps) {
            auto grow = engine::Tweens::Scale(*root, glm::vec3(to, to, 1.0f), duration);
            grow->SetEase(engine::Ease::OutSine);
            pulse->Append(grow);
        }
        auto settle = engine::Tweens::Scale(
            *root, glm::vec3(QEraseDefine::NORMAL_SCALE, QEraseDefine::NORMAL_SCALE, 1.0f), 0.9f);
        settle->SetEase(engine::Ease::OutBack);
        pulse->Append(settle);
    }
}

void QBoardPredefinedAnim::HintMerge(const std::vector<QCoordinate>& cos, QCoordinate from, QCoordinate to) {
    // Both pieces take part in a merge, so both are outlined; the rest of the pattern gets no
    // pulse.
    HintNormal(cos, from, to, true, false);
}

void QBoardPredefinedAnim::HintSpecial(const std::vector<QCoordinate>& cos, QCoordinate from,
                                       QCoordinate to) {
    if (isEmptyAnim) return;
    HintNormal(cos, from, to, true, false);
    // The outline hint and this effect are guarded apart: HintNormal checks _hintSeq, this checks
    // _fxSpecialHint. A repeated call therefore takes no second effect from the pool.
    if (_fxSpecialHint || !_mapBoard) return;
    QEraseElementPool* pool = QEraseElementPool::Instance();
    engine::GameObject* fx = pool ? pool->GetFx("FX_hint", EffectRoot()) : nullptr;
    if (!fx) return;
    _fxSpecialHint = fx;
    engine::Transform& transform = fx->GetTransform();
    transform.SetLocalScale(1.0f);
    // The effect covers both cells and is placed from the left or lower one, whichever way the
    // move goes. From (5,2) to (4,2) it sits on (4,2), turned by -90; from (4,3) to (4,2) it sits
    // on (4,2), unturned. Scale and rotation are set each time because the pool may hand back a
    // used object.
    if (from.y == to.y) {
        const QCoordinate left = from.x < to.x ? from : to;
        transform.SetPosition(_mapBoard->Coordinate2WordPos(left));
        transform.SetLocalRotation(-90.0f);
    } else {
        const QCoordinate lower = from.y < to.y ? from : to;
        transform.SetPosition(_mapBoard->Coordinate2WordPos(lower));
        transform.SetLocalRotation(0.0f);
    }
    fx->SetActive(true);
    DrawOverPieces(*fx);
    RestartParticles(*fx);
}

void QBoardPredefinedAnim::HintDoubleTap(QCoordinate doubleTap) {
    if (isEmptyAnim || !_eraseMap) return;
    QEraseCell* cell = _eraseMap->GetCell(doubleTap);
    const QEraseElementPtr piece = cell ? cell->Get(QElementLayer::OBJECT) : nullptr;
    QEraseElementView* view = piece ? ViewOf(*piece) : nullptr;
    engine::Transform* root = view ? view->root() : nullptr;
    if (!root) return;
    auto bounce = engine::Tweens::Sequence();
    bounce->SetTarget(root->Owner());
    // Five steps of 0.1 seconds, swinging less and less around 1 and ending exactly on it, so the
    // piece keeps no leftover scale.
    for (float to : {1.15f, 0.85f, 1.05f, 0.95f, 1.0f}) {
        auto step = engine::Tweens::Scale(*root, glm::vec3(to, to, 1.0f), 0.1f);
        step->SetEase(engine::Ease::OutSine);
        bounce->Append(step);
    }
    FxWithDuration("FX_tishi_1", doubleTap, 1.0f, 0.0f);
    FxWithDuration("fx_cell_flash", doubleTap, 1.8f, 0.0f, [](engine::GameObject& fx) {
        fx.GetTransform().SetLocalScale(1.1f);
        fx.GetTransform().SetLocalRotation(0.0f);
        // The flash runs 1.7 seconds, inside the 1.8 for which the effect is kept.
        if (QEraseCellFlash* flash = fx.GetComponent<QEraseCellFlash>()) flash->Hint(1.7f);
    });
}

void QBoardPredefinedAnim::HideHint() {
    if (isEmptyAnim) return;
    for (const auto& ref : _outLineElementViews)
        if (QEraseElementView* view = ref.Get()) view->HideOutLine();
    _outLineElementViews.clear();
    // The breaths and pulses already running end by themselves and put their orders back.
    if (_hintSeq) _hintSeq->Kill();
    _hintSeq = nullptr;
    if (engine::GameObject* fx = _fxSpecialHint.Get())
        if (QEraseElementPool* pool = QEraseElementPool::Instance()) pool->PutFx("FX_hint", fx);
    // Cleared even when the object or the pool has gone, otherwise HintSpecial would go on taking
    // the effect as shown.
    _fxSpecialHint = nullptr;
    _outLineRenders.clear();
}

// --- The tap marker -----------------------------------------------------------------------------

void QBoardPredefinedAnim::ShowTapEffect(QCoordinate co, bool canSwap) {
    if (isEmptyAnim) return QEmptyPredefinedAnim::ShowTapEffect(co, canSwap);
    // One marker is kept and moved from tap to tap. A cell that cannot swap merely hides it, so
    // the next good tap reuses it without going to the pool. The tapped piece reacts in both
    // cases.
    if (canSwap) {
        if (!_tapEffect) {
            QEraseElementPool* pool = QEraseElementPool::Instance();
            if (engine::GameObject* fx = pool ? pool->GetFx("TapEffect", EffectRoot()) : nullptr)
                _tapEffect = fx;
        }
        if (engine::GameObject* fx = _tapEffect.Get()) {
            if (_mapBoard) fx->GetTransform().SetPosition(_mapBoard->Coordinate2WordPos(co));
            fx->SetActive(true);
            DrawOverPieces(*fx);
            RestartParticles(*fx);
        }
    } else if (engine::GameObject* fx = _tapEffect.Get()) {
        fx->SetActive(false);
    }
    PlayElementTap(co);
}

void QBoardPredefinedAnim::HideTapEffect() {
    if (isEmptyAnim) return QEmptyPredefinedAnim::HideTapEffect();
    // The name has to match the one given to GetFx, since the pool is addressed by it. The next
    // ShowTapEffect then fetches a marker again.
    if (engine::GameObject* fx = _tapEffect.Get())
        if (QEraseElementPool* pool = QEraseElementPool::Instance()) pool->PutFx("TapEffect", fx);
    _tapEffect = nullptr;
}

}  // namespace QMatch3
