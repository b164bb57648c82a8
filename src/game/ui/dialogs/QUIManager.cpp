/*
 * Keeps the stack of open dialogs, loads them from templates and holds their drawing order and
 * masks in step with it. The last entry of _dialogs is the top. A push loads the dialog, adds it,
 * sends the event, starts the animation and then calls ResetOrder; a pop takes the entry off first
 * and tells the next dialog only when the close has finished. Entries are handles that can go
 * empty when a dialog is destroyed, so lookups skip empty ones and Prune drops them. Callbacks
 * test the manager's handle because it may be gone by the time an animation ends.
 */
#include "game/ui/dialogs/QUIManager.h"

#include <algorithm>
#include <stdexcept>

#include "base/Log.h"
#include "engine/anim/TweenManager.h"
#include "engine/anim/Tweens.h"
#include "engine/gui/Canvas.h"
#include "engine/gui/RectTransform.h"
#include "engine/gui/UiImage.h"
#include "engine/render/RenderDevice.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Template.h"
#include "engine/scene/World.h"
#include "game/core/events/QGameEventComponent.h"
#include "game/core/events/catalogue/DebugPanelEvents.h"
#include "game/core/events/catalogue/DialogEvents.h"
#include "game/ui/dialogs/DialogFeatureHooks.h"
#include "game/ui/dialogs/QDialogAssets.h"
#include "game/ui/dialogs/QGameDialogBase.h"
#include "sdk/native/Native.h"

namespace {

constexpr const char* kOtherUi = "otherui";

// "Common_Message_Dialog.prefab" -> "Common_Message_Dialog".
std::string WithoutExtension(const std::string& assetName) {
    // Only the last dot counts: "a.b.prefab" gives "a.b".
    const auto dot = assetName.rfind('.');
    return dot == std::string::npos ? assetName : assetName.substr(0, dot);
}

}  // namespace

// Creation: the masks exist and are hidden, and the content root holds only them.
void QUIManager::Awake() {
    Singleton<QUIManager>::Awake();
    if (!maskLayer) {
        auto& mask = engine::GameObject::Create("maskLayer", &Owner());
        maskLayer = engine::Ref<engine::GameObject>(&mask);
    }
    if (!transMaskLayer) {
        auto& mask = engine::GameObject::Create("transMaskLayer", &Owner());
        transMaskLayer = engine::Ref<engine::GameObject>(&mask);
    }
    // A root that is not set falls back to the parent of maskLayer, which is the manager's own
    // object if the mask was created above. Content and top UI then share one root.
    if (!contentTrans) contentTrans = engine::Ref<engine::GameObject>(maskLayer->Parent());
    if (!topUITrans) topUITrans = engine::Ref<engine::GameObject>(maskLayer->Parent());
    maskLayer->SetActive(false);
    transMaskLayer->SetActive(false);
    if (engine::GameObject* content = contentTrans.Get()) {
        const auto& children = content->Children();
        // Runs from the end so that removing a child cannot shift the indices still to be visited.
        for (std::size_t i = children.size(); i-- > 0;) {
            engine::GameObject* child = children[i];
            if (child != maskLayer.Get() && child != transMaskLayer.Get()) child->GetWorld().Destroy(*child);
        }
    }
    if (engine::GameObject* cover = iphoneXMask.Get()) cover->SetActive(false);
}

void QUIManager::OnEnable() {
    // The first enable does the fitting; later changes of the screen are picked up in Update.
    if (_adjustedSafeArea) return;
    _adjustedSafeArea = true;
    AdjustSafeArea();
}

// A phone's screen keeps its size; a desktop window can be resized or go full screen, and the
// roots and masks then fit the new screen as they fitted the first.
void QUIManager::Update() {
    const glm::ivec2 screen = engine::RenderDevice::ScreenSizeInPixels();
    // AdjustSafeArea stores the size it worked with in _adjustedFor, so the work below runs once
    // for each new size and not every frame.
    if (screen == _adjustedFor) return;
    // AdjustSafeArea measures the content root's parent, so the canvas has to take the new size
    // first.
    if (auto* canvas = Owner().GetComponentInParent<engine::Canvas>(true)) canvas->FitScreen();
    AdjustSafeArea();
}

