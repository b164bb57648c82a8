/*
 * Shows an animal as a skeleton with a box picture sorted one step above it. InitElement binds the
 * element, sorts both by the layer in its table row and loops "normal". PlayCollect later hides
 * the box, lifts both to "Effect" and chains "drop" into a looping "collect" through the delayed
 * callback of PlayAnimation.
 */
#include "game/match3/view/QEraseAnimalsView.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/render/skeleton/SkeletonAnimation.h"
#include "engine/scene/GameObject.h"
#include "game/config/QTableManager.h"
#include "game/core/timers/BehaviourExt.h"
#include "game/match3/model/QEraseElement.h"

namespace QMatch3 {

void QEraseAnimalsView::InitElement(const std::shared_ptr<QEraseElement>& element) {
    _element = element;
    if (!_element) return;
    auto row = QTableManager::Instance().GetM3ElementByID(_element->name());
    // Without a table row the layer counts as 0, order 510; layer 2 gives 510 - 100 = 410 and puts
    // the box at 411.
    SetOrder("Element", AnimalOrder(row ? static_cast<int>(row->Layer()) : 0));
    if (box) box->Owner().SetActive(true);
    PlayAnimation("normal", true);
}

void QEraseAnimalsView::SetOrder(std::string_view layerName, int order) {
    if (engine::SkeletonAnimation* animal = skeleton.Get()) {
        animal->SetSortingLayerName(layerName);
        animal->SetSortingOrder(order);
    }
    if (engine::SpriteRenderer* picture = box.Get()) {
        picture->SetSortingLayerName(layerName);
        picture->SetSortingOrder(order + 1);
    }
}

void QEraseAnimalsView::PlayAnimation(std::string_view animationName, bool loop,
                                      std::function<void()> callback) {
    engine::SkeletonAnimation* animal = skeleton.Get();
    if (animal && animal->HasAnimation(animationName)) animal->SetAnimation(0, animationName, loop);
    // The callback hangs on a delay of the clip's length, not on the skeleton, so it is scheduled
    // even without one; a looping clip drops it.
    if (!loop && callback) BehaviourExt::Delay(this, GetAnimationTime(animationName), std::move(callback));
}

void QEraseAnimalsView::HideBox() {
    if (box) box->Owner().SetActive(false);
}

void QEraseAnimalsView::PlayCollect() {
    HideBox();
    SetOrder("Effect", 100);
    // The view may be destroyed while "drop" plays, so the callback holds a Ref and tests it.
    engine::Ref<QEraseAnimalsView> self(this);
    PlayAnimation("drop", false, [self] {
        if (QEraseAnimalsView* view = self.Get()) view->PlayAnimation("collect", true);
    });
}

float QEraseAnimalsView::GetAnimationTime(std::string_view name) const {
    return skeleton ? skeleton->AnimationDuration(name) : 0.0f;
}

}  // namespace QMatch3

POMVALE_COMPONENT(QMatch3::QEraseAnimalsView, "QMatch3.QEraseAnimalsView", QMatch3::QEraseElementView)
