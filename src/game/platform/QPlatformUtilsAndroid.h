#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/platform/QPlatformUtils.h"

// The platform utilities of a device build: each call goes to the native library (the sdk's native
// service), its later reports come back through UtilsListener, and local notifications go to the
// platform's notification service. Answers that do not change during a run are asked once; an
// empty answer is asked again next time. A newly installed native service is a new device: the
// cached answers start over.
class QPlatformUtilsAndroid final : public QPlatformUtils {
public:
    static constexpr const char* kOstrelUuidKey = "ostrel_uuid";
    static constexpr const char* kChannelId = "PomvaleChannel";

    // Moves each report of the native library to the main thread and hands it to the SDK manager.
    class UtilsListener final : public sdk::NativeListener {
    public:
        void onShareResult(const std::string& shareRetParam) override;
        void onSucceedInSavingToGallery(bool isImage) override;
        void onFailedToSaveToGallery(bool isImage) override;
        void onSucceedInGrantingPermissionToGallery() override;
        void onFailedToGrantPermissionToGallery() override;
        void onFailedToShareFbm(const std::string& errorMessage) override;
        void onSucceedInSharingFbm() override;
        void onCancelShareFbm() override;
    };

    std::string GetUUID() override;
    std::string GetSystemLanguage() override;
    std::int64_t GetTotalMemory() override;
    std::string GetDeviceName() override;
    std::string GetPlatform() override { return "Android"; }
    std::string GetPlatformVersion() override;
    void SendEmail(const std::string& title, const std::string& body, const std::string& address) override;
    void RateApp(const std::string& url) override;
    std::string GetCountryCode() override;
    void NativeShare(const std::string& title, const std::string& content, const std::string& url,
                     const std::string& image) override;
    void ScheduleNotifications(const std::vector<QNotification::sNotification>& list,
                               const char* receiverClassName) override;
    void ClearNotifications(const char* receiverClassName) override;
    std::int64_t GetSystemUpTime() override;
    bool HasNavBar() override;
    void Exit() override;
    bool IsFbMessengerInstalled() override;
    void ShareToFbMessenger(const std::string& title, const std::string& subtitle,
                            const std::string& imageUrl, const std::string& url) override;
    void ShowSystemGdpr(const std::string& title, const std::string& message, const std::string& linkTitle,
                        const std::string& linkUrl, const std::string& agreeTitle,
                        const std::string& cancelTitle) override;
    void SetClipboard(const std::string& content) override;
    IOSIDFAState GetIosIDFAState() override { return IOSIDFAState::UnderIOS14; }
    bool IsInstallPackage(const std::string& packageName) override;

    // The ids the last scheduling handed over (tests and the debug readout).
    const std::vector<int>& SendIds() const { return _sendIds; }
    bool HasChannel() const { return _hasChannel; }

private:
    // The native library, with the listener given it on first use and the caches of its device.
    sdk::Native& Library();
    // Asks `ask` while `cache` is empty, keeps a non-empty answer.
    std::string Cached(std::string& cache, std::string (sdk::Native::*ask)());

    sdk::Native* _utilsClass = nullptr;
    int _generation = -1;
    std::shared_ptr<UtilsListener> _utilsListener;
    std::string _udid;
    std::string _countryCode;
    std::string _systemLanguage;
    std::string _deviceName;
    std::string _platformVersion;
    std::int64_t _totalMemory = 0;
    bool _hasChannel = false;
    std::vector<int> _sendIds;
};
