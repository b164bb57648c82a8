/*
 * Implements the helpers that scene components inherit: clip playback, button binding, safe-area
 * fitting and logging. They work on the component's owner object and look up what they need there
 * when called. Where the clip player, rect transform or class information is absent, the step that
 * needs it is skipped.
 */
#include "game/core/base/QComponentBase.h"

#include "base/DateTime.h"
#include "base/Log.h"
#include "engine/anim/ClipAnimation.h"
#include "engine/gui/Button.h"
#include "engine/gui/RectTransform.h"
#include "engine/render/RenderDevice.h"
#include "engine/scene/ComponentClass.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "game/core/events/QGameEventComponent.h"
#include "game/core/events/catalogue/DebugPanelEvents.h"
#include "game/core/runtime/QGameRuntime.h"
#include "game/core/timers/BehaviourExt.h"
#include "sdk/native/Native.h"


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
        // The wait is the clip's full length and is tied to this component, not to the player, so
        // stopping the clip does not cancel the callback.
        if (callback) BehaviourExt::Delay(this, length, std::move(callback));
        return length;
    }
    // Runs before PlayAnimation returns, so a caller must have its state ready before the call.
    if (callback) callback();
    return 0.0f;
}

void QComponentBase::StopAllAnimation() {
    if (auto* clips = Owner().GetComponent<engine::ClipAnimation>()) clips->Stop();
}

// Only a found component is effectively cached: after a null result the next call searches again.
engine::RectTransform* QComponentBase::rectTransfrom() {
    if (auto* cached = _rectTransform.Get()) return cached;
    auto* found = Owner().GetComponent<engine::RectTransform>();
    _rectTransform = engine::Ref<engine::RectTransform>(found);
    return found;
}

// Walks the tree depth first. A button whose name matches no method is left unconnected, yet its
// children are still visited.
void QComponentBase::BindBtns(engine::GameObject& root) {
    if (!root.ActiveSelf()) return;
    const engine::ClassInfo* info = Class();
    if (auto* button = root.GetComponent<engine::Button>(); button && info) {
        if (const engine::MethodInfo* method = info->FindMethod(root.Name()); method && method->invoke) {
            // The handler goes through a Ref instead of a bare this, so a click that comes after
            // the component is gone does nothing.
            engine::Ref<QComponentBase> self(this);
            auto invoke = method->invoke;
            _buttonConnections.push_back(button->OnClick().Connect([self, invoke] {
                if (auto* component = self.Get()) invoke(*component);
            }));
        }
    }
    for (engine::GameObject* child : root.Children()) BindBtns(*child);
}

void QComponentBase::AdjustBottomSafeArea() {
    engine::RectTransform* rect = rectTransfrom();
    if (!rect) return;
    const glm::vec2 screen(engine::RenderDevice::ScreenSizeInPixels());
    // Fallback for when there is no runtime or it has no canvas.
    glm::vec2 canvas = engine::RenderDevice::ScreenSizeInPoints();
    if (QGameRuntime* runtime = QGameRuntime::Existing()) {
        // The runtime's UI root is the canvas that holds the dialog stack.
        if (auto* root = runtime->Canvas()) canvas = root->Size();
    }
    sdk::ScreenRect safe = sdk::NativeService::Get().GetSafeArea(screen.x, screen.y);
    // The safe area is in pixels and the rect in canvas units, hence the factor. With a 2400 pixel
    // screen, a canvas 1200 high and a safe height of 2200, the rect becomes 1100 high from the
    // top edge, which leaves 100 free at the bottom.
    rect->SetInsetAndSizeFromParentEdge(engine::RectTransform::Edge::Top, 0.0f, safe.height * (canvas.y / screen.y));
}

void QComponentBase::DEBUG_INFO(const std::string& key, const std::string& value) {
    GetEventComp().Send(GameEvents::DebugSetValue::Create(key, value));
}

void QComponentBase::QLog(std::string_view message) const {
    // Leaves early so that a disabled log costs no clock reading or formatting.
    if (!base::Log::Enabled()) return;
    base::Log::Info(fmt::format("QLog >> {0}, name: {1}", LocalClockText(), message));
}

void QComponentBase::QError(std::string_view message) const {
    if (!base::Log::Enabled()) return;
    base::Log::Error(fmt::format("QLog >> {0}, name: {1}", LocalClockText(), message));
}
