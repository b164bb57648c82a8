#include "game/ui/dialogs/QUICamera.h"

#include "engine/render/Camera.h"
#include "engine/scene/ComponentClass.h"

engine::Camera* QUICamera::UICamera() const { return Owner().GetComponent<engine::Camera>(); }

POMVALE_COMPONENT(QUICamera, "QUICamera", QComponentBase)
