#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/ComponentClass.h"
#include "engine/scene/Ref.h"
#include "game/core/base/QComponentBase.h"
#include "game/core/types/ButtonSound.h"
#include "game/ui/dialogs/DialogTypes.h"

namespace engine {
class AnimationClip;
class GameObject;
}  // namespace engine

class QUIManager;

// A list of callbacks a dialog raises at one moment of its life (opened, closed, gone).
class QDialogCallbacks {
public:
    using Callback = std::function<void()>;
    // Returns a handle for Remove.
    int Add(Callback callback);
    void Remove(int handle);
    // Calls each callback added so far; one added meanwhile waits for the next raise.
    void Raise();
    // Hands the callbacks out and forgets them.
    std::vector<Callback> Take();
    std::size_t Count() const { return entries_.size(); }

private:
    struct Entry {
        int handle;
        Callback callback;
    };
    std::vector<Entry> entries_;
    int next_ = 1;
};

// Base of every dialog the stack opens: its name and bundle, the flags the template sets (full
// screen, top UI, dim mask, push events, back key, blank-area tap), its open and close clips and
// sounds, and the push, pop and back-key protocol the stack drives.
class QGameDialogBase : public QComponentBase {
public:
    using Callback = std::function<void()>;

    template <typename Builder>
    static void Describe(Builder& c) {
        c.Field("isIgnoreMask", &QGameDialogBase::_isIgnoreMask);
        c.Field("isFullScreen", &QGameDialogBase::_isFullScreen);
        c.Field("isTopUI", &QGameDialogBase::_isTopUI);
        c.Field("sendPushEvent", &QGameDialogBase::_sendPushEvent);
        c.Field("openAnim", &QGameDialogBase::openAnimAsset);
        c.Field("closeAnim", &QGameDialogBase::closeAnimAsset);
        c.Field("openSound", &QGameDialogBase::openSound);
        c.Field("closeSound", &QGameDialogBase::closeSound);
        c.Field("dialogType", &QGameDialogBase::dialogType);
        c.Field("tapBlankAreaClose", &QGameDialogBase::tapBlankAreaClose);
        c.Field("hideFlyFx", &QGameDialogBase::hideFlyFx);
        c.Field("dialogParam", &QGameDialogBase::_dialogParam);
        c.Field("isPassBackButtonEvent", &QGameDialogBase::isPassBackButtonEvent);
        c.Method("OnClose", &QGameDialogBase::OnClose);
        c.Method("CloseDialog", &QGameDialogBase::CloseDialog);
    }

    // The stack's protocol; derived dialogs override what they need.
    virtual float OnPush(Callback callback);
    virtual float OnPop(Callback callback);
    virtual void OnLoseTop() {}
    virtual void OnBecomeTop(bool fromPush) {}
    virtual void OnBackKey();
    virtual void SetVisible(bool visible);
    virtual void OnVisible(bool isVisible) {}
    virtual float Appear(Callback callback);
    virtual float Disappear(Callback callback, bool needDestroy);
    virtual void OnClose() { CloseDialog(); }
    virtual void OnAppearFinished() { AppearEvent.Raise(); }
    virtual void OnDisappearFinished() { DisappearEvent.Raise(); }
    virtual void InitForIntro(const std::string& param) {}
    virtual void InitForDailyTask() {}
    virtual void InitForBag(const std::string& param) {}

    // Adds the clip to the dialog's clip player under the clip's own name; "" for no clip.
    std::string InitAnimClip(const std::shared_ptr<const engine::AnimationClip>& clip);
    void InitAnimation();
    void CloseDialog();
    void PlaySound(const std::string& name);
    void CallCloseEvent() { ClosedEvent.Raise(); }
    std::vector<Callback> ReturnClosedEvent() { return ClosedEvent.Take(); }
    void SetFlyFx(engine::GameObject* fx);
    void ForceDestroyFlyFx();
    engine::GameObject* FlyFx() const { return _flyFx.Get(); }
    void TryShowBanner() {}
    void TryHideBanner() { m_bannerShowing = false; }

    const std::string& dialogName() const { return _dialogName; }
    void SetDialogName(std::string name) { _dialogName = std::move(name); }
    const std::string& bundleName() const { return _bundleName; }
    void SetBundleName(std::string name) { _bundleName = std::move(name); }
    QUIManager* dialogManager() const;
    void SetDialogManager(QUIManager* manager);
    const std::string& dialogParam() const { return _dialogParam; }
    void SetDialogParam(std::string param) { _dialogParam = std::move(param); }
    bool isIgnoreMask() const { return _isIgnoreMask; }
    // A change re-orders the stack so that the dim mask skips or covers this dialog.
    void SetIsIgnoreMask(bool ignore);
    bool isTopUI() const { return _isTopUI; }
    bool isClosing() const { return _isClosing; }
    bool isFullScreen() const { return _isFullScreen; }
    bool sendPushEvent() const { return _sendPushEvent; }
    bool isPushed() const { return _isPushed; }
    bool bannerShowing() const { return m_bannerShowing; }

    // Clips given in code (tests, dialogs built without a template) instead of by asset name.
    void SetOpenAnim(std::shared_ptr<const engine::AnimationClip> clip) { openAnim = std::move(clip); }
    void SetCloseAnim(std::shared_ptr<const engine::AnimationClip> clip) { closeAnim = std::move(clip); }

    QDialogCallbacks ClosedEvent;
    QDialogCallbacks DisappearEvent;
    QDialogCallbacks AppearEvent;

    ButtonSound openSound = ButtonSound::Open;
    ButtonSound closeSound = ButtonSound::Close;
    DialogTypes dialogType = DialogTypes::None;
    bool tapBlankAreaClose = false;
    bool hideFlyFx = true;
    std::string openAnimName;
    std::string closeAnimName;
    bool isPassBackButtonEvent = false;

protected:
    // Flags that particular dialogs set in code when they are created.
    void SetFullScreen(bool fullScreen) { _isFullScreen = fullScreen; }
    void SetTopUI(bool topUI) { _isTopUI = topUI; }
    void SetSendPushEvent(bool send) { _sendPushEvent = send; }

    // Gives back the dialog's own bundle; overrides end by calling this.
    void OnDestroy() override;

private:
    // The clip named in the template, found in the dialog's own bundle unless it names another.
    std::shared_ptr<const engine::AnimationClip> ResolveClip(
        const std::shared_ptr<const engine::AnimationClip>& given, const std::string& asset) const;

    bool _isPushed = false;
    engine::Ref<QUIManager> _manager;
    bool _isClosing = false;
    bool _isIgnoreMask = false;
    bool _isFullScreen = false;
    bool _isTopUI = false;
    bool _sendPushEvent = true;
    std::string _dialogName;
    engine::Ref<engine::GameObject> _flyFx;
    std::shared_ptr<const engine::AnimationClip> openAnim;
    std::shared_ptr<const engine::AnimationClip> closeAnim;
    std::string openAnimAsset;  // clip asset names as the template gives them
    std::string closeAnimAsset;
    std::string _dialogParam;
    bool m_bannerShowing = false;
    std::string _bundleName;
};