// Loading ------------------------------------------------------------------------------------

engine::GameObject* QUIManager::LoadAsset(const std::string& bundle, const std::string& assetName,
                                          DialogParentType parentType, bool isTop) {
    // "Shop.prefab" in "otherui" loads from "otherui/Shop"; any other bundle name is used as it
    // is. QGameDialogBase builds the same name to release the bundle.
    const std::string source =
        bundle == kOtherUi ? std::string(kOtherUi) + "/" + WithoutExtension(assetName) : bundle;
    auto loaded = QDialogAssets::LoadTemplate(source, assetName);
    if (!loaded) return nullptr;
    // The parent depends on a flag the template itself sets: build under the content root, then
    // move a top-UI dialog over before anything of it starts.
    engine::GameObject* content = contentTrans ? contentTrans.Get() : &Owner();
    engine::GameObject* top = topUITrans ? topUITrans.Get() : &Owner();
    // The template's own isTopUI flag is consulted only for CONTENT with isTop false; otherwise
    // the caller has already chosen the top root.
    const bool wantsTop = isTop || parentType != DialogParentType::CONTENT;
    engine::GameObject& instance = engine::Instantiate(*loaded, wantsTop ? top : content);
    auto* dialog = instance.GetComponent<QGameDialogBase>();
    if (!wantsTop && dialog && dialog->isTopUI()) instance.SetParent(top, false);
    return &instance;
}

QGameDialogBase* QUIManager::LoadDialog(const std::string& bundle, const std::string& name, bool isTop) {
    engine::GameObject* instance =
        LoadAsset(bundle, name + QDialogAssets::kTemplateExtension, DialogParentType::CONTENT, isTop);
    auto* dialog = instance ? instance->GetComponent<QGameDialogBase>() : nullptr;
    if (!dialog) {
        base::Log::Warning("Dialog load " + name + " failed");
        // An instance without a dialog component would otherwise stay in the scene with no stack
        // entry to close it.
        if (instance) instance->GetWorld().Destroy(*instance);
        return nullptr;
    }
    // These must be set before OnPush: the clip lookup there reads the name and the bundle, and
    // CloseDialog needs the manager.
    dialog->SetDialogManager(this);
    dialog->SetDialogName(name);
    dialog->SetBundleName(bundle);
    return dialog;
}

engine::GameObject* QUIManager::LoadTemplate(const std::string& bundle, const std::string& name) {
    // Unlike LoadDialog, this accepts an instance without a dialog component and gives it no
    // manager, name or bundle.
    engine::GameObject* instance =
        LoadAsset(bundle, name + QDialogAssets::kTemplateExtension, DialogParentType::TOP, true);
    if (!instance) base::Log::Warning("Dialog load " + name + " failed");
    return instance;
}

QIntroDialog* QUIManager::CreateIntroDialog() {
    // The overlay's class comes with the tutorial, which hands in how to find it on its instance.
    const DialogFeatureHooks& hooks = DialogFeatureHooks::Current();
    auto kept = [&hooks](const engine::Ref<QIntroDialog>& handle) {
        return hooks.keptIntroDialog ? hooks.keptIntroDialog(handle) : nullptr;
    };
    // The overlay is loaded once and reused for as long as the hook can still resolve the handle.
    if (QIntroDialog* intro = kept(_introDialog)) return intro;
    engine::GameObject* instance = LoadTemplate(kOtherUi, "Intro_Dialog");
    if (!instance) return nullptr;
    instance->SetParent(&Owner(), false);
    _introDialog = hooks.takeIntroDialog ? hooks.takeIntroDialog(*instance) : nullptr;
    return kept(_introDialog);
}

// Push and pop ---------------------------------------------------------------------------------

