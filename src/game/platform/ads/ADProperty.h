#pragma once

#include "game/core/events/QGameEventBase.h"

// The observable values of the ad units: a listener gets the current value when it starts
// listening and every change after that.
namespace ADProperty {

// The banner's height in screen pixels; sent again whenever the banner shows or hides.
struct BannerHeightChanged : QGameEventBase<BannerHeightChanged> {
    int heightPx{};
    static EventPtr<BannerHeightChanged> Create(int heightPx) {
        auto event = QGameEventBase::Create();
        event->heightPx = heightPx;
        return event;
    }
    using QGameEventBase::Create;
};

}  // namespace ADProperty
