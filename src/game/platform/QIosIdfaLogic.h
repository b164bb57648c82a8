#pragma once

#include <functional>
#include <memory>

#include "game/config/tables/QTableAdsVideo.h"
#include "game/core/base/QLogicBase.h"
#include "game/platform/QPlatformUtils.h"

class QGameDialogBase;
class QMainIdfaGuidDialog;

// The guide to the system settings for a player who denied advertising tracking, offered before
// ads that need it. Only a platform that asks for the permission answers Denied; on others the
// guide never opens by itself (the developer panel can open it).
class QIosIdfaLogic : public QLogicBase {
public:
    static constexpr const char* kBundle = "otherui";
    static constexpr const char* kDialog = "Main_IDFA_Guid_Dialog";

    using IOSIDFAState = QPlatformUtils::IOSIDFAState;

    // Before a reward video: with tracking denied and no board in play the guide opens and answers
    // the callback later; otherwise the callback hears true at once.
    void ShowRvIdfaDialog(IOSIDFAState state, std::shared_ptr<const QTableAdsVideo::Entry> entry,
                          std::function<void(bool)> callback);
    // Before an interstitial: with tracking denied the guide opens, without a callback.
    QGameDialogBase* ShowInterAdIdfaDialog(IOSIDFAState state);
    // What a resume answers, once: whether tracking is now authorized.
    void SetJumpToAppSettingCallback(std::function<void(bool)> callback) {
        _jumpToAppSettingCallback = std::move(callback);
    }

    // Opens the guide; null when it cannot be made.
    static QMainIdfaGuidDialog* PushGuide(std::function<void(bool)> callback);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnResume();

    std::function<void(bool)> _jumpToAppSettingCallback;
    float _interAdCloseTime = 0.0f;
    int _pauseCallback = -1;
};