QGameDialogBase* QUIManager::PushDialog(const std::string& bundle, const std::string& name, Callback callback,
                                        bool isTop) {
    Prune();
    lastTimePushDialogName = name;
    QGameDialogBase* dialog = LoadDialog(bundle, name, isTop);
    // The old top hears that it lost the top only once the new dialog exists: telling it first
    // and then failing would leave it paused (the board under the HUD) for good.
    if (!dialog) throw std::invalid_argument("The dialog " + name + " could not be loaded from " + bundle);
    QGameDialogBase* oldTop = GetTop();
    if (oldTop) oldTop->OnLoseTop();
    // The dialog is on the stack before DialogPush goes out, so listeners already count it;
    // QDialogTransitionLogic relies on this.
    _dialogs.emplace_back(dialog);
    dialog->OnBecomeTop(true);
    engine::Ref<QGameDialogBase> pushed(dialog);
    if (dialog->sendPushEvent()) GetEventComp().Send(QUIEvents::DialogPush::Create(name, pushed));
    engine::Ref<QUIManager> self(this);
    // Without an open clip this callback runs inside the call, before the fade and ResetOrder
    // below. With one it runs when the clip ends.
    const float duration = dialog->OnPush([self, pushed, name, callback] {
        if (pushed && pushed->sendPushEvent() && self)
            self->GetEventComp().Send(QUIEvents::DialogPushFinish::Create(name));
        if (callback) callback();
        if (self) self->OptimizeFullScreenDialog();
    });
    // The dim mask first shows with the second dialog, so that push fades it in from 0 over the
    // length of the open animation. A third dialog finds the mask already dimmed.
    if (duration > 0.0f && GetDialogCount() == 2) FadeMask(0.0f, kMaskAlpha, duration, true);
    ResetOrder();
    if (oldTop && pushed && pushed->hideFlyFx) oldTop->ForceDestroyFlyFx();
    GetEventComp().Send(DebugEvents::DebugUIInfo::Create(UIINFO_MODE::pushDlg, name));
    // Read through the handle, so the caller gets null if the dialog was destroyed during its own
    // push.
    return pushed.Get();
}

QGameDialogBase* QUIManager::PushDialogIfNotExist(const std::string& bundle, const std::string& name) {
    // The name alone decides; a dialog of the same name from another bundle counts as present too.
    if (FindDialogByName(name)) {
        base::Log::Warning("The dialog: " + name + " has existed!");
        return nullptr;
    }
    return PushDialog(bundle, name, {}, false);
}

bool QUIManager::PopDialog(QGameDialogBase* dialog, Callback callback) {
    Prune();
    if (!dialog || dialog->isClosing() || !IsDialogShow(dialog)) {
        // The callback runs even when the pop is refused, so a caller waiting for it can go on;
        // the false result tells the two cases apart.
        if (callback) callback();
        return false;
    }
    // This has to come before the removal, after which GetTop answers with another dialog.
    if (dialog == GetTop()) dialog->OnLoseTop();
    // Taken off before DialogPop is sent, so listeners count only the dialogs that remain.
    RemoveFromStack(dialog);
    // The blocker lies over its siblings while the dialog closes; the callback given to OnPop
    // hides it again.
    if (engine::GameObject* blocker = transMaskLayer.Get()) {
        blocker->SetActive(true);
        blocker->SetAsLastSibling();
    }
    // A copy, because the callback still needs the name after the dialog has been destroyed.
    const std::string name = dialog->dialogName();
    engine::Ref<QGameDialogBase> popped(dialog);
    GetEventComp().Send(QUIEvents::DialogPop::Create(name, popped));
    GetEventComp().Send(DebugEvents::DebugUIInfo::Create(UIINFO_MODE::popDlg, name));
    if (!popped) {
        if (callback) callback();
        return true;
    }
    engine::Ref<QUIManager> self(this);
    const float duration = popped->OnPop([self, name, callback] {
        if (!self) return;
        self->Prune();
        // The dialog below hears this only when the close has finished; false tells it that it was
        // uncovered and not newly pushed.
        if (QGameDialogBase* top = self->GetTop()) top->OnBecomeTop(false);
        if (engine::GameObject* blocker = self->transMaskLayer.Get()) blocker->SetActive(false);
        self->ResetOrder();
        if (callback) callback();
        self->GetEventComp().Send(QUIEvents::DialogPopFinish::Create(name));
    });
    QGameDialogBase* top = GetTop();
    // With two dialogs, closing one leaves a count of 1 and the mask fades out. With three, it
    // stays dimmed unless the new top is full screen. The fade starts from the alpha the mask has
    // now.
    if (duration > 0.0f && ((top && top->isFullScreen()) || GetDialogCount() == 1))
        FadeMask(0.0f, 0.0f, duration, false);
    return true;
}

