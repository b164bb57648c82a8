#pragma once

#include "engine/gui/BoxCollider.h"
#include "engine/scene/Component.h"
#include "engine/scene/ComponentClass.h"
#include "engine/scene/Ref.h"

// A marker on parallax effects that clips switch on and off; it only records (and logs) whether
// its effect is playing.
class QParallaxTrigger : public engine::Component {
public:
    static void Describe(engine::ClassBuilder<QParallaxTrigger>& c) {
        c.Method("Play", &QParallaxTrigger::Play);
        c.Method("Stop", &QParallaxTrigger::Stop);
    }

    void Play();
    void Stop();
    bool Played() const { return _played; }

protected:
    void Start() override {
        co = engine::Ref<engine::BoxCollider>(Owner().GetComponent<engine::BoxCollider>());
    }

private:
    engine::Ref<engine::BoxCollider> co;
    bool _played = false;
};
