#include "game/home/QWifiWidget.h"

#include "engine/scene/GameObject.h"
#include "game/core/events/QGameEventComponent.h"
#include "game/core/events/catalogue/AppFlowEvents.h"
#include "sdk/native/Native.h"

void QWifiWidget::Start() {
    engine::Ref<QWifiWidget> self(this);
    // The badge lives on its own object: hidden, that object still hears the state.
    GetEventComp().Listen<GameEvents::NetWorkState>([self](GameEvents::NetWorkState* event) {
        if (self && event) self->SceneObject().SetActive(event->disable);
    });
    const bool offline =
        !sdk::NativeService::IsInstalled() || !sdk::NativeService::Get().IsInternetReachable();
    SceneObject().SetActive(offline);
}

POMVALE_COMPONENT(QWifiWidget, "QWifiWidget", QComponentBase)
