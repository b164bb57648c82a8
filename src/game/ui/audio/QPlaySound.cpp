/*
 * A click is turned into a PlayAudio event carrying the chosen button sound, so the component
 * needs no access to the audio manager.
 */
#include "game/ui/audio/QPlaySound.h"

#include "engine/gui/Button.h"
#include "engine/scene/ComponentClass.h"
#include "engine/scene/GameObject.h"
#include "game/core/events/QGameEventComponent.h"
#include "game/core/events/catalogue/AudioEvents.h"

POMVALE_COMPONENT(QPlaySound, "QPlaySound", QComponentBase)

void QPlaySound::Describe(engine::ClassBuilder<QPlaySound>& c) { c.Field("type", &QPlaySound::type); }

void QPlaySound::Awake() {
    QComponentBase::Awake();
    auto* button = SceneObject().GetComponent<engine::Button>();
    // On an object without a button the component stays idle.
    if (!button) return;
    // The handler holds a Ref, so a click after the component is gone does nothing.
    engine::Ref<QPlaySound> self(this);
    _click = button->OnClick().Connect([self] {
        if (auto* sound = self.Get()) sound->GetEventComp().Send(GameEvents::PlayAudio::Create(sound->type));
    });
}
