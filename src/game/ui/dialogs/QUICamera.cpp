/*
 * Finds the camera on the QUICamera object and uses it to convert pixel heights to canvas heights.
 */
#include "game/ui/dialogs/QUICamera.h"

#include "game/core/utils/CommonUtilsRender.h"

#include "engine/render/Camera.h"
#include "engine/scene/ComponentClass.h"

engine::Camera* QUICamera::UICamera() const { return Owner().GetComponent<engine::Camera>(); }

POMVALE_COMPONENT(QUICamera, "QUICamera", QComponentBase)

float CommonUtils::TransformPxHeightToCanvasHeight(float height) {
    QUICamera* camera = QUICamera::Instance();
    // The singleton and its camera can each be missing, so both are checked.
    engine::Camera* uiCamera = camera ? camera->UICamera() : nullptr;
    return uiCamera ? TransformPxHeightToCanvasHeight(*uiCamera, height) : height;
}
