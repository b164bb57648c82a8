#pragma once

#include <functional>

#include "engine/scene/ComponentClass.h"
#include "engine/scene/Ref.h"
#include "game/core/types/AdType.h"
#include "game/ui/dialogs/QGameDialogBase.h"

namespace engine {
class GameObject;
}

// Where no ad service runs (development runs on the desktop), this page plays the part of a
// banner, an interstitial or a reward video. It sends the events the real ad units send, so the
// ad rules behave as they do with real ads; as a survey's reward page it answers a callback instead.
// It is not pushed on the dialog stack: it destroys its own object when it closes.
class QEditorAd : public QGameDialogBase {
public:
    template <typename Builder>
    static void Describe(Builder& c) {
        c.Field("interAndRvRoot", &QEditorAd::interAndRvRoot);
        c.Field("bannerRoot", &QEditorAd::bannerRoot);
        c.Field("interstitialClose", &QEditorAd::interstitialClose);
        c.Field("rvClose", &QEditorAd::rvClose);
        c.Field("rvReward", &QEditorAd::rvReward);
        c.Method("OnInterClose", &QEditorAd::OnInterClose);
        c.Method("OnRvReward", &QEditorAd::OnRvReward);
        c.Method("OnRvClose", &QEditorAd::OnRvClose);
    }

    static constexpr const char* kBundle = "otherui/editor_ad";
    static constexpr const char* kTemplate = "Editor_Ad";
    // Loads the page over every dialog and starts it as an ad of that kind; null when the
    // template or the UI root is missing.
    // TODO(feature): the ad units open it in place of the mediation service in development runs
    // (AdManager::ShowBannerAd, ShowInterstitialAd, ShowRewardVideoAd) once the ad service lands.
    static QEditorAd* Open(AdType adType);

    void Init(AdType adType);
    void InitBySurvey(std::function<void(bool, float)> onFinished);
    void OnInterClose();
    void OnRvReward();
    void OnRvClose();
    void OnClose() override;

    AdType adType() const { return _adType; }

    engine::Ref<engine::GameObject> interAndRvRoot;
    engine::Ref<engine::GameObject> bannerRoot;
    engine::Ref<engine::GameObject> interstitialClose;
    engine::Ref<engine::GameObject> rvClose;
    engine::Ref<engine::GameObject> rvReward;

protected:
    void Start() override;

private:
    AdType _adType = AdType::BANNER;
    bool _isSurvey = false;
    bool _closed = false;
    std::function<void(bool, float)> _onFinished;
};
