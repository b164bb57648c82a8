#include "game/core/base/QComponentBase.h"

#include "base/DateTime.h"
#include "base/Log.h"
#include "engine/anim/ClipAnimation.h"
#include "engine/scene/ComponentClass.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "game/core/events/QGameEventComponent.h"
#include "game/core/events/catalogue/DebugPanelEvents.h"
#include "game/core/timers/BehaviourExt.h"


POMVALE_COMPONENT(TavikSDK::QBehaviourBase, "TavikSDK.QBehaviourBase", engine::Component)
POMVALE_COMPONENT(QComponentBase, "QComponentBase", TavikSDK::QBehaviourBase)

namespace {

// The device's local time as "HH:mm:ss.fff".
std::string LocalClockText() { return base::DateTime::Now().Format("HH:mm:ss.fff"); }

}  // namespace

float QComponentBase::PlayAnimation(std::string_view name, std::function<void()> callback) {
    auto* clips = Owner().GetComponent<engine::ClipAnimation>();
    if (clips && clips->HasClip(name)) {
        clips->Play(name);
        float length = clips->Length(name);
        if (callback) BehaviourExt::Delay(this, length, std::move(callback));
        return length;
    }
    if (callback) callback();
    return 0.0f;
}

void QComponentBase::StopAllAnimation() {
    if (auto* clips = Owner().GetComponent<engine::ClipAnimation>()) clips->Stop();
}

void QComponentBase::BindBtns(engine::GameObject& root) {
    if (!root.ActiveSelf()) return;
    // TODO(feature): connect the engine's button on `root` to the method of this class named like
    // `root` (Class()->FindMethod) once the UI toolkit lands.
    for (engine::GameObject* child : root.Children()) BindBtns(*child);
}

void QComponentBase::DEBUG_INFO(const std::string& key, const std::string& value) {
    GetEventComp().Send(GameEvents::DebugSetValue::Create(key, value));
}

void QComponentBase::QLog(std::string_view message) const {
    if (!base::Log::Enabled()) return;
    base::Log::Info(fmt::format("QLog >> {0}, name: {1}", LocalClockText(), message));
}

void QComponentBase::QError(std::string_view message) const {
    if (!base::Log::Enabled()) return;
    base::Log::Error(fmt::format("QLog >> {0}, name: {1}", LocalClockText(), message));
}