bool QUIManager::PopDialog(const std::string& name, Callback callback) {
    QGameDialogBase* dialog = FindDialogByName(name);
    // No callback runs for an unknown name, unlike in the overload above. True means that the name
    // was found, not that the dialog was popped.
    if (!dialog) return false;
    PopDialog(dialog, std::move(callback));
    return true;
}

void QUIManager::ClearDialogsTillLevel(int level) {
    Prune();
    // A negative level counts as 0. Level 1 on a stack of three removes two dialogs, from the top
    // down.
    while (GetDialogCount() > std::max(level, 0)) {
        engine::Ref<QGameDialogBase> removed = _dialogs.back();
        // The entry goes before OnPop is called, so the count falls on each pass even for a dialog
        // that is already closing. DialogPop is not sent on this path.
        _dialogs.pop_back();
        if (removed && !removed->isClosing()) removed->OnPop({});
        Prune();
    }
    // The remaining top is told once after the loop, not each dialog uncovered on the way, and
    // also when nothing was removed.
    if (QGameDialogBase* top = GetTop()) top->OnBecomeTop(false);
    ResetOrder();
}

void QUIManager::ClearDialogs() {
    // Set before the pops, or all the close sounds would start together.
    for (QGameDialogBase* dialog : Dialogs()) dialog->closeSound = ButtonSound::None;
    ClearDialogsTillLevel(0);
}

QGameDialogBase* QUIManager::InsertDialogBelow(QGameDialogBase* below, const std::string& bundle,
                                               const std::string& name) {
    Prune();
    if (!below || !IsDialogShow(below)) return nullptr;
    QGameDialogBase* dialog = LoadDialog(bundle, name, false);
    // A failed load answers null with the stack still untouched, where PushDialog would throw.
    if (!dialog) return nullptr;
    base::Log::Info("Insert: " + name);
    // The dialog given as below is taken out and added again after the new one, so [A, below]
    // becomes [A, new, below]. It ends up as the top wherever it stood before.
    RemoveFromStack(below);
    if (QGameDialogBase* top = GetTop()) top->OnLoseTop();
    _dialogs.emplace_back(dialog);
    _dialogs.emplace_back(below);
    below->OnBecomeTop(false);
    engine::Ref<QGameDialogBase> inserted(dialog);
    GetEventComp().Send(QUIEvents::DialogPush::Create(name, inserted));
    engine::Ref<QUIManager> self(this);
    if (inserted) {
        inserted->OnPush([self, name] {
            if (!self) return;
            self->GetEventComp().Send(QUIEvents::DialogPushFinish::Create(name));
            self->OptimizeFullScreenDialog();
        });
    }
    ResetOrder();
    return inserted.Get();
}

void QUIManager::ForceDialogTop(const std::string& name) {
    QGameDialogBase* dialog = FindDialogByName(name);
    if (!dialog) return;
    // Changes only the order of the stack and the drawing; no dialog is told and no event is sent.
    RemoveFromStack(dialog);
    _dialogs.emplace_back(dialog);
    ResetOrder();
}

// Queries ------------------------------------------------------------------------------------

QGameDialogBase* QUIManager::GetTop() const {
    for (auto it = _dialogs.rbegin(); it != _dialogs.rend(); ++it) {
        // Empty handles are passed over, so the answer is right even before the next Prune.
        if (*it) return it->Get();
    }
    return nullptr;
}

QGameDialogBase* QUIManager::FindDialogByName(const std::string& name) const {
    // Searches from the bottom, so of two dialogs with one name the lower is found.
    for (const auto& dialog : _dialogs) {
        if (dialog && dialog->dialogName() == name) return dialog.Get();
    }
    return nullptr;
}

int QUIManager::FindDialogIndex(const QGameDialogBase* dialog) const {
    // Null must be turned away first, since it would match the empty handle of a destroyed dialog.
    if (!dialog) return -1;
    for (std::size_t i = 0; i < _dialogs.size(); ++i) {
        if (_dialogs[i].Get() == dialog) return static_cast<int>(i);
    }
    return -1;
}

