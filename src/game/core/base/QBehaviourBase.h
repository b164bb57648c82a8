#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

class QGameEventComponent;

namespace TavikSDK {

// Root of the game's components: gives each one the event component of its scene object, which
// all components of that object share and which removes their listeners when the object goes.
class QBehaviourBase : public engine::Component {
public:
    QGameEventComponent& GetEventComp();

private:
    engine::Ref<QGameEventComponent> _eventComp;
};

}  // namespace TavikSDK
