// The catalogue's colour special and board-wide blasts: the running colour erase with its rays,
// the colour special swapped with a line, bomb or square special, two colour specials (the
// full-screen erase), two bombs (the super bomb), the colour box's full-screen blast, and a piece
// turned into a special by a ray. The rules have already decided what goes; these only show it.
#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "engine/anim/Easing.h"
#include "engine/anim/Tweens.h"
#include "engine/scene/GameObject.h"
#include "game/core/timers/BehaviourExt.h"
#include "game/match3/effects/QBoardPredefinedAnim.h"
#include "game/match3/effects/QVibrations.h"
#include "game/match3/model/QEraseCell.h"
#include "game/match3/model/QEraseDefine.h"
#include "game/match3/model/QEraseMap.h"
#include "game/match3/rules/QMsgUtil.h"
#include "game/match3/rules/QSegmentConfig.h"
#include "game/match3/view/QEraseConfig.h"
#include "game/match3/view/QEraseElementView.h"
#include "game/match3/view/QEraseMapBoard.h"
#include "game/match3/view/QEraseMapGrid.h"
#include "game/ui/dialogs/QUICamera.h"

namespace QMatch3 {

namespace {

const QSegmentConfig& Seg() { return QEraseConfig::segConfig(); }
float Ticks(std::uint32_t ticks) { return static_cast<float>(ticks) * Seg().SecPerSeg(); }

constexpr const char* kTrail = "FX_ts_tuowei_normal";

// Colours count from 1, the array from 0, so colour 3 gives "FX_ts_A_bai". The clamp keeps the
// index in range: 0 falls to the blue hit and 9 to the purple one.
std::string HitOf(int color) {
    static constexpr const char* kHits[] = {"FX_ts_A_blue",  "FX_ts_A_yellow", "FX_ts_A_bai",
                                            "FX_ts_A_grren", "FX_ts_A_red",    "FX_ts_A_purple"};
    return kHits[std::clamp(color, 1, 6) - 1];
}

// The colour special spins about its own centre and swells while its rays go out.
void Spin(const QEraseElementPtr& magic, float degrees, float seconds, bool shrinkBack) {
    // A missing piece, view or root ends the call quietly, so callers need not check for them.
    QEraseElementView* view = magic ? ViewOf(*magic) : nullptr;
    engine::Transform* root = view ? view->root() : nullptr;
    if (!root) return;
    engine::Tweens::RotateBy(*root, degrees, seconds)->SetEase(engine::Ease::InOutSine);
    engine::Tweens::Scale(*root, 1.16f, 0.5f);
    if (!shrinkBack) return;
    engine::Ref<engine::GameObject> owner(&root->Owner());
    // The shrink starts half a second before the spin ends: at 1.5 for a spin of 2 seconds. A spin
    // shorter than half a second starts it at once, because the wait is not allowed to fall below
    // zero.
    engine::Tweens::DelayedCall(std::max(0.0f, seconds - 0.5f), [owner] {
        if (engine::GameObject* object = owner.Get())
            engine::Tweens::Scale(object->GetTransform(), 1.0f, 0.5f);
    })->SetTarget(root->Owner());
}

}  // namespace

// One ray of a set: a trail from the centre's cell to its target after its start delay. A ray
// whose target loses its piece (or, in the running erase, whose piece changes colour) is stopped
// and clears the set's hit flag, so no later ray of the set bursts.
void QBoardPredefinedAnim::LaunchRay(const std::shared_ptr<RaySet>& set, QCoordinate from, QCoordinate target,
                                     std::uint32_t delayTicks, std::uint32_t rayTicks, bool combined) {
    QEraseCell* cell = _eraseMap ? _eraseMap->GetCell(target) : nullptr;
    // If the piece that would take the turn message answers it with "default", the hit flag of the
    // whole set is cleared at launch. The trails still fly, but they land without a burst.
    if (!set->turnMsg.empty() && cell) {
        QEraseElement* taker = cell->MsgTarget(set->turnMsg, 0);
        const auto action = taker ? QMsgUtil::GetMsgAction(*taker, set->turnMsg) : std::nullopt;
        if (action && *action == "default") set->hit = false;
    }
    // The top piece comes as a raw pointer, so the owning pointer is fetched through its cell.
    // Holding it keeps the model alive until the ray lands, even if the piece leaves the board on
    // the way.
    QEraseElementPtr remembered;
    if (QEraseElement* top = _eraseMap ? _eraseMap->GetTopElement(target) : nullptr)
        if (QEraseCell* home = top->currentCell()) remembered = home->Get(top->layer(), top->shape());
    const float flight = Ticks(rayTicks);
    // In the combined erase this is the time left between landing and the end of the whole set.
    // With a duration of 100 ticks, a delay of 20 and a flight of 30, it is 50 ticks; a late ray
    // gets 0, not a negative time.
    const float settle = combined ? std::max(0.0f, Ticks(set->duration) - Ticks(delayTicks) - flight) : 0.0f;
    const glm::vec2 to = QEraseMapBoard::Coordinate2Pos(target);
    FxWithDuration(kTrail, from, flight + 0.2f, Ticks(delayTicks),
                   [this, set, target, to, flight, settle, combined, remembered](engine::GameObject& trail) {
                       engine::Ref<engine::GameObject> self(&trail);
                       auto move = engine::Tweens::LocalMove(trail.GetTransform(), to, flight);
                       move->SetTarget(trail);
                       // Weak, because the callback below is stored in the tween itself. A shared
                       // pointer there would make the tween keep itself alive.
                       std::weak_ptr<engine::Tween> weak = move;
                       move->OnUpdate([this, set, target, self, weak, combined] {
                           // The cell and its piece are looked up again on each update, since the
                           // board may change while the ray is in flight.
                           QEraseCell* now = _eraseMap ? _eraseMap->GetCell(target) : nullptr;
                           QEraseElement* piece = now ? now->Get(QElementLayer::OBJECT).get() : nullptr;
                           // The combined erase ignores colour here, so only an empty object layer
                           // stops its ray. The running erase also stops when the piece no longer
                           // has the set's colour.
                           const bool lost = !piece || (!combined && piece->color() != set->color);
                           if (!lost) return;
                           set->hit = false;
                           // Only the running erase hides its trail at once; a combined trail
                           // halts where it is and remains until the effect's own time runs out.
                           if (!combined)
                               if (engine::GameObject* object = self.Get()) object->SetActive(false);
                           if (auto tween = weak.lock()) tween->Kill();
                       });
                       // Landing first shakes and outlines the piece remembered at launch, if it
                       // belongs to a normal group. That happens even when the hit flag is down,
                       // since the flag guards only the burst and the ground flash below it.
                       move->OnComplete([this, set, target, settle, combined, remembered] {
                           if (remembered && QEraseDefine::IsNormalGroup(remembered->group())) {
                               if (QEraseElementView* view = ViewOf(*remembered)) {
                                   if (combined) view->Reset();
                                   view->PlayAnimation("Normal_rock", 0, {});
                                   view->ShowOutLine();
                                   QVibrations::VibrationsLevel1();
                               }
                           }
                           if (!set->hit) return;
                           if (combined) {
                               // The burst and the ground flash last for the settle time, so early
                               // rays stay lit until the late ones have landed and the set ends
                               // together.
                               FxWithDuration(HitOf(set->color), target, settle, 0.0f);
                               FlashCellGround(target, settle);
                           } else {
                               FxWithDuration(HitOf(set->color), target, 1.0f, 0.0f);
                               FxWithDuration("FX_ts_D", target, 1.0f, 0.0f);
                               FlashCellGround(target, 0.0f);
                           }
                       });
                   });
}

// Opens the running colour erase with its sound, the spin and the glow. MagicEraseRay and
// MagicEraseEnd provide the rays and the finish as separate animations.
QEraseAnimPtr QBoardPredefinedAnim::MagicEraseStart(const QEraseElementPtr& magic, std::uint32_t duration) {
    if (isEmptyAnim || !magic) return QEmptyPredefinedAnim::MagicEraseStart(magic, duration);
    auto sequence = NewSequence();
    sequence->AppendCallback([this, magic] {
        PlayAudio("m3_magic_erase");
        // -2520 degrees is seven full turns, always over 150 ticks; the glow below follows the
        // duration passed in instead. There is no shrinking back here, because MagicEraseEnd
        // erases the special.
        Spin(magic, -2520.0f, Ticks(150), false);
    });
    sequence->AppendCallback(
        [this, magic, duration] { FxWithDuration("fx_ts_B", magic->coordinate(), Ticks(duration), 0.0f); });
    return Wrap(sequence);
}

QEraseAnimPtr QBoardPredefinedAnim::MagicEraseRay(const QEraseElementPtr& center,
                                                  const std::vector<QCoordinate>& targets,
                                                  const std::vector<std::uint32_t>& delayTimes,
                                                  const std::vector<std::uint32_t>& rayTimes, int color,
                                                  std::string_view turnMsg) {
    if (isEmptyAnim || !center)
        return QEmptyPredefinedAnim::MagicEraseRay(center, targets, delayTimes, rayTimes, color, turnMsg);
    // One set is shared by all the rays through their callbacks, which is how a single lost target
    // can silence the rest. The shared pointer keeps it alive until the last callback is gone.
    auto set = std::make_shared<RaySet>();
    set->color = color;
    set->turnMsg = std::string(turnMsg);
    auto sequence = NewSequence();
    sequence->AppendCallback([this, set, center, targets, delayTimes, rayTimes] {
        // Raised before the loop because LaunchRay may already clear it; raising it afterwards
        // would undo that.
        set->hit = true;
        // The shortest list decides the number of rays, so no index runs past an end: 5 targets
        // with 4 delays and 5 ray times launch 4 rays.
        const std::size_t count = std::min({targets.size(), delayTimes.size(), rayTimes.size()});
        for (std::size_t i = 0; i < count; ++i)
            LaunchRay(set, center->coordinate(), targets[i], delayTimes[i], rayTimes[i], false);
    });
    return Wrap(sequence);
}

QEraseAnimPtr QBoardPredefinedAnim::MagicEraseEnd(const QEraseElementPtr& magic,
                                                  const std::vector<QCoordinate>& targets) {
    if (isEmptyAnim || !magic) return QEmptyPredefinedAnim::MagicEraseEnd(magic, targets);
    // The burst, the sound and the flash of every picked cell come together as the special shrinks.
    auto sequence = NewSequence();
    // The callback takes no time of its own, so the erase steps appended next begin together with
    // the burst.
    sequence->AppendCallback([this, magic, targets] {
        FxWithDuration("FX_ts_E", magic->coordinate(), 2.0f, 0.0f);
        PlayAudio("m3_magic_erase_end");
        for (QCoordinate cell : targets) FlashCellGround(cell, 0.0f);
    });
    AppendCommonErase(magic, *sequence);
    return Wrap(sequence);
}

// Shows the colour special combined with another special. The centre supplies only the cell the
// rays leave from; colorElement is the piece that spins and is erased at the end.
QEraseAnimPtr QBoardPredefinedAnim::MagicErase(const QEraseElementPtr& center,
                                               const QEraseElementPtr& colorElement,
                                               const std::vector<QCoordinate>& targets,
                                               const std::vector<std::uint32_t>& delays,
                                               const std::vector<std::uint32_t>& rayTimes,
                                               std::uint32_t duration, int color, std::string_view turnMsg) {
    if (isEmptyAnim || !center || !colorElement)
        return QEmptyPredefinedAnim::MagicErase(center, colorElement, targets, delays, rayTimes, duration,
                                                color, turnMsg);
    const QCoordinate from = center->coordinate();
    // With nothing to hit, the burst is started, the special's view goes at once and null tells
    // the caller that there is no animation to wait for.
    if (targets.empty()) {
        auto burst = NewSequence();
        burst->AppendCallback([this, from] { FxWithDuration("FX_ts_E", from, 2.0f, 0.0f); });
        ReleaseElementView(colorElement);
        return nullptr;
    }
    auto set = std::make_shared<RaySet>();
    set->color = color;
    set->turnMsg = std::string(turnMsg);
    // Needed before the launch, because combined rays work out their settle time from it.
    // MagicEraseRay leaves it alone since its rays do not read it.
    set->duration = duration;
    auto sequence = NewSequence();
    // Eight full turns spread over the whole duration, with the swelling taken back in the last
    // half second.
    sequence->AppendCallback(
        [colorElement, duration] { Spin(colorElement, -2880.0f, Ticks(duration), true); });
    sequence->AppendCallback(
        [this, from, duration] { FxWithDuration("fx_ts_B", from, Ticks(duration), 0.0f); });
    // No interval stands between these callbacks, so the spin, the glow and the rays begin
    // together.
    sequence->AppendCallback([this, set, from, targets, delays, rayTimes] {
        PlayAudio("m3_magic_erase");
        const std::size_t count = std::min({targets.size(), delays.size(), rayTimes.size()});
        for (std::size_t i = 0; i < count; ++i)
            LaunchRay(set, from, targets[i], delays[i], rayTimes[i], true);
    });
    // The rays run beside the sequence, so the wait covers the whole set, and the closing burst
    // comes when the settle times end.
    sequence->AppendInterval(Ticks(duration));
    sequence->AppendCallback([this, from] {
        FxWithDuration("FX_ts_E", from, 2.0f, 0.0f);
        PlayAudio("m3_magic_erase_end");
    });
    AppendCommonErase(colorElement, *sequence);
    return Wrap(sequence);
}

// Acts immediately and returns an empty list, so the caller has nothing to play. The old view is
// released before the new one is created, which keeps two views from sharing the cell.
QEraseAnims QBoardPredefinedAnim::MagicTurnElement(const QEraseElementPtr& oldElement,
                                                   const QEraseElementPtr& newElement, float delay) {
    if (isEmptyAnim || !oldElement || !newElement)
        return QEmptyPredefinedAnim::MagicTurnElement(oldElement, newElement, delay);
    // The ray has arrived when the rules turn the piece: the turn shows at once.
    PlayAudio("m3_booster_replace");
    ReleaseElementView(oldElement);
    if (QEraseElementView* view = CreateElementView(newElement)) {
        view->PlayAnimation("Normal_rock", 0, {});
        view->ShowOutLine();
    }
    return {};
}

// Shows two bombs going off as one: both views go, the board is pushed outwards and the ground
// flashes in a ring that spreads from the centre.
QEraseAnimPtr QBoardPredefinedAnim::SuperBombErase(const QEraseElementPtr& center,
                                                   const QEraseElementPtr& other,
                                                   const std::vector<QCoordinate>& cells) {
    if (isEmptyAnim || !center) return QEmptyPredefinedAnim::SuperBombErase(center, other, cells);
    auto sequence = NewSequence();
    sequence->AppendCallback([this, center, other, cells] {
        const auto& seg = Seg();
        const QCoordinate at = center->coordinate();
        ReleaseElementView(center);
        if (other) ReleaseElementView(other);
        FxWithDuration("FX_baozha_C", at, 4.0f, 0.0f);
        BombAreaPush(at, seg.PUSH_DOUBLE_BOMB_AREA, seg.PUSH_BOMB_FORCE, seg.PUSH_BOMB_SPEED,
                     seg.PUSH_DOUBLE_BOMB_WAIT);
        const float first = Ticks(seg.BOMB_ERASE_SUPER_BOMB_DELAY);
        const float gap = Ticks(seg.BOMB_ERASE_GAP_SEG);
        FlashCellGround(at, first);
        for (QCoordinate cell : cells) {
            // The flash delay grows with the straight distance from the centre. A neighbour waits
            // one gap after the first delay, a diagonal one about 1.41 gaps, and a cell 3 across
            // and 4 down waits 5.
            const float dx = static_cast<float>(cell.x - at.x);
            const float dy = static_cast<float>(cell.y - at.y);
            FlashCellGround(cell, first + gap * std::sqrt(dx * dx + dy * dy));
        }
    });
    // Follows the first callback without a wait, so the sound and the strong vibration fall
    // together with the explosion.
    sequence->AppendCallback([this] {
        PlayAudio("m3_super_bomb");
        QVibrations::VibrationsLevel3();
    });
    return Wrap(sequence);
}

// Shows two colour specials swapped. Both stay visible through the given delay and then
// FULLSCREEN_DELAY, while the big effect is already playing over them.
QEraseAnimPtr QBoardPredefinedAnim::FullScreenErase(const QEraseElementPtr& moved,
                                                    const QEraseElementPtr& other, std::uint32_t delay) {
    if (isEmptyAnim || !moved) return QEmptyPredefinedAnim::FullScreenErase(moved, other, delay);
    auto sequence = NewSequence();
    sequence->AppendInterval(Ticks(delay));
    sequence->AppendCallback([this, moved] {
        PlayAudio("m3_color_color");
        FxWithDuration("FX_ts_C", moved->coordinate(), 4.0f, 0.0f);
    });
    // The rules start the board-wide wave after the same wait, so both specials go as it begins.
    sequence->AppendInterval(Ticks(Seg().FULLSCREEN_DELAY));
    sequence->AppendCallback([this, moved, other] {
        ReleaseElementView(moved);
        // The second special is optional; when it is null only the moved one is released.
        if (other) ReleaseElementView(other);
        QVibrations::VibrationsLevel3();
    });
    return Wrap(sequence);
}

QEraseAnims QBoardPredefinedAnim::FullScreenColorBoxErase(const QEraseElementPtr& box, std::uint32_t delay) {
    if (isEmptyAnim || !box) return QEmptyPredefinedAnim::FullScreenColorBoxErase(box, delay);
    // The cell is copied now, so the effect's place does not depend on where the box's model is by
    // the time the steps run.
    const QCoordinate at = box->coordinate();
    auto sequence = NewSequence();
    sequence->AppendInterval(Ticks(delay));
    sequence->AppendCallback([this, at] {
        PlayAudio("m3_color_box_full_screen");
        // The effect is created on the box's own cell and its setup moves it by half a cell on
        // both axes: a box at (3,4) is centred on (3.5,4.5). Without a board view it stays on the
        // cell.
        FxWithDuration("FX_color_box_C", at, 4.0f, 0.0f, [this, at](engine::GameObject& fx) {
            // The centre of the box's 2 x 2 block.
            if (_mapBoard)
                fx.GetTransform().SetPosition(_mapBoard->Coordinate2WordPos(static_cast<float>(at.x) + 0.5f,
                                                                            static_cast<float>(at.y) + 0.5f));
        });
    });
    sequence->AppendInterval(Ticks(Seg().COLOR_BOX_WAITE));
    // The camera's animation plays only if a UI camera exists, but the box's view is released
    // either way.
    sequence->AppendCallback([this, box] {
        if (QUICamera* camera = QUICamera::Instance())
            BehaviourExt::PlayObjectAnimation(camera, &camera->Owner(), "ground_zp", {});
        ReleaseElementView(box);
    });
    // The method returns a list of animations, so the single sequence goes through WrapOne instead
    // of Wrap.
    return WrapOne(sequence);
}

}  // namespace QMatch3
