/*
 * Plays a simulated ad as a page whose buttons send ad events or answer a survey's callback. Open
 * loads the page and calls Init, which shows the parts for the ad's kind; InitBySurvey then turns
 * it into a survey page when needed. Each button's method reports its result first and ends in
 * OnClose, which marks the page closed, so later presses report nothing.
 */
#include "game/tools/debug/QEditorAd.h"

#include "base/Log.h"
#include "engine/gui/Canvas.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "game/core/events/QGameEventComponent.h"
#include "game/core/events/catalogue/AdEvents.h"
#include "game/core/utils/CommonUtilsScene.h"
#include "game/ui/dialogs/QUIManager.h"
#include "game/ui/resources/QNewResourceManager.h"

namespace {

void Show(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

}  // namespace

QEditorAd* QEditorAd::Open(AdType adType) {
    QUIManager* manager = QUIManager::Existing();
    // The page is parented to the canvas found above the UI manager, not to the manager itself,
    // which keeps it outside the dialog stack.
    engine::Canvas* canvas =
        manager ? CommonUtils::FindParentType<engine::Canvas>(manager->transform()) : nullptr;
    QNewResourceManager* resources = QNewResourceManager::Instance();
    if (!canvas || !resources) return nullptr;
    engine::GameObject* page = resources->LoadFromAssetBundle(kBundle, kTemplate, true, &canvas->Owner());
    QEditorAd* ad = page ? page->GetComponent<QEditorAd>() : nullptr;
    if (!ad) {
        base::Log::Warningf("simulated ad: no {}/{}", kBundle, kTemplate);
        return nullptr;
    }
    page->SetActive(true);
    ad->Init(adType);
    return ad;
}

void QEditorAd::Start() {
    QGameDialogBase::Start();
    // Only a banner obeys this event; a full-screen page stays until one of its buttons is
    // pressed.
    GetEventComp().Listen<GameEvents::HideBannerAd>([this](GameEvents::HideBannerAd*) {
        if (_adType == AdType::BANNER) OnClose();
    });
}

void QEditorAd::Init(AdType adType) {
    _adType = adType;
    // A banner returns here without sending an opened event; the other two kinds announce
    // themselves below, once their buttons are set.
    if (adType == AdType::BANNER) {
        Show(interAndRvRoot, false);
        Show(bannerRoot, true);
        return;
    }
    Show(interAndRvRoot, true);
    Show(bannerRoot, false);
    Show(interstitialClose, adType == AdType::INTERSTITIAL);
    Show(rvClose, adType == AdType::REWARDVIDEO);
    Show(rvReward, adType == AdType::REWARDVIDEO);
    if (adType == AdType::INTERSTITIAL) GetEventComp().Send(GameEvents::OpenInterstitialAdSuccess::Create());
    if (adType == AdType::REWARDVIDEO) GetEventComp().Send(GameEvents::OpenRewardVideoAdSuccess::Create());
}

// Changes only the buttons and leaves both roots as they are, so the full-screen root must already
// be showing. From now on the two reward buttons call onFinished instead of sending events.
void QEditorAd::InitBySurvey(std::function<void(bool, float)> onFinished) {
    _onFinished = std::move(onFinished);
    _isSurvey = true;
    Show(interstitialClose, false);
    Show(rvClose, true);
    Show(rvReward, true);
}

void QEditorAd::OnInterClose() {
    if (_closed) return;
    GetEventComp().Send(GameEvents::CloseInterstitialAd::Create());
    OnClose();
}

void QEditorAd::OnRvReward() {
    if (_closed) return;
    if (_isSurvey) {
        if (_onFinished) _onFinished(true, 1.0f);
    } else {
        // The reward goes out before the close, so that a listener to the close already knows
        // whether it was earned. OnRvClose sends the close alone.
        GetEventComp().Send(GameEvents::UserEarnedReward::Create(_adType));
        GetEventComp().Send(GameEvents::CloseRewardVideoAd::Create());
    }
    OnClose();
}

void QEditorAd::OnRvClose() {
    if (_closed) return;
    if (_isSurvey) {
        if (_onFinished) _onFinished(false, 0.0f);
    } else {
        GetEventComp().Send(GameEvents::CloseRewardVideoAd::Create());
    }
    OnClose();
}

void QEditorAd::OnClose() {
    // The page is not on the stack, so it takes its own object away; it answers once, though a
    // second press can arrive before the object goes at the frame's end.
    if (_closed) return;
    _closed = true;
    SceneObject().SetActive(false);
    SceneObject().GetWorld().Destroy(SceneObject());
}

POMVALE_COMPONENT(QEditorAd, "QEditorAd", QGameDialogBase)
