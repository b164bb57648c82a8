/*
 * Play and Stop flip one flag and log only when it changes, so repeating either call does nothing.
 */
#include "game/ui/widgets/QParallaxTrigger.h"

#include "base/Log.h"

void QParallaxTrigger::Play() {
    if (_played) return;
    _played = true;
    base::Log::Error("effect play");
}

void QParallaxTrigger::Stop() {
    if (!_played) return;
    _played = false;
    base::Log::Error("effect stop");
}

POMVALE_COMPONENT(QParallaxTrigger, "QParallaxTrigger", engine::Component)
