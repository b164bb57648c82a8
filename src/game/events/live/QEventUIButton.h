#pragma once

#include "engine/gui/UiText.h"
#include "engine/scene/ComponentClass.h"
#include "engine/scene/Ref.h"
#include "game/core/base/QComponentBase.h"
#include "game/core/types/EventName.h"

// The home screen's button of a live-event family: shown while the family is open for play, with
// the time its period has left, and a tap that opens the family's main dialog. Its visibility
// follows the family's events, not the clock.
class QEventUIButton : public QComponentBase {
public:
    template <typename Builder>
    static void Describe(Builder& c) {
        c.Field("countdownLabel", &QEventUIButton::countdownLabel);
        c.Field("eventName", &QEventUIButton::eventName);
        c.Method("OnClick", &QEventUIButton::OnClick);
    }

    // Listens to the family's events, shows itself as the family stands and starts the countdown.
    virtual void OnStart();
    virtual void InitVisible();
    // The time left, or the end text before the start and once the period is over; false, so that
    // the timer goes on.
    bool UpdateOneSecond();
    void OnClick();

    engine::Ref<engine::UiText> countdownLabel;
    EventName eventName = EventName::DaviShop;

protected:
    void Start() override;
};
