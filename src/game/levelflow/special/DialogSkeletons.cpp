/*
 * Gives each skeleton found under a dialog the sorting layer of the canvas that draws it and an
 * order one higher, so order 10 puts them at 11.
 */
#include "game/levelflow/special/DialogSkeletons.h"

#include "engine/gui/Canvas.h"
#include "engine/render/skeleton/SkeletonAnimation.h"
#include "engine/scene/GameObject.h"

void DrawSkeletonsOverCanvas(engine::GameObject& dialog) {
    const engine::Canvas* canvas = dialog.GetComponentInParent<engine::Canvas>(true);
    if (!canvas) return;
    const engine::Canvas& drawing = canvas->DrawingCanvas();
    for (engine::SkeletonAnimation* skeleton :
         dialog.GetComponentsInChildren<engine::SkeletonAnimation>(true)) {
        // The values are copied once; a later change of the canvas's sorting needs another call.
        skeleton->SetSortingLayer(drawing.SortingLayer());
        skeleton->SetSortingOrder(drawing.SortingOrder() + 1);
    }
}
