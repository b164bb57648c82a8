#pragma once

#include "engine/scene/ComponentClass.h"
#include "engine/scene/Ref.h"
#include "game/match3/view/QEraseBaseView.h"

namespace engine {
class GameObject;
}

namespace QMatch3 {

// The mark of a worm hole's entrance or exit on the floor; it flashes when a piece passes.
class QEraseWormHoleView : public QEraseBaseView {
public:
    static void Describe(engine::ClassBuilder<QEraseWormHoleView>& c) {
        c.Field("effectOnce", &QEraseWormHoleView::effectOnce);
    }

    // Shows the pass effect and starts its particles again from the beginning.
    virtual void PlayEffect();

    engine::Ref<engine::GameObject> effectOnce;
};

}  // namespace QMatch3
