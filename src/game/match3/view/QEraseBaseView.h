#pragma once

#include <memory>
#include <vector>

#include "engine/scene/ComponentClass.h"
#include "engine/scene/Ref.h"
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

    // Fades every renderer below the view to `alpha`. The renderers are gathered at the first call
    // (inactive ones included) and kept; at alpha 0.98 or more they draw with their shared
    // materials again, below it with private copies whose "_Color" (or else "_TintColor") alpha is
    // set.
    virtual void SetAlpha(float alpha);
    // The board's disappear effect calls it so that a view can react.
    virtual void OnDisappear() {}

protected:
    std::vector<engine::Ref<engine::Renderer>> _renders;
    std::vector<std::shared_ptr<engine::Material>> sharedMaterials;
    // One copy per non-empty shared material; an empty slot stays empty.
    std::vector<std::shared_ptr<engine::Material>> copyedMaterials;

private:
    bool _rendersGathered = false;
};

}  // namespace QMatch3