int QUIManager::GetPopDialogCount() const {
    int count = 0;
    for (const auto& dialog : _dialogs) {
        if (dialog && dialog->dialogType == DialogTypes::Popup) ++count;
    }
    return count;
}

std::vector<QGameDialogBase*> QUIManager::Dialogs() const {
    std::vector<QGameDialogBase*> live;
    live.reserve(_dialogs.size());
    for (const auto& dialog : _dialogs) {
        if (dialog) live.push_back(dialog.Get());
    }
    return live;
}

std::string QUIManager::DumpUIStack() const {
    std::string dump;
    // Goes from the top down, one name to a line: a stack of Home and Shop gives "Shop", then
    // "Home".
    for (auto it = _dialogs.rbegin(); it != _dialogs.rend(); ++it) {
        if (*it) dump += (*it)->dialogName() + "\n";
    }
    return dump;
}

// Input --------------------------------------------------------------------------------------

void QUIManager::OnBackKey() {
    // Walks a copy because a dialog's answer to the key may pop dialogs and change _dialogs.
    const std::vector<QGameDialogBase*> stack = Dialogs();
    for (auto it = stack.rbegin(); it != stack.rend(); ++it) {
        engine::Ref<QGameDialogBase> dialog(*it);
        dialog->OnBackKey();
        // The key reaches the next dialog down only if this one is still alive and passes it on.
        if (!dialog || !dialog->isPassBackButtonEvent) break;
    }
}

void QUIManager::OnTouchBlankMask() {
    QGameDialogBase* top = GetTop();
    // OnClose is virtual, so a dialog can answer the tap in its own way; the default closes it.
    if (top && top->tapBlankAreaClose) top->OnClose();
}

// Drawing order and masks ----------------------------------------------------------------------

void QUIManager::ResetOrder() {
    Prune();
    const int n = GetDialogCount();
    engine::GameObject* mask = maskLayer.Get();
    // A single dialog has nothing below it to dim, and its sibling index is left as it is.
    if (n < 2) {
        if (mask) mask->SetActive(false);
        return;
    }
    int k = -1;
    // Finds the highest dialog that does not ignore the mask; the mask goes directly below it.
    for (int i = n - 1; i >= 0; --i) {
        if (!_dialogs[static_cast<std::size_t>(i)]->isIgnoreMask()) {
            k = i;
            break;
        }
    }
    // Three dialogs that all accept the mask give k = 2: dialogs 0 and 1 take places 0 and 1, the
    // mask 2, dialog 2 place 3 and the blocker 4. If the top one ignores the mask, k = 1, and the
    // mask moves to place 1 below both upper dialogs. If all ignore it, k stays -1 and m becomes
    // 0.
    const int m = std::max(k, 0);
    for (int i = 0; i < m; ++i) _dialogs[static_cast<std::size_t>(i)]->Owner().SetSiblingIndex(i);
    if (mask) {
        // At k = 0 the mask would lie below the whole stack, so it is hidden just as when no
        // dialog wants it.
        mask->SetActive(k > 0);
        mask->SetSiblingIndex(m);
    }
    for (int i = m; i < n; ++i) _dialogs[static_cast<std::size_t>(i)]->Owner().SetSiblingIndex(i + 1);
    if (engine::GameObject* blocker = transMaskLayer.Get()) blocker->SetSiblingIndex(n + 1);
}

engine::UiImage* QUIManager::GetMaskLayerImage() {
    // The lookup happens once and a null result is kept too, so an image added to the mask later
    // is not found.
    if (!_initedMaskLayerImage) {
        _initedMaskLayerImage = true;
        if (engine::GameObject* mask = maskLayer.Get())
            _maskLayerImage = engine::Ref<engine::UiImage>(mask->GetComponent<engine::UiImage>());
    }
    return _maskLayerImage.Get();
}

