#include "game/core/base/QComponentBase.h"

#include "base/Log.h"
#include "engine/scene/ComponentClass.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "game/core/events/QGameEventComponent.h"
#include "game/core/events/catalogue/DebugPanelEvents.h"
#include "game/core/timers/BehaviourExt.h"

#include <chrono>
#include <ctime>

POMVALE_COMPONENT(TavikSDK::QBehaviourBase, "TavikSDK.QBehaviourBase", engine::Component)
POMVALE_COMPONENT(QComponentBase, "QComponentBase", TavikSDK::QBehaviourBase)

namespace {

// The local wall-clock time as "HH:mm:ss.fff".
std::string LocalClockText() {
    auto now = std::chrono::system_clock::now();
    std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    auto millis = std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000;
    std::tm local{};
    localtime_r(&seconds, &local);
    return fmt::format("{:02}:{:02}:{:02}.{:03}", local.tm_hour, local.tm_min, local.tm_sec, millis);
}

}  // namespace

float QComponentBase::PlayAnimation(std::string_view name, std::function<void()> callback) {
    // TODO(feature): look the clip up in the engine's clip player and delay the callback by its
    // length once clips land; until then no object holds a clip.
    if (callback) callback();
    return 0.0f;
}

void QComponentBase::StopAllAnimation() {
    // TODO(feature): stop the engine's clip player of this object once clips land.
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
