/*
 * Carries a dialog from opening to destruction: it resolves the clips, plays sounds and
 * animations, and raises the dialog's events. OnPush prepares the clips and runs Appear, OnPop
 * runs Disappear with destruction, and both return the length of the animation or 0 when none
 * plays. Their callbacks run when the animation ends, or inside the call when there is none, and
 * may destroy the dialog, so handles are tested again after each step. CloseDialog does not close
 * anything itself but asks the manager, which then calls OnPop.
 */
#include "game/ui/dialogs/QGameDialogBase.h"

#include <algorithm>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/ClipAnimation.h"
#include "engine/gui/Button.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "game/core/events/QGameEventComponent.h"
#include "game/core/events/catalogue/AudioEvents.h"
#include "game/ui/dialogs/DialogFeatureHooks.h"
#include "game/ui/dialogs/QBackButton.h"
#include "game/ui/dialogs/QDialogAssets.h"
#include "game/ui/dialogs/QUIManager.h"

// QDialogCallbacks ---------------------------------------------------------------------------

int QDialogCallbacks::Add(Callback callback) {
    // Handles count up from 1 and are not used twice, so a stale handle removes nothing.
    entries_.push_back({next_, std::move(callback)});
    return next_++;
}

void QDialogCallbacks::Remove(int handle) {
    std::erase_if(entries_, [handle](const Entry& entry) { return entry.handle == handle; });
}

void QDialogCallbacks::Raise() {
    // A copy: a callback may add or remove callbacks, or destroy the dialog that holds the list.
    const std::vector<Entry> snapshot = entries_;
    // A callback removed during the raise still runs this once, because the snapshot holds it.
    for (const Entry& entry : snapshot) {
        if (entry.callback) entry.callback();
    }
}

std::vector<QDialogCallbacks::Callback> QDialogCallbacks::Take() {
    std::vector<Callback> taken;
    taken.reserve(entries_.size());
    // The callbacks are moved out without being called, so from here on the receiver has to run
    // them.
    for (Entry& entry : entries_) taken.push_back(std::move(entry.callback));
    entries_.clear();
    return taken;
}

// Clips --------------------------------------------------------------------------------------

std::shared_ptr<const engine::AnimationClip> QGameDialogBase::ResolveClip(
    const std::shared_ptr<const engine::AnimationClip>& given, const std::string& asset) const {
    // A clip set in code wins over the asset name. With neither, the null clip goes back and the
    // dialog opens or closes without animation.
    if (given || asset.empty()) return given;
    // "bundle:name" names another bundle; a bare name lies in the dialog's own bundle.
    const auto colon = asset.find(':');
    // "common:fade_in" has its colon at 6 and loads the clip "fade_in" from the bundle "common".
    if (colon != std::string::npos)
        return QDialogAssets::LoadClip(asset.substr(0, colon), asset.substr(colon + 1));
    // A dialog named "Shop" in "otherui" has its own bundle "otherui/Shop". The manager loads the
    // template under the same name and OnDestroy releases it, so the three places must agree.
    const std::string own = _bundleName == "otherui" ? "otherui/" + _dialogName : _bundleName;
    auto clip = QDialogAssets::LoadClip(own, asset);
    // The clip is part of the dialog: only the template's load counts on its bundle, which the
    // dialog gives back once when it goes.
    QDialogAssets::ReleaseBundle(own);
    return clip;
}

std::string QGameDialogBase::InitAnimClip(const std::shared_ptr<const engine::AnimationClip>& clip) {
    if (!clip) return "";
    auto* clips = Owner().GetComponent<engine::ClipAnimation>();
    if (!clips) clips = &Owner().AddComponent<engine::ClipAnimation>();
    // The check keeps a repeated InitAnimation from adding the clip twice; a clip already present
    // under that name stays in use.
    if (!clips->HasClip(clip->Name())) clips->AddClip(clip, clip->Name());
    return clip->Name();
}

void QGameDialogBase::InitAnimation() {
    // The result goes back into the field, so a later call gets it as the given clip and loads
    // nothing.
    openAnim = ResolveClip(openAnim, openAnimAsset);
    closeAnim = ResolveClip(closeAnim, closeAnimAsset);
    openAnimName = InitAnimClip(openAnim);
    closeAnimName = InitAnimClip(closeAnim);
}

// Opening and closing --------------------------------------------------------------------------

float QGameDialogBase::OnPush(Callback callback) {
    InitAnimation();
    _isPushed = true;
    _isClosing = false;
    if (openSound != ButtonSound::None) GetEventComp().Send(GameEvents::PlayAudio::Create(openSound));
    engine::Ref<QGameDialogBase> self(this);
    return Appear([self, callback] {
        if (callback) callback();
        if (self) self->TryShowBanner();
    });
}

