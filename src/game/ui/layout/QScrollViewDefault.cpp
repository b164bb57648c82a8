/*
 * Puts the scroll view at its chosen end when it starts, then hands over to a routine that repeats
 * this over several frames, since late layout can shift the content. A scroll made during those
 * frames is overridden.
 */
#include "game/ui/layout/QScrollViewDefault.h"

#include "engine/gui/ScrollRect.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Routine.h"

namespace {

// Once at once and after each of the next frames.
engine::Routine KeepAtEnd(engine::Ref<QScrollViewDefault> self) {
    for (int i = 0; i < QScrollViewDefault::kFurtherResets; ++i) {
        // The component may go during a wait, so each pass tests the reference first.
        if (!self) co_return;
        self->ResetPosition();
        // No wait follows the last reset: ten resets have nine waits between them.
        if (i + 1 < QScrollViewDefault::kFurtherResets) co_await engine::WaitNextFrame();
    }
}

}  // namespace

void QScrollViewDefault::Awake() {
    if (auto* scroll = Owner().GetComponent<engine::ScrollRect>()) scroll->StopMovement();
}

void QScrollViewDefault::Start() {
    auto* scroll = Owner().GetComponent<engine::ScrollRect>();
    if (!scroll) return;
    // Movement still under way would carry the content off the end set next.
    scroll->StopMovement();
    ResetPosition();
    StartRoutine(KeepAtEnd(engine::Ref<QScrollViewDefault>(this)));
}

void QScrollViewDefault::ResetPosition() {
    auto* scroll = Owner().GetComponent<engine::ScrollRect>();
    if (!scroll) return;
    switch (defaultPos) {
        case Pos::TOP:
            // The vertical position runs from 0 at the bottom to 1 at the top, the horizontal one
            // from 0 at the left to 1 at the right.
            scroll->SetVerticalNormalizedPosition(1.0f);
            break;
        case Pos::BOTTOM:
            scroll->SetVerticalNormalizedPosition(0.0f);
            break;
        case Pos::LEFT:
            scroll->SetHorizontalNormalizedPosition(0.0f);
            break;
        case Pos::RIGHT:
            scroll->SetHorizontalNormalizedPosition(1.0f);
            break;
    }
}

POMVALE_COMPONENT(QScrollViewDefault, "QScrollViewDefault", engine::Component)
