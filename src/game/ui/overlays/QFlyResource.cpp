#include "game/ui/overlays/QFlyResource.h"

#include <string>

bool QFlyResource::Init(int itemId, int count) {
    // TODO(feature): the item's own icon from bundle "common" comes with the resource bars; until
    // then the template's picture of the kind stays.
    if (engine::UiText* label = countLabel.Get()) {
        label->SetText(count > 1 ? "x" + std::to_string(count) : std::string());
        label->Owner().SetActive(count > 1);
    }
    return true;
}

POMVALE_COMPONENT(QFlyResource, "QFlyResource", QComponentBase)
