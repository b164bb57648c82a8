/*
 * Writes the name carried by a Name event to the text component on the same object.
 */
#include "game/collection/profile/QUserNameLabel.h"

#include "engine/scene/ComponentClass.h"
#include "engine/scene/GameObject.h"
#include "game/core/events/QGameEventComponent.h"
#include "game/playerdata/UserDataProps.h"

POMVALE_COMPONENT(QUserNameLabel, "QUserNameLabel", QComponentBase)

void QUserNameLabel::Start() {
    QComponentBase::Start();
    _label = engine::Ref<engine::UiText>(Owner().GetComponent<engine::UiText>());
    // Without a text component no listener is registered, and label() stays null.
    if (!_label) return;
    engine::Ref<QUserNameLabel> self(this);
    GetEventComp().Listen<UserDataProps::Name>([self](UserDataProps::Name* event) {
        if (self && self->_label && event) self->_label->SetText(event->name);
    });
}
