/*
 * SaveLightPosition stores light minus object and Start adds it back once: saved at 5 and 2, an
 * object at 10 puts its light at 13.
 */
#include "game/ui/widgets/QLightFix.h"

#include "engine/scene/GameObject.h"

void QLightFix::Start() {
    if (engine::GameObject* light = theLight.Get())
        light->GetTransform().SetPosition(GetTransform().Position() + offest);
}

void QLightFix::SaveLightPosition() {
    if (engine::GameObject* light = theLight.Get())
        offest = light->GetTransform().Position() - GetTransform().Position();
}

POMVALE_COMPONENT(QLightFix, "QLightFix", engine::Component)
