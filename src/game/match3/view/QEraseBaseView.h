#pragma once

#include <memory>
#include <vector>

#include "engine/scene/ComponentClass.h"
#include "game/core/base/QComponentBase.h"

namespace engine {
class Material;
class Renderer;
}  // namespace engine

namespace QMatch3 {

// Base of every view drawn on the board: it fades the whole view. Element views, the cell flash,
// collectors and worm holes derive from it.
class QEraseBaseView : public QComponentBase {
public:
    static void Describe(engine::ClassBuilder<QEraseBaseView>&) {}

    // Fades every renderer below the view to `alpha`.
    // TODO(feature): the fade through material copies of the element views.
    virtual void SetAlpha(float alpha);
    // The board's disappear effect calls it so that a view can react.
    virtual void OnDisappear() {}
};

}  // namespace QMatch3
