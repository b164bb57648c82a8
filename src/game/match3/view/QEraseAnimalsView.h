#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "engine/render/SpriteRenderer.h"
#include "engine/render/skeleton/SkeletonAnimation.h"
#include "engine/scene/ComponentClass.h"
#include "engine/scene/Ref.h"
#include "game/match3/view/QEraseElementView.h"

namespace QMatch3 {

// A collection animal: it sits in a box on the board ("normal"), and when collected drops out of
// the box ("drop") and keeps flapping ("collect") while the collect effect flies it to the HUD.
// The skeleton draws itself, so it is its own mesh renderer.
class QEraseAnimalsView : public QEraseElementView {
public:
    static void Describe(engine::ClassBuilder<QEraseAnimalsView>& c) {
        c.Field("box", &QEraseAnimalsView::box);
        c.Field("skeleton", &QEraseAnimalsView::skeleton);
    }
    void InitElement(const std::shared_ptr<QEraseElement>& element) override;
    // The animal at `order` on `layerName` and its box one above it.
    void SetOrder(std::string_view layerName, int order);
    void PlayAnimation(std::string_view animationName, bool loop, std::function<void()> callback = {});
    void HideBox();
    void PlayCollect();
    float GetAnimationTime(std::string_view name) const;

    engine::Ref<engine::SpriteRenderer> box;
    engine::Ref<engine::SkeletonAnimation> skeleton;

    // 510 - 50 x layer: ten above the layer's order, so the animal sits over its cell's pieces.
    static int AnimalOrder(int layer) { return 510 - 50 * layer; }
};

}  // namespace QMatch3