float QGameDialogBase::Appear(Callback callback) {
    SetVisible(true);
    engine::Ref<QGameDialogBase> self(this);
    // The caller's callback runs before OnAppearFinished raises AppearEvent, and the event is
    // skipped if the callback destroyed the dialog.
    auto finished = [self, callback] {
        if (callback) callback();
        if (self) self->OnAppearFinished();
    };
    if (!openAnimName.empty()) {
        const float length = PlayAnimation(openAnimName, finished);
        return length;
    }
    finished();
    return 0.0f;
}

float QGameDialogBase::OnPop(Callback callback) {
    _isPushed = false;
    ForceDestroyFlyFx();
    if (closeSound != ButtonSound::None) GetEventComp().Send(GameEvents::PlayAudio::Create(closeSound));
    m_bannerShowing = false;
    return Disappear(std::move(callback), true);
}

float QGameDialogBase::Disappear(Callback callback, bool needDestroy) {
    engine::Ref<QGameDialogBase> self(this);
    // An inactive object finishes at once even if it has a clip. OnDisappearFinished belongs to
    // the animated path, while ClosedEvent is raised on both.
    if (!closeAnimName.empty() && Owner().ActiveSelf()) {
        // While this is set, PopDialog turns the dialog away, so a second close cannot restart the
        // animation.
        _isClosing = true;
        engine::Ref<engine::GameObject> object(&Owner());
        return PlayAnimation(closeAnimName, [self, object, callback, needDestroy] {
            if (needDestroy && object) object->GetWorld().Destroy(*object);
            if (self) {
                self->_isClosing = false;
                self->OnDisappearFinished();
            }
            if (callback) callback();
            if (self) self->ClosedEvent.Raise();
        });
    }
    if (needDestroy) Owner().GetWorld().Destroy(Owner());
    if (callback) callback();
    // ClosedEvent is a member, so it may be touched only if the dialog outlived the destruction
    // and the callback above.
    if (self) ClosedEvent.Raise();
    return 0.0f;
}

void QGameDialogBase::SetVisible(bool visible) {
    Owner().SetActive(visible);
    OnVisible(visible);
}

void QGameDialogBase::CloseDialog() {
    if (QUIManager* manager = dialogManager()) manager->PopDialog(this, {});
}

void QGameDialogBase::PlaySound(const std::string& name) {
    GetEventComp().Send(GameEvents::PlayAudio::Create(name));
}

QUIManager* QGameDialogBase::dialogManager() const { return _manager.Get(); }

void QGameDialogBase::SetDialogManager(QUIManager* manager) { _manager = engine::Ref<QUIManager>(manager); }

void QGameDialogBase::SetIsIgnoreMask(bool ignore) {
    if (ignore == _isIgnoreMask) return;
    _isIgnoreMask = ignore;
    if (QUIManager* manager = dialogManager()) manager->ResetOrder();
}

void QGameDialogBase::SetFlyFx(engine::GameObject* fx) { _flyFx = engine::Ref<engine::GameObject>(fx); }

void QGameDialogBase::ForceDestroyFlyFx() {
    if (engine::GameObject* fx = _flyFx.Get()) fx->GetWorld().Destroy(*fx);
    // Clearing the handle makes a repeated call do nothing.
    _flyFx = nullptr;
}

// Back key -------------------------------------------------------------------------------------

namespace {

// The first back button under `root`, each child before its own descendants.
QBackButton* FindBackButton(engine::GameObject& root) {
    for (engine::GameObject* child : root.Children()) {
        if (auto* found = child->GetComponent<QBackButton>()) return found;
        if (auto* found = FindBackButton(*child)) return found;
    }
    return nullptr;
}

}  // namespace

void QGameDialogBase::OnBackKey() {
    // The tutorial and the story own the screen while they run.
    const DialogFeatureHooks& hooks = DialogFeatureHooks::Current();
    if (hooks.tutorialOrStoryShown && hooks.tutorialOrStoryShown()) return;
    QBackButton* back = FindBackButton(Owner());
    if (!back || !back->IsValid()) return;
    // The back key runs what is bound to the button, so both ways out of a dialog behave alike. A
    // dialog without a valid back button ignores the key.
    if (auto* button = back->Owner().GetComponent<engine::Button>()) button->Invoke();
}

// Release --------------------------------------------------------------------------------------

void QGameDialogBase::OnDestroy() {
    // Gives back the load made for the template. Dialogs from other bundles release nothing here.
    if (_bundleName == "otherui") QDialogAssets::ReleaseBundle("otherui/" + _dialogName);
    QComponentBase::OnDestroy();
}

POMVALE_COMPONENT(QGameDialogBase, "QGameDialogBase", QComponentBase)