void QUIManager::FadeMask(float from, float to, float duration, bool setFrom) {
    engine::UiImage* image = GetMaskLayerImage();
    if (!image) return;
    // An earlier fade is stopped first, or two tweens would write the same alpha.
    engine::TweenManager::Instance().KillByTarget(image->Owner());
    if (setFrom) {
        engine::Color color = image->GetColor();
        color.a = from;
        image->SetColor(color);
    }
    // The tween may outlive the image, so it holds a handle and tests it on each step.
    engine::Ref<engine::UiImage> ref(image);
    engine::Tweens::ToFloat([ref] { return ref ? ref->GetColor().a : 0.0f; },
                            [ref](const float& alpha) {
                                if (!ref) return;
                                engine::Color color = ref->GetColor();
                                color.a = alpha;
                                ref->SetColor(color);
                            },
                            to, duration)
        ->SetTarget(image->Owner());
}

engine::RectTransform* QUIManager::RootRect() { return rectTransfrom(); }

void QUIManager::AdjustSafeArea() {
    engine::GameObject* content = contentTrans.Get();
    engine::GameObject* parent = content ? content->Parent() : nullptr;
    auto* parentRect = parent ? parent->GetComponent<engine::RectTransform>() : nullptr;
    const glm::vec2 p = parentRect ? parentRect->Size() : engine::RectTransform::kCanvasSize;
    _adjustedFor = engine::RenderDevice::ScreenSizeInPixels();
    const glm::vec2 screen(_adjustedFor);
    // Without the native service the whole screen counts as the safe area.
    sdk::ScreenRect s{0.0f, 0.0f, screen.x, screen.y};
    if (sdk::NativeService::IsInstalled()) s = sdk::NativeService::Get().GetSafeArea(screen.x, screen.y);
    // Converts pixels to canvas units: on a screen 1000 pixels wide with a parent 500 units wide,
    // an inset of 40 pixels becomes 20 units.
    _safeArea.min = {s.x * p.x / screen.x, s.y * p.y / screen.y};
    _safeArea.size = {s.width * p.x / screen.x, s.height * p.y / screen.y};
    using Edge = engine::RectTransform::Edge;
    auto inset = [&](engine::GameObject* object, float left, float width, float topInset, float height) {
        if (!object) return;
        auto& rect = engine::RectTransform::Of(*object);
        rect.SetInsetAndSizeFromParentEdge(Edge::Left, left, width);
        rect.SetInsetAndSizeFromParentEdge(Edge::Top, topInset, height);
    };
    // Only the top inset is cut from the height: with p.y = 1000 and an inset of 50 the root is
    // 950 high and still reaches the parent's bottom edge.
    inset(contentTrans.Get(), _safeArea.min.x, _safeArea.size.x, _safeArea.min.y, p.y - _safeArea.min.y);
    if (topUITrans.Get() != contentTrans.Get())
        inset(topUITrans.Get(), _safeArea.min.x, _safeArea.size.x, _safeArea.min.y, p.y - _safeArea.min.y);
    // The masks are placed relative to the inset root, so the safe-area offset is taken off again
    // to reach the screen's edges. With an offset of 20 the left edge is -320, which is -300 from
    // the parent; the 600 extra units of width give 300 on each side.
    inset(maskLayer.Get(), -300.0f - _safeArea.min.x, p.x + 600.0f, -300.0f - _safeArea.min.y, p.y + 600.0f);
    inset(transMaskLayer.Get(), -1.0f - _safeArea.min.x, p.x + 2.0f, -1.0f - _safeArea.min.y, p.y + 2.0f);
}

// Stack bookkeeping ----------------------------------------------------------------------------

void QUIManager::RemoveFromStack(const QGameDialogBase* dialog) {
    auto found =
        std::find_if(_dialogs.begin(), _dialogs.end(),
                     [dialog](const engine::Ref<QGameDialogBase>& entry) { return entry.Get() == dialog; });
    // A dialog that is not on the stack changes nothing.
    if (found != _dialogs.end()) _dialogs.erase(found);
}

// A dialog destroyed behind the stack's back (its scene unloaded) leaves the stack.
void QUIManager::Prune() {
    std::erase_if(_dialogs, [](const engine::Ref<QGameDialogBase>& entry) { return !entry; });
}

POMVALE_COMPONENT(QUIManager, "QUIManager", QComponentBase)
