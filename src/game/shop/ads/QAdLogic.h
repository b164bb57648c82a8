#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "game/core/base/QLogicBase.h"
#include "game/core/types/LeaveApplicationReason.h"

namespace GameEvents {
struct ShowInterstitialAd;
struct ShowRewardVideoAd;
struct TryPopDialog;
}  // namespace GameEvents

// When ads start and show: the player's level, the removed-ads state, each video slot's daily cap,
// the interstitial's cool-down and a second between video requests. While an ad covers the screen
// the game is muted (and its time stands still where the device tier asks). It decides when a
// video counts as watched, shows the app-open ad on a return to the app, keeps the home video
// buttons up to date and offers the remove-ads pack. Requesters grant a video's reward themselves
// when their callback answers true.
// TODO(feature): the home reward-video buttons (QRewardVideoButton) and the remove-ads offer
// ("Main_Remove_Ad_Dialog", QMainRemoveAdDialog) are not built yet; the offer's push fails and the
// pop-up queue gets no dialog.
class QAdLogic : public QLogicBase {
public:
    using Answer = std::function<void(bool)>;

    static constexpr const char* INTERSTITIAL_SLOT_RETURN_GAME = "return_game";
    static constexpr const char* INTERSTITIAL_SLOT_LEVEL_SUCCESS = "level_success";
    static constexpr const char* INTERSTITIAL_SLOT_LEVEL_FAILED = "level_failed";
    static constexpr const char* REWARD_VIDEO_SLOT_GEM = "gem";
    static constexpr const char* REWARD_VIDEO_SLOT_ENERGY = "energy";
    static constexpr const char* REWARD_VIDEO_SLOT_LEVEL_CHEST = "level_chest";
    static constexpr const char* REWARD_VIDEO_SLOT_STEP = "add_step";
    static constexpr const char* REWARD_VIDEO_SLOT_TIME = "add_time";
    static constexpr const char* REWARD_VIDEO_PUZZLE_REVIEW = "puzzle_preview";

    static constexpr const char* kRemoveAdPopTimesKey = "pomvale_remove_ad_pop_times";
    static constexpr const char* kRemoveAdCdKey = "pomvale_remove_ad_cd";
    static constexpr int kDefaultAdCd = 70;
    static constexpr int kMaxAdCd = 180;
    // A video closed without the service's reward still pays out after this many seconds on screen.
    static constexpr std::int64_t kRewardWithoutCallbackSeconds = 30;

    void registerEvents() override;

    void InitAD();
    void NotifyButtonVisible();
    bool IsButtonVisible(const std::string& slot);
    bool IsUnlock() const;
    void ShowReturnGameInterstitial();
    int GetAdCd();
    // The cool-down after an interstitial that stayed on screen from begin to end (device seconds).
    static int AdCooldown(std::int64_t begin, std::int64_t end);
    void UpdateHandle();
    void OnApplicationPause(bool paused);

    // The requests, as the events carry them.
    void RequestInterstitial(const std::string& slot, Answer onFinish);
    void RequestRewardVideo(const std::string& slot, bool showCheckDialog, bool showFailedTip,
                            Answer onFinish);
    void RequestBanner(std::function<void(bool)> callback);

    bool adInited() const { return _adInited; }
    bool isPlayingRv() const { return _isPlayingRv; }
    bool showingInterAd() const { return _showingInterAd; }

private:
    void SetUp();
    void ShowRewardVideoNow(const std::string& slot, bool showFailedTip, Answer onFinish);
    void MuteForAd();
    void RestoreAfterAd();
    void SetTimeScale(float scale);
    void OnInterstitialShown();
    void OnInterstitialClosed(bool shown);
    void OnRewardVideoShown();
    void OnUserEarnedReward();
    void OnRewardVideoClosed();
    void OnRewardVideoFailed();
    void AnswerRewardVideo(bool rewarded);
    void OnTryPopDialog(GameEvents::TryPopDialog* event);
    static std::string Offline(std::string reason);

    bool _adInited = false;
    Answer _interstitialAdCallback;
    bool _showingInterAd = false;
    bool _hasReward = false;
    std::int64_t _beginRVTime = 0;
    Answer _rewardVideoCallback;
    LeaveApplicationReason _leaveAppReason = LeaveApplicationReason::Unknow;
    std::int64_t _lastTimeShowRv = 0;
    std::vector<std::string> _rewardVideoBtnShowCache;
    bool _hasMusic = false;
    bool _hasSound = false;
    std::string _rvSlot;
    bool _isPlayingRv = false;
    float _startRVTime = 0.0f;
    bool _isRVShowing = false;
    std::int64_t _beginInterTime = 0;
    std::int64_t _endInterTime = 0;
    int _adPlayCount = 0;
    std::int64_t _lastPauseTime = 0;
    int _pauseCallbackId = 0;
};
