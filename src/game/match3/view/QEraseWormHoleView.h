#pragma once

#include "engine/scene/ComponentClass.h"
#include "game/match3/view/QEraseBaseView.h"

namespace QMatch3 {

// The mark of a worm hole's entrance or exit on the floor; it flashes when a piece passes.
class QEraseWormHoleView : public QEraseBaseView {
public:
    static void Describe(engine::ClassBuilder<QEraseWormHoleView>&) {}

    // TODO(feature): the pass effect comes with the board's accessory views.
    virtual void PlayEffect() {}
};

}  // namespace QMatch3
