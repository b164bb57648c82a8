// The catalogue's swaps, refused moves, shuffles, the coming in and fading out of the board, and
// the blast pushes.
#include <cmath>
#include <glm/geometric.hpp>

#include "engine/anim/Easing.h"
#include "engine/anim/TweenManager.h"
#include "engine/anim/Tweens.h"
#include "engine/gui/UiText.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/text/TextRenderer.h"
#include "engine/scene/GameObject.h"
#include "game/match3/effects/QBoardPredefinedAnim.h"
#include "game/match3/effects/QTweenAnim.h"
#include "game/match3/model/QEraseCell.h"
#include "game/match3/model/QEraseDefine.h"
#include "game/match3/model/QEraseMap.h"
#include "game/match3/rules/QSegmentConfig.h"
#include "game/match3/view/QEraseConfig.h"
#include "game/match3/view/QEraseElementRigidBody.h"
#include "game/match3/view/QEraseElementView.h"
#include "game/match3/view/QEraseMapBoard.h"
#include "game/match3/view/QEraseMapGrid.h"

namespace QMatch3 {

namespace {

const QSegmentConfig& Seg() { return QEraseConfig::segConfig(); }
float Ticks(std::uint32_t ticks) { return static_cast<float>(ticks) * Seg().SecPerSeg(); }

QEraseAnimPtr Wrap(const engine::TweenPtr& tween) { return std::make_shared<QTweenAnim>(tween); }

// Every sprite renderer under a view, with the colour it has now.
std::vector<std::pair<engine::Ref<engine::SpriteRenderer>, engine::Color>> SpritesOf(
    QEraseElementView& view) {
    std::vector<std::pair<engine::Ref<engine::SpriteRenderer>, engine::Color>> sprites;
    // Hidden sprites are included, so that one shown later during the animation also has its
    // colour looked after.
    for (engine::SpriteRenderer* sprite : view.Owner().GetComponentsInChildren<engine::SpriteRenderer>(true))
        sprites.emplace_back(sprite, sprite->GetColor());
    return sprites;
}

// Joins to `sequence` a fade to alpha 0 over `seconds` of every drawing component of type T under
// a view, shown or not.
template <typename T>
void JoinFadeOut(engine::Sequence& sequence, QEraseElementView& view, float seconds) {
    for (T* drawn : view.Owner().GetComponentsInChildren<T>(true)) {
        engine::Ref<T> target(drawn);
        // Keeps the red, green and blue the component has now and changes just the alpha, so a
        // tinted picture does not shift in hue as it fades.
        engine::Color to = drawn->GetColor();
        to.a = 0.0f;
        // Joining makes all the fades start together, however many components there are. The
        // getter and the setter both test the reference, since the view may be destroyed during
        // the fade.
        sequence.Join(
            engine::Tweens::ToColor([target] { return target ? target->GetColor() : engine::Color{}; },
                                    [target](const engine::Color& c) {
                                        if (target) target->SetColor(c);
                                    },
                                    to, seconds));
    }
}

}  // namespace

// --- Swaps and refused moves --------------------------------------------------------------------

QEraseAnimPtr QBoardPredefinedAnim::Swap(const QEraseElementPtr& e, bool isFrom, bool checkEnd) {
    if (isEmptyAnim) return QEmptyPredefinedAnim::Swap(e, isFrom, checkEnd);
    QEraseElementView* view = e ? ViewOf(*e) : nullptr;
    if (!view) return nullptr;
    // Set at once and not when the sequence starts, so the view already counts as swapping in
    // between. The last callback clears it.
    view->SetIsPlaySwapAnimation(true);
    // A hint moves and scales the root while the swap moves the view itself; a hint left running
    // would add its lean to the flight.
    KillHintBounce(view->root());

    // The element's coordinate is already the cell it is going to, so the model has to be updated
    // before this call.
    const glm::vec2 destination = QEraseMapBoard::Coordinate2Pos(e->coordinate());
    const float d = Ticks(Seg().SWAP_SEG);
    // The `from` piece dips to 0.8 while the other swells to 1.2 and is lifted to the \"Effect\"
    // layer, so one seems to pass over the other.
    const float peak = isFrom ? 0.8f : 1.2f;
    const bool lifted = !isFrom;
    engine::Transform& transform = view->GetTransform();

    auto sequence = NewSequence();
    // The view is looked up again inside the callbacks and not captured, because the element may
    // have lost it by then. The captured pointer keeps the element itself alive.
    sequence->AppendCallback([this, e, lifted] {
        PlayAudio("m3_swap");
        if (QEraseElementView* current = ViewOf(*e)) {
            current->EndBounce();
            if (lifted) current->ChangeRenderOrder("Effect", 0, true);
        }
    });
    sequence->Append(engine::Tweens::LocalMove(transform, destination, d));
    auto pulse = NewSequence();
    // Two halves of d / 2 make the pulse exactly as long as the move, so the piece is back at full
    // size as it arrives.
    pulse->Append(engine::Tweens::Scale(transform, glm::vec3(peak, peak, 1.0f), d / 2.0f));
    pulse->Append(engine::Tweens::Scale(transform, glm::vec3(1.0f), d / 2.0f));
    sequence->Join(pulse);
    sequence->AppendCallback([e] {
        if (QEraseElementView* current = ViewOf(*e)) {
            // Done for both pieces, though one was lifted; for the other it just confirms the
            // layer it is on.
            current->ChangeRenderOrder("Element", 0, true);
            current->GetTransform().SetLocalScale(1.0f);
        }
    });
    sequence->AppendCallback([e, checkEnd] {
        QEraseElementView* current = ViewOf(*e);
        if (!current) return;
        // Reads the coordinate afresh, so a piece whose cell changed during the flight is put
        // where the model has it now. Without checkEnd it stays where the move ended.
        if (checkEnd) current->SetPosition(e->coordinate());
        current->SetIsPlaySwapAnimation(false);
    });
    return Wrap(sequence);
}

// The rules ask for the refused-swap mark even on a switched-off catalogue's board; it needs a view.
QEraseAnimPtr QBoardPredefinedAnim::SwapEffect(const QEraseElementPtr& e, bool horizontal) {
    QEraseElementView* view = e ? ViewOf(*e) : nullptr;
    if (!view || !_mapBoard) return QEmptyPredefinedAnim::SwapEffect(e, horizontal);
    // The point halfway between the place where the view is now and its own cell. It falls on the
    // border of two cells just while the view is a cell away from its coordinate; for a view at
    // home it is the cell's centre.
    const glm::vec3 between =
        (view->GetTransform().Position() + _mapBoard->Coordinate2WordPos(e->coordinate())) * 0.5f;
    FxWithDuration("fx_cuowu", e->coordinate(), 0.6f, 0.0f, [horizontal, between](engine::GameObject& fx) {
        if (!horizontal) fx.GetTransform().SetLocalRotation(90.0f);
        fx.GetTransform().SetPosition(glm::vec3(between.x, between.y, fx.GetTransform().Position().z));
    });
    return nullptr;
}

QEraseAnimPtr QBoardPredefinedAnim::SpecialSwapEffect(QCoordinate from, QCoordinate to) {
    if (isEmptyAnim) return QEmptyPredefinedAnim::SpecialSwapEffect(from, to);
    auto sequence = NewSequence();
    sequence->AppendCallback([this, from, to] {
        const glm::vec3 centre = CellCentre(to);
        FxWithDuration("fx_ronghe", to, 2.0f, 0.0f, [from, to, centre](engine::GameObject& fx) {
            // Equal x means a vertical swap, for which the horizontal effect is turned by a
            // quarter.
            fx.GetTransform().SetLocalRotation(from.x == to.x ? 90.0f : 0.0f);
            fx.GetTransform().SetLocalPosition(centre);
        });
    });
    return Wrap(sequence);
}

QEraseAnims QBoardPredefinedAnim::InValidMove(QCoordinate co, QDirection dir) {
    if (isEmptyAnim || !_eraseMap) return {};
    QEraseCell* cell = _eraseMap->GetCell(co);
    if (!cell) return {};
    // A cell that cannot swap does not shake. A chain, jelly or ice on top answers with its tap
    // animation instead, and the returned list is empty.
    if (!cell->canSwap()) {
        QEraseElement* top = cell->GetTopElementExceptBubble();
        if (top && (top->group() == QElementGroup::LOCK_CHAIN || top->group() == QElementGroup::JELLY ||
                    top->group() == QElementGroup::ICE))
            PlayElementTap(co);
        return {};
    }
    QEraseAnims anims;
    // Covers and piece are separate elements with separate views, so each gets its own shake;
    // otherwise the piece would slide out from under its cover.
    for (int layer = static_cast<int>(QElementLayer::LOCK_CHAIN);
         layer <= static_cast<int>(QElementLayer::OBJECT); ++layer) {
        const QEraseElementPtr& element = cell->Get(static_cast<QElementLayer>(layer));
        if (!element) continue;
        if (QEraseAnimPtr anim = InValidMoveAnim(element, dir)) anims.push_back(std::move(anim));
    }
    return anims;
}

QEraseAnimPtr QBoardPredefinedAnim::InValidMoveAnim(const QEraseElementPtr& element, QDirection dir) {
    if (isEmptyAnim || !element) return nullptr;
    QEraseElementView* view = ViewOf(*element);
    engine::Transform* root = view ? view->root() : nullptr;
    if (!root) return nullptr;
    const glm::vec2 v = QEraseDefine::DirectionToVec(dir);
    auto sequence = NewSequence();
    // For a move to the right the root goes from 0 to 15, back past home to -5 and then to 0, in
    // 0.09 + 0.15 + 0.15 = 0.39 seconds. The root moves inside the view, so the view's place on
    // the board never changes and home is always zero.
    auto out = engine::Tweens::LocalMove(*root, v * 15.0f, 0.09f);
    out->SetEase(engine::Ease::OutCubic);
    auto back = engine::Tweens::LocalMove(*root, v * -5.0f, 0.15f);
    back->SetEase(engine::Ease::InOutSine);
    auto home = engine::Tweens::LocalMove(*root, glm::vec2(0.0f), 0.15f);
    home->SetEase(engine::Ease::InOutSine);
    sequence->Append(out);
    sequence->Append(back);
    sequence->Append(home);
    // Lets PushCell find and finish the shake before it applies a force.
    sequence->SetTarget(root->Owner());
    return Wrap(sequence);
}

// --- Shuffle, coming in and fading out ----------------------------------------------------------

QEraseAnimPtr QBoardPredefinedAnim::Shuffle(const QEraseElementPtr& e) {
    if (isEmptyAnim) return QEmptyPredefinedAnim::Shuffle(e);
    QEraseElementView* view = e ? ViewOf(*e) : nullptr;
    if (!view || !_mapBoard) return nullptr;
    view->EndBounce();
    engine::Transform& transform = view->GetTransform();
    const glm::vec2 area = _mapBoard->GetMapAreaCenter() + glm::vec2(2.0f, 2.0f);
    const glm::vec3 p0 = transform.LocalPosition();
    const glm::vec3 c(area, p0.z);
    // Vector from the middle to the piece, and p is the same direction turned a quarter to the
    // left. For a piece 200 to the right of the middle, v is (200, 0), p is (0, 1) and the first
    // control point lies at the middle + (100, 100). The second control point is the middle
    // itself, so pieces swirl inwards before they fly out to their cells.
    const glm::vec3 v(p0.x - c.x, p0.y - c.y, 0.0f);
    const float length = glm::length(v);
    // A piece exactly in the middle has no direction; a zero vector avoids the division and puts
    // the control point on the middle.
    const glm::vec3 n = length > 0.0f ? v / length : glm::vec3(0.0f);
    const glm::vec3 p = glm::cross(n, glm::vec3(0.0f, 0.0f, -1.0f));
    glm::vec3 control1 = c + v * 0.5f + p * (length * 0.5f);
    control1.z = p0.z;
    const glm::vec3 end(QEraseMapBoard::Coordinate2Pos(e->coordinate()), p0.z);
    // 5..19 inclusive: the upper end of the integer range is left out.
    const int r = random().Range(5, 20);
    auto sequence = NewSequence();
    // What r adds to the wait it takes from the flight, so pieces leave at different times but
    // land together. With a wait of 10 and a flight of 40, r = 5 gives 15 + 35 and r = 19 gives 29
    // + 21, both 50 ticks. The subtraction is unsigned, so Shuff_Animation_Seg has to be at least
    // 19.
    sequence->AppendInterval(Ticks(Seg().Shuff_Animation_Waite_Seg + static_cast<std::uint32_t>(r)));
    auto flight = engine::Tweens::CubicPath(transform, control1, c, end,
                                            Ticks(Seg().Shuff_Animation_Seg - static_cast<std::uint32_t>(r)),
                                            engine::Space::Local);
    flight->SetEase(engine::Ease::OutBack, 0.8f);
    sequence->Append(flight);
    return Wrap(sequence);
}

QEraseAnimPtr QBoardPredefinedAnim::ShuffleFx() {
    if (isEmptyAnim) return QEmptyPredefinedAnim::ShuffleFx();
    if (!_mapBoard) return nullptr;
    PlayAudio("m3_shuffle");
    const glm::vec2 centre = _mapBoard->GetMapAreaCenter();
    // Lasts the wait plus the flight, the same total that Shuffle gives each piece. The cell (0,
    // 0) does not matter, as the callback moves the effect to the middle of the map area.
    FxWithDuration(
        "fx_ui_dj_A", QCoordinate{0, 0}, Ticks(Seg().Shuff_Animation_Seg + Seg().Shuff_Animation_Waite_Seg),
        0.0f,
        [centre](engine::GameObject& fx) { fx.GetTransform().SetLocalPosition(glm::vec3(centre, 0.0f)); });
    return nullptr;
}

QEraseAnimPtr QBoardPredefinedAnim::Appearance(const QEraseElementPtr& e, float delay) {
    QEraseElementView* view = e ? ViewOf(*e) : nullptr;
    if (!view) return nullptr;
    engine::Transform& transform = view->GetTransform();
    // Applied right away and not in the sequence, so the piece does not show at full size during
    // the delay.
    transform.SetLocalScale(0.0f);
    view->OnAppear();
    // The colours have to be read before the loop below clears them, as they are what the fade
    // returns to. A sprite that was half transparent comes back half transparent.
    auto sprites = SpritesOf(*view);
    for (auto& [sprite, colour] : sprites) {
        engine::Color clear = colour;
        clear.a = 0.0f;
        sprite->SetColor(clear);
    }
    engine::Ref<QEraseElementView> ref(view);
    auto sequence = NewSequence();
    sequence->AppendInterval(delay);
    sequence->AppendCallback([ref] {
        if (ref) ref->SetVisible(true);
    });
    auto grow = engine::Tweens::Scale(transform, glm::vec3(1.0f), 0.3f);
    grow->SetEase(engine::Ease::OutBack, 1.7f);
    sequence->Append(grow);
    for (auto& [sprite, colour] : sprites) {
        engine::Ref<engine::SpriteRenderer> target = sprite;
        const engine::Color to = colour;
        // Placed at a fixed time, so the fade runs beside the growth and not after it. With a
        // delay of 0.5 the growth ends at 0.8, and the fade ends at 0.9, which is when
        // OnAppearFinished is called.
        sequence->Insert(
            delay, engine::Tweens::ToColor([target] { return target ? target->GetColor() : engine::Color{}; },
                                           [target](const engine::Color& c) {
                                               if (target) target->SetColor(c);
                                           },
                                           to, 0.4f));
    }
    sequence->InsertCallback(delay + 0.4f, [ref] {
        if (ref) ref->OnAppearFinished();
    });
    return Wrap(sequence);
}

QEraseAnimPtr QBoardPredefinedAnim::AppearanceForHide(const QEraseElementPtr& e, float delay) {
    QEraseElementView* view = e ? ViewOf(*e) : nullptr;
    if (!view) return nullptr;
    view->SetVisible(true);
    // The view counts as visible but has no size, so nothing is seen until the callback sets it to
    // full size in one jump, 0.8 seconds after the delay.
    view->GetTransform().SetLocalScale(0.0f);
    engine::Ref<QEraseElementView> ref(view);
    auto sequence = NewSequence();
    sequence->AppendInterval(delay + 0.8f);
    sequence->AppendCallback([ref] {
        if (ref) ref->GetTransform().SetLocalScale(1.0f);
    });
    return Wrap(sequence);
}

QEraseAnimPtr QBoardPredefinedAnim::Disappear(QEraseElementView& view, float duation) {
    // Called at once, before the fade is played. The method fades the view and does not release
    // it; that is left to the caller.
    view.OnDisappear();
    auto sequence = NewSequence();
    JoinFadeOut<engine::SpriteRenderer>(*sequence, view, duation);
    // A view's numbers (an energy bomb's charge, a button's count) go with its pictures.
    JoinFadeOut<engine::TextRenderer>(*sequence, view, duation);
    JoinFadeOut<engine::UiText>(*sequence, view, duation);
    sequence->AppendInterval(0.0f);
    return Wrap(sequence);
}

// --- Pushes -------------------------------------------------------------------------------------

void QBoardPredefinedAnim::BombAreaPush(QCoordinate co, int range, int force, float speed, float delay) {
    // Also keeps the division by range below from meeting a zero.
    if (range <= 0) return;
    const int width = _eraseMap ? _eraseMap->width() : 0;
    const int height = _eraseMap ? _eraseMap->height() : 0;
    for (int i = -range; i <= range; ++i) {
        for (int j = -range; j <= range; ++j) {
            const float d = std::sqrt(static_cast<float>(i * i + j * j));
            // Cuts the square down to a circle: with a range of 3, the offset (2,2) at 2.83 is
            // inside and (3,1) at 3.16 is not.
            if (d > static_cast<float>(range)) continue;
            const QCoordinate cell{co.x + i, co.y + j};
            if (cell.x < 0 || cell.y < 0 || cell.x >= width || cell.y >= height) continue;
            const glm::vec2 direction =
                d > 0.0f ? glm::vec2(static_cast<float>(i), static_cast<float>(j)) / d : glm::vec2(0.0f);
            // The push weakens with distance. With range 3 and force 10, a cell one step away gets
            // 20 and the rim gets 0; the centre gets 0 too, having no direction. `speed` is a time
            // here, the seconds the wave takes to reach the rim, so the cell one step away moves
            // after delay + speed / 3.
            PushCell(cell, direction * ((static_cast<float>(range) - d) * static_cast<float>(force)),
                     delay + speed * d / static_cast<float>(range));
        }
    }
}

void QBoardPredefinedAnim::LinePush(QCoordinate co, QDirection dir, int len, float speed, int range,
                                    int force, float delay, bool includeStart) {
    const glm::vec2 step = QEraseDefine::DirectionToVec(dir);
    const bool across = dir == QDirection::LEFT || dir == QDirection::RIGHT;
    const int width = _eraseMap ? _eraseMap->width() : 0;
    const int height = _eraseMap ? _eraseMap->height() : 0;
    // `len` is included. A length of 0 touches just the start cell, and that with includeStart; a
    // negative length does nothing.
    for (int k = includeStart ? 0 : 1; k <= len; ++k) {
        // The cast relies on the direction being a whole step along one axis; a fractional vector
        // would be cut to 0.
        const QCoordinate cell{co.x + static_cast<int>(step.x) * k, co.y + static_cast<int>(step.y) * k};
        // Here `speed` is the seconds per cell, unlike in BombAreaPush, where it covers the whole
        // range.
        const float at = static_cast<float>(k) * speed;
        if (cell.x >= 0 && cell.y >= 0 && cell.x < width && cell.y < height)
            PushCell(cell, step * static_cast<float>(force), at + delay);
        for (int j = -range; j <= range; ++j) {
            if (j == 0) continue;
            const glm::vec2 side =
                across ? glm::vec2(0.0f, j > 0 ? 1.0f : -1.0f) : glm::vec2(j > 0 ? 1.0f : -1.0f, 0.0f);
            const QCoordinate sideCell =
                across ? QCoordinate{cell.x, cell.y + j} : QCoordinate{cell.x + j, cell.y};
            // Side cells are pushed away from the line with half the force and up to 0.2 seconds
            // sooner than the line cell beside them. With a delay of 0.3 they start at 0.1; with a
            // delay of 0.1 the result is held at 0 so that it does not go negative.
            PushCell(sideCell, side * (static_cast<float>(force) / 2.0f), at + std::max(0.0f, delay - 0.2f));
        }
    }
}

void QBoardPredefinedAnim::PushCell(QCoordinate co, glm::vec2 f, float delay) {
    QEraseCell* cell = _eraseMap ? _eraseMap->GetCell(co) : nullptr;
    if (!cell) return;
    QEraseElement* top = nullptr;
    // Finds the first active element from the covers down to the piece. If that is a cover, the
    // piece beneath is held and does not move.
    for (int layer = static_cast<int>(QElementLayer::LOCK_CHAIN);
         layer <= static_cast<int>(QElementLayer::OBJECT); ++layer) {
        const QEraseElementPtr& element = cell->Get(static_cast<QElementLayer>(layer));
        if (element && element->isActive()) {
            top = element.get();
            break;
        }
    }
    if (!top || top->layer() != QElementLayer::OBJECT) return;
    if (!QEraseDefine::IsNormalGroup(top->group()) && top->group() != QElementGroup::BISCUIT) return;
    QEraseElementView* view = ViewOf(*top);
    QEraseElementRigidBody* body = view ? view->body() : nullptr;
    if (!body) return;
    if (engine::Transform* root = view->root())
        engine::TweenManager::Instance().KillByTarget(root->Owner(), true);
    body->AddForce(f, delay);
}

}  // namespace QMatch3
