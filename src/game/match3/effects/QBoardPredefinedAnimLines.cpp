// The catalogue's line clears: the rocket pair of a line special, the line special's own erase, the
// cross of two line specials, the three rows and columns of a line with a bomb, and the row and
// column boosters. The rules decide the cleared cells and the line ends; these only show them.
#include <algorithm>
#include <string>

#include "engine/anim/Tweens.h"
#include "engine/scene/GameObject.h"
#include "game/match3/effects/QBoardPredefinedAnim.h"
#include "game/match3/effects/QTweenAnim.h"
#include "game/match3/effects/QVibrations.h"
#include "game/match3/model/QEraseDefine.h"
#include "game/match3/model/QEraseMap.h"
#include "game/match3/rules/QSegmentConfig.h"
#include "game/match3/view/QEraseConfig.h"
#include "game/match3/view/QEraseMapBoard.h"
#include "game/match3/view/QEraseMapGrid.h"

namespace QMatch3 {

namespace {

const QSegmentConfig& Seg() { return QEraseConfig::segConfig(); }
// Turns the rules' tick counts into seconds. If a tick lasted 0.02 seconds, 5 ticks would be 0.1.
float Ticks(std::uint32_t ticks) { return static_cast<float>(ticks) * Seg().SecPerSeg(); }

// In board units, measured from a cell's centre to its edge. A rocket flying left stops at the end
// cell's centre.x + 64, one flying right at centre.x - 64.
constexpr float kHalfCell = 64.0f;
constexpr const char* kRocketHit = "fx_dj_daodan_b";

}  // namespace

// One rocket of a pair: spawned beside the centre, turned to its side, it flies to the near edge of
// its end cell after the pair's start delay and, when that end is a real cell, bursts there.
void QBoardPredefinedAnim::LaunchRocket(const std::string& fx, QCoordinate from, QCoordinate end, float angle,
                                        glm::vec2 stop, float delay, float flight, bool hits) {
    // The rocket appears at once and waits out `delay` in place, so its life has to include the
    // wait. With a delay of 0.1 and a flight of 0.4 it lives 0.5 seconds plus the removal delay.
    const float life = delay + flight + Seg().LINE_ERASE_EFFECT_REMOVE_DELAY;
    FxWithDuration(fx, from, life, 0.0f, [angle, stop, delay, flight](engine::GameObject& rocket) {
        engine::Transform& transform = rocket.GetTransform();
        transform.SetLocalRotation(angle);
        auto move = engine::Tweens::LocalMove(transform, stop, flight);
        // The delay is on the move and not on the effect, so the rocket is already visible beside
        // the centre before it sets off.
        move->SetDelay(delay);
        move->SetTarget(rocket);
    });
    // Timed from the call like the ground flashes, so the burst comes as the rocket arrives.
    if (hits)
        FxWithDuration(kRocketHit, end, 1.0f, delay + flight, [stop](engine::GameObject& hit) {
            // Uses the same point as the rocket's stop, so the burst appears at the near edge
            // where the rocket halts and not in the middle of the end cell.
            hit.GetTransform().SetLocalPosition(glm::vec3(stop, 0.0f));
        });
}

// The grid now shown counts first, then the whole map, and 0 if there is neither. RocketLineH
// takes this as the first column past the right side: with a width of 9, an end at 8 gets a burst
// and an end at 9 does not.
int QBoardPredefinedAnim::GridWidth() const {
    QEraseMapGrid* grid = _mapBoard ? _mapBoard->currentMapGrid() : nullptr;
    if (grid) return grid->width();
    return _eraseMap ? _eraseMap->width() : 0;
}

int QBoardPredefinedAnim::GridHeight() const {
    QEraseMapGrid* grid = _mapBoard ? _mapBoard->currentMapGrid() : nullptr;
    if (grid) return grid->height();
    return _eraseMap ? _eraseMap->height() : 0;
}

QEraseAnimPtr QBoardPredefinedAnim::RocketLineH(QCoordinate center, QCoordinate leftEnd, QCoordinate rightEnd,
                                                float delay, int color, bool playAudio) {
    // Time per cell. Flight times and ground flashes are both multiples of it, which is what keeps
    // them in step.
    const float g = Ticks(Seg().LINE_ERASE_GAP_SEG);
    // An end may lie one cell off the board. With the centre at x = 4 and the left end at -1, the
    // flight takes 5 gaps, the flashes stop at column 0 and there is no burst. With the right end
    // at 6 the flight takes 2 gaps, columns 5 and 6 flash after 1 and 2 gaps, and a burst follows
    // at delay + 2 gaps.
    const float tL = g * static_cast<float>(center.x - leftEnd.x);
    const float tR = g * static_cast<float>(rightEnd.x - center.x);
    const std::string rocket(QEraseDefine::GetRocketFxByColor(color));
    auto sequence = NewSequence();
    // All of this waits for the sequence to start, so building the animation shows nothing yet.
    // The values are captured by copy because the method has returned by then.
    sequence->AppendCallback([this, center, leftEnd, rightEnd, delay, g, tL, tR, rocket] {
        // The ground flashes keep pace with the rockets.
        for (int x = center.x; x >= std::max(leftEnd.x, 0); --x)
            FlashCellGround(QCoordinate{x, center.y}, delay + g * static_cast<float>(center.x - x));
        // A right end of 0 or less makes the flashes run on to the map's last column.
        const int last = rightEnd.x <= 0 ? (_eraseMap ? _eraseMap->width() - 1 : 0) : rightEnd.x;
        for (int x = center.x + 1; x <= last; ++x)
            FlashCellGround(QCoordinate{x, center.y}, delay + g * static_cast<float>(x - center.x));
        const glm::vec2 leftCentre = QEraseMapBoard::Coordinate2Pos(leftEnd);
        const glm::vec2 rightCentre = QEraseMapBoard::Coordinate2Pos(rightEnd);
        // The rocket art points right when unturned: 180 turns it left, and RocketLineV uses 90
        // for up and -90 for down.
        LaunchRocket(rocket, QCoordinate{center.x - 1, center.y}, leftEnd, 180.0f,
                     glm::vec2(leftCentre.x + kHalfCell, leftCentre.y), delay, tL, leftEnd.x >= 0);
        LaunchRocket(rocket, QCoordinate{center.x + 1, center.y}, rightEnd, 0.0f,
                     glm::vec2(rightCentre.x - kHalfCell, rightCentre.y), delay, tR,
                     rightEnd.x < GridWidth());
    });
    // The sound and the vibration come as the rockets set off. The sequence ends at that point
    // too, so the returned animation finishes while rockets and flashes are still on their way; a
    // caller that needs the flight to be over has to allow for it separately.
    sequence->AppendInterval(delay);
    sequence->AppendCallback([this, playAudio] {
        // LineCross and ThreeLineErase pass false because they play one sound for the whole blast
        // instead of one for each line.
        if (!playAudio) return;
        PlayRandomAudio(std::vector<std::string>{"m3_line_erase_01", "m3_line_erase_02"});
        QVibrations::VibrationsLevel2();
    });
    return Wrap(sequence);
}

QEraseAnimPtr QBoardPredefinedAnim::RocketLineV(QCoordinate center, QCoordinate upEnd, QCoordinate downEnd,
                                                float delay, int color, bool playAudio) {
    const float g = Ticks(Seg().LINE_ERASE_GAP_SEG);
    // Rows count upwards, so the upper end has the larger y. With the centre at y = 3, an upper
    // end at 7 and a lower end at 0, the flights take 4 and 3 gaps.
    const float tU = g * static_cast<float>(upEnd.y - center.y);
    const float tD = g * static_cast<float>(center.y - downEnd.y);
    const std::string rocket(QEraseDefine::GetRocketFxByColor(color));
    auto sequence = NewSequence();
    sequence->AppendCallback([this, center, upEnd, downEnd, delay, g, tU, tD, rocket] {
        for (int y = center.y; y >= std::max(downEnd.y, 0); --y)
            FlashCellGround(QCoordinate{center.x, y}, delay + g * static_cast<float>(center.y - y));
        const int last = upEnd.y <= 0 ? (_eraseMap ? _eraseMap->height() - 1 : 0) : upEnd.y;
        for (int y = center.y + 1; y <= last; ++y)
            FlashCellGround(QCoordinate{center.x, y}, delay + g * static_cast<float>(y - center.y));
        const glm::vec2 upCentre = QEraseMapBoard::Coordinate2Pos(upEnd);
        const glm::vec2 downCentre = QEraseMapBoard::Coordinate2Pos(downEnd);
        LaunchRocket(rocket, QCoordinate{center.x, center.y + 1}, upEnd, 90.0f,
                     glm::vec2(upCentre.x, upCentre.y - kHalfCell), delay, tU, upEnd.y < GridHeight());
        LaunchRocket(rocket, QCoordinate{center.x, center.y - 1}, downEnd, -90.0f,
                     glm::vec2(downCentre.x, downCentre.y + kHalfCell), delay, tD, downEnd.y >= 0);
    });
    sequence->AppendInterval(delay);
    // As in RocketLineH, this marks the launch and not the arrival.
    sequence->AppendCallback([this, playAudio] {
        if (!playAudio) return;
        PlayRandomAudio(std::vector<std::string>{"m3_line_erase_01", "m3_line_erase_02"});
        QVibrations::VibrationsLevel2();
    });
    return Wrap(sequence);
}

// The blast on the special's cell and the pushes of a horizontal (or vertical) line; the element's
// view goes with the blast, or at once without one.
void QBoardPredefinedAnim::LineBlast(const QEraseElementPtr& e, QCoordinate co, QCoordinate lowEnd,
                                     QCoordinate highEnd, bool horizontal, bool removeView, bool hasBomb,
                                     const std::string& fxName) {
    if (hasBomb) {
        const float angle = horizontal ? 0.0f : 90.0f;
        // The view is released in the effect's own callback, so the piece disappears as the blast
        // takes its place. Releasing it earlier could leave the cell bare for a moment.
        FxWithDuration(fxName, co, 4.0f, 0.0f, [this, e, removeView, angle](engine::GameObject& fx) {
            if (removeView && e) ReleaseElementView(e);
            // The same effect serves both directions; a quarter turn makes the horizontal blast
            // vertical.
            fx.GetTransform().SetLocalRotation(angle);
        });
    } else if (removeView && e) {
        ReleaseElementView(e);
    }
    const auto& seg = Seg();
    if (horizontal) {
        // Two pushes run outwards from the centre, and the centre cell belongs to the first alone.
        // With co at x = 4 and ends at 0 and 8, the left push covers 4 down to 0 and the right
        // push 5 up to 8. Including the start in both would push the centre twice.
        LinePush(co, QDirection::LEFT, co.x - lowEnd.x, seg.PUSH_LINE_SPEED, seg.PUSH_LINE_AREA,
                 seg.PUSH_LINE_FORCE, seg.PUSH_LINE_DELAY, true);
        LinePush(co, QDirection::RIGHT, highEnd.x - co.x, seg.PUSH_LINE_SPEED, seg.PUSH_LINE_AREA,
                 seg.PUSH_LINE_FORCE, seg.PUSH_LINE_DELAY, false);
    } else {
        // Here the upward push takes the centre cell, and the ends are the lowest and highest
        // rows.
        LinePush(co, QDirection::TOP, highEnd.y - co.y, seg.PUSH_LINE_SPEED, seg.PUSH_LINE_AREA,
                 seg.PUSH_LINE_FORCE, seg.PUSH_LINE_DELAY, true);
        LinePush(co, QDirection::BOTTOM, co.y - lowEnd.y, seg.PUSH_LINE_SPEED, seg.PUSH_LINE_AREA,
                 seg.PUSH_LINE_FORCE, seg.PUSH_LINE_DELAY, false);
    }
}

QEraseAnims QBoardPredefinedAnim::LineHErase(const QEraseElementPtr& e, QCoordinate left, QCoordinate right,
                                             int color, bool removeView, bool hasBomb,
                                             std::string_view effect) {
    if (isEmptyAnim || !e)
        return QEmptyPredefinedAnim::LineHErase(e, left, right, color, removeView, hasBomb, effect);
    // Read now and kept: the blast and the rockets then use the same cell even if the element's
    // coordinate changes before they play.
    const QCoordinate co = e->coordinate();
    auto blast = NewSequence();
    // The effect name is copied into a string because the view given by the caller may no longer
    // be valid when the callback runs. Holding `e` keeps the element alive until its view is
    // released.
    blast->AppendCallback([this, e, co, left, right, removeView, hasBomb, fx = std::string(effect)] {
        LineBlast(e, co, left, right, true, removeView, hasBomb, fx);
    });
    // Two animations for the caller to start together: the blast comes at once, while the rockets
    // hold for the wait ticks before they fly.
    return {Wrap(blast), RocketLineH(co, left, right, Ticks(Seg().LINE_ERASE_WAIT_SEG), color, true)};
}

QEraseAnims QBoardPredefinedAnim::LineVErase(const QEraseElementPtr& e, QCoordinate up, QCoordinate down,
                                             int color, bool removeView, bool hasBomb,
                                             std::string_view effect) {
    if (isEmptyAnim || !e)
        return QEmptyPredefinedAnim::LineVErase(e, up, down, color, removeView, hasBomb, effect);
    const QCoordinate co = e->coordinate();
    auto blast = NewSequence();
    blast->AppendCallback([this, e, co, up, down, removeView, hasBomb, fx = std::string(effect)] {
        // LineBlast takes the lower end first, RocketLineV the upper one, hence the changed order.
        LineBlast(e, co, down, up, false, removeView, hasBomb, fx);
    });
    return {Wrap(blast), RocketLineV(co, up, down, Ticks(Seg().LINE_ERASE_WAIT_SEG), color, true)};
}

void QBoardPredefinedAnim::LineHErase(QCoordinate co, QCoordinate left, QCoordinate right, int color,
                                      bool hasBomb, std::string_view effect) {
    if (isEmptyAnim) return;
    auto blast = NewSequence();
    blast->AppendCallback([this, co, left, right, hasBomb, fx = std::string(effect)] {
        // There is no element in this form, so no view is released, and LineBlast must be able to
        // take a null pointer.
        LineBlast(nullptr, co, left, right, true, false, hasBomb, fx);
    });
    // Started here and not returned, so a caller of this form has nothing to wait on.
    RocketLineH(co, left, right, Ticks(Seg().LINE_ERASE_WAIT_SEG), color, true)->Play();
}

void QBoardPredefinedAnim::LineVErase(QCoordinate co, QCoordinate up, QCoordinate down, int color,
                                      bool hasBomb, std::string_view effect) {
    if (isEmptyAnim) return;
    auto blast = NewSequence();
    blast->AppendCallback([this, co, up, down, hasBomb, fx = std::string(effect)] {
        LineBlast(nullptr, co, down, up, false, false, hasBomb, fx);
    });
    RocketLineV(co, up, down, Ticks(Seg().LINE_ERASE_WAIT_SEG), color, true)->Play();
}

QEraseAnims QBoardPredefinedAnim::LineCross(const QEraseElementPtr& moved, const QEraseElementPtr& other,
                                            QCoordinate left, QCoordinate right, QCoordinate up,
                                            QCoordinate down) {
    if (isEmptyAnim || !moved) return QEmptyPredefinedAnim::LineCross(moved, other, left, right, up, down);
    const QCoordinate co = moved->coordinate();
    auto blast = NewSequence();
    blast->AppendCallback([this, moved, other, co, left, right, up, down] {
        // Both specials go with the one blast on the meeting cell; `other` may be null.
        FxWithDuration(kRocketHit, co, 4.0f, 0.0f, [this, moved, other](engine::GameObject&) {
            ReleaseElementView(moved);
            if (other) ReleaseElementView(other);
        });
        PlayAudio("m3_small_bomb_line");
        const auto& seg = Seg();
        // The left and the top arm each take in the start, so the centre is pushed once for the
        // row and once for the column.
        const auto push = [&](QDirection dir, int len, bool includeStart) {
            LinePush(co, dir, len, seg.PUSH_LINE_SPEED, seg.PUSH_LINE_AREA, seg.PUSH_LINE_FORCE,
                     seg.PUSH_LINE_DELAY, includeStart);
        };
        push(QDirection::LEFT, co.x - left.x, true);
        push(QDirection::RIGHT, right.x - co.x, false);
        push(QDirection::TOP, up.y - co.y, true);
        push(QDirection::BOTTOM, co.y - down.y, false);
    });
    const float wait = Ticks(Seg().LINE_ERASE_WAIT_SEG);
    // Colour -1 asks for a rocket that belongs to no piece colour of its own. Both lines share one
    // wait, so the four rockets leave together.
    return {Wrap(blast), RocketLineH(co, left, right, wait, -1, false),
            RocketLineV(co, up, down, wait, -1, false)};
}

QEraseAnimPtr QBoardPredefinedAnim::ThreeLineErase(const QEraseElementPtr& center,
                                                   const QEraseElementPtr& other,
                                                   const ThreeLineEdges& edges) {
    if (isEmptyAnim || !center) return QEmptyPredefinedAnim::ThreeLineErase(center, other, edges);
    const QCoordinate c = center->coordinate();
    // This reference is used just while the sequence is being built; the callbacks call Seg()
    // again instead of capturing it.
    const auto& seg = Seg();
    const float w = Ticks(seg.LINE_ERASE_WAIT_SEG);
    auto sequence = NewSequence();
    sequence->AppendCallback([this, c] { FxWithDuration("FX_QY_heng_bao", c, 2.0f, 0.0f); });
    // The burst at the centre shows first, and the rows follow after this wait. The columns come
    // later in the same way, so the animation is two halves, one after the other.
    sequence->AppendInterval(Ticks(seg.LINE_ERASE_THREE_WAIT_SEG));
    sequence->AppendCallback([this, c, edges, w] {
        PlayAudio("m3_small_bomb_big");
        QVibrations::VibrationsLevel3();
        const auto& s = Seg();
        for (int k = 0; k < 3; ++k) {
            // k = 0, 1, 2 stands for the offsets -1, 0 and +1. With the centre at (4,4) the rows
            // are y = 3, 4 and 5. edges[0] and edges[1] hold the left and right x of each row, in
            // that order.
            const QCoordinate row{c.x, c.y - 1 + k};
            RocketLineH(row, QCoordinate{edges[0][k], row.y}, QCoordinate{edges[1][k], row.y}, w, -1, false)
                ->Play();
            // The middle row pushes no side cells, as its neighbours are the outer rows, which are
            // pushed along the line already. The outer rows push theirs, so the blast also reaches
            // past the three rows.
            const int area = k == 1 ? 0 : s.PUSH_THREE_LINE_AREA;
            LinePush(row, QDirection::LEFT, c.x - edges[0][k], s.PUSH_LINE_SPEED, area, s.PUSH_LINE_FORCE,
                     s.PUSH_THREE_LINE_DEALY, true);
            LinePush(row, QDirection::RIGHT, edges[1][k] - c.x, s.PUSH_LINE_SPEED, area, s.PUSH_LINE_FORCE,
                     s.PUSH_THREE_LINE_DEALY, false);
        }
    });
    // The pieces stay visible through the first burst and go as the rows are launched. The columns
    // work from the copied centre `c`, so they do not need the views any more.
    sequence->AppendCallback([this, center, other] {
        ReleaseElementView(center);
        if (other) ReleaseElementView(other);
    });
    sequence->AppendInterval(Ticks(seg.LINE_ERASE_THERR_INTERVAL));
    sequence->AppendCallback([this, c] { FxWithDuration("FX_QY_heng_bao", c, 2.0f, 0.0f); });
    sequence->AppendInterval(Ticks(seg.LINE_ERASE_THREE_WAIT_SEG));
    sequence->AppendCallback([this, c, edges, w] {
        const auto& s = Seg();
        for (int k = 0; k < 3; ++k) {
            const QCoordinate column{c.x - 1 + k, c.y};
            // edges[3] holds the upper y and edges[2] the lower y of each column, so index 3 goes
            // first to match RocketLineV's order of up, then down.
            RocketLineV(column, QCoordinate{column.x, edges[3][k]}, QCoordinate{column.x, edges[2][k]}, w, -1,
                        false)
                ->Play();
            const int area = k == 1 ? 0 : s.PUSH_THREE_LINE_AREA;
            LinePush(column, QDirection::TOP, edges[3][k] - c.y, s.PUSH_LINE_SPEED, area, s.PUSH_LINE_FORCE,
                     s.PUSH_THREE_LINE_DEALY, true);
            LinePush(column, QDirection::BOTTOM, c.y - edges[2][k], s.PUSH_LINE_SPEED, area,
                     s.PUSH_LINE_FORCE, s.PUSH_THREE_LINE_DEALY, false);
        }
    });
    return Wrap(sequence);
}

QEraseAnimPtr QBoardPredefinedAnim::ArrowErase(QCoordinate co) {
    if (isEmptyAnim) return QEmptyPredefinedAnim::ArrowErase(co);
    // Plays at once, and the method returns null, so a caller has to accept that there is nothing
    // to wait for. Column 0 gives the effect a cell to start from.
    FxWithDuration("Arrow_effect", QCoordinate{0, co.y}, 2.0f, 0.0f, [this, co](engine::GameObject& fx) {
        PlayAudio("m3_arrow");
        // x = -0.5 is half a cell left of the first column's centre, the left border of the board.
        // For co (6,3) the arrow starts at (-0.5, 3); co.x plays no part.
        if (_mapBoard)
            fx.GetTransform().SetPosition(_mapBoard->Coordinate2WordPos(-0.5f, static_cast<float>(co.y)));
    });
    return nullptr;
}

QEraseAnimPtr QBoardPredefinedAnim::CannonErase(QCoordinate co) {
    if (isEmptyAnim) return QEmptyPredefinedAnim::CannonErase(co);
    auto sequence = NewSequence();
    sequence->AppendCallback([this] {
        // The action is optional and may be unset, so it is tested before both calls.
        if (_hudActions.setBottomBar) _hudActions.setBottomBar(false);
    });
    sequence->AppendInterval(0.3f);
    sequence->AppendCallback([this, co] {
        FxWithDuration("CandyCannon_effect", QCoordinate{co.x, 0}, 1.35f, 0.0f,
                       [this, co](engine::GameObject& fx) {
                           PlayAudio("m3_cannon");
                           if (_mapBoard)
                               fx.GetTransform().SetPosition(
                                   _mapBoard->Coordinate2WordPos(static_cast<float>(co.x), -1.0f));
                       });
    });
    // The bar returns 0.3 + 1.2 = 1.5 seconds after the start. The effect lives until 0.3 + 1.35 =
    // 1.65, so the two overlap for 0.15 seconds.
    sequence->AppendInterval(1.2f);
    sequence->AppendCallback([this] {
        if (_hudActions.setBottomBar) _hudActions.setBottomBar(true);
    });
    return Wrap(sequence);
}

}  // namespace QMatch3
