#include "game/ui/widgets/QButtonCoolDown.h"

#include "engine/gui/Button.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "game/core/timers/BehaviourExt.h"

void QButtonCoolDown::Start() {
    auto* button = Owner().GetComponent<engine::Button>();
    if (!button) return;
    engine::Ref<QButtonCoolDown> self(this);
    engine::Ref<engine::Button> target(button);
    _click = button->OnClick().Connect([self, target] {
        if (!self || !target) return;
        target->SetEnabled(false);
        BehaviourExt::Delay(self.Get(), self->cdTime, [target] {
            if (target) target->SetEnabled(true);
        });
    });
}

// A rest cut short by hiding the button must not leave it dead when it shows again.
void QButtonCoolDown::OnEnable() {
    if (auto* button = Owner().GetComponent<engine::Button>()) button->SetEnabled(true);
}

POMVALE_COMPONENT(QButtonCoolDown, "QButtonCoolDown", engine::Component)
