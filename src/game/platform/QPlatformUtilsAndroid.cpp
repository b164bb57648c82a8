/*
 * Forwards the game's platform calls to the native library and carries its answers back. Calls
 * reach the library through Library(), which attaches the listener and the privacy callbacks and
 * drops cached values when the library has changed. Answers take the reverse path: listener, main
 * thread, SDK manager. Planned notifications go to a separate service, and the ids of the last
 * batch are kept for ClearNotifications() to cancel.
 */
#include "game/platform/QPlatformUtilsAndroid.h"

#include "base/Log.h"
#include "base/Preferences.h"
#include "game/config/QGameConfig.h"
#include "game/platform/QNotification.h"
#include "game/platform/QSDKManager.h"
#include "game/ui/overlays/QMainThreadRunner.h"
#include "sdk/notifications/Notifications.h"

namespace {

// Runs a receiver of the SDK manager on the main thread.
void ToManager(std::function<void(QSDKManager&)> receive) {
    QMainThreadRunner::CallInMainThread([receive = std::move(receive)] {
        // The manager is looked up when the task runs, not when it is queued, and an answer that
        // finds none is dropped.
        if (QSDKManager* manager = QSDKManager::Instance()) receive(*manager);
    });
}

}  // namespace

void QPlatformUtilsAndroid::UtilsListener::onShareResult(const std::string& shareRetParam) {
    // The text is captured by value, because the task may run after the caller's string is gone.
    ToManager([shareRetParam](QSDKManager& manager) {
        base::Log::Info("UtilsListener.onShareResult with param: " + shareRetParam);
        manager.TavikSDK_NativeShareDone(shareRetParam);
    });
}

// One native event covers both media kinds; the flag picks which of two manager receivers hears of
// it.
void QPlatformUtilsAndroid::UtilsListener::onSucceedInSavingToGallery(bool isImage) {
    ToManager([isImage](QSDKManager& manager) {
        if (isImage) {
            manager.TavikSDK_SucceedInSavingImageToGallery();
        } else {
            manager.TavikSDK_SucceedInSavingVideoToGallery();
        }
    });
}

void QPlatformUtilsAndroid::UtilsListener::onFailedToSaveToGallery(bool isImage) {
    ToManager([isImage](QSDKManager& manager) {
        if (isImage) {
            manager.TavikSDK_FailedToSaveImageToGallery();
        } else {
            manager.TavikSDK_FailedToSaveVideoToGallery();
        }
    });
}

void QPlatformUtilsAndroid::UtilsListener::onSucceedInGrantingPermissionToGallery() {
    ToManager([](QSDKManager& manager) { manager.TavikSDK_SucceedInGrantingPermissionToGallery(); });
}

void QPlatformUtilsAndroid::UtilsListener::onFailedToGrantPermissionToGallery() {
    ToManager([](QSDKManager& manager) { manager.TavikSDK_FailedToGrantPermissionToGallery(); });
}

void QPlatformUtilsAndroid::UtilsListener::onFailedToShareFbm(const std::string& errorMessage) {
    ToManager([errorMessage](QSDKManager& manager) { manager.TavikSDK_FailedToShareFbm(errorMessage); });
}

void QPlatformUtilsAndroid::UtilsListener::onSucceedInSharingFbm() {
    ToManager([](QSDKManager& manager) { manager.TavikSDK_SucceedInSharingFbm(); });
}

void QPlatformUtilsAndroid::UtilsListener::onCancelShareFbm() {
    ToManager([](QSDKManager& manager) { manager.TavikSDK_CancelShareFbm(); });
}

// Checks on each call whether the library was replaced. The address alone would not do, since a
// new object can be placed where the old one was; the generation tells them apart. Values cached
// from the old library are dropped with it.
sdk::Native& QPlatformUtilsAndroid::Library() {
    sdk::Native& native = sdk::NativeService::Get();
    if (_utilsClass != &native || _generation != sdk::NativeService::Generation()) {
        _utilsClass = &native;
        _generation = sdk::NativeService::Generation();
        _udid.clear();
        _countryCode.clear();
        _systemLanguage.clear();
        _deviceName.clear();
        _platformVersion.clear();
        _totalMemory = 0;
        _utilsListener = std::make_shared<UtilsListener>();
        native.SetListener(_utilsListener);
        // The privacy notice's answers take the listener's way too: to the main thread, then the
        // SDK manager, which runs what the runtime stored there.
        native.SetGdprCallbacks(
            [] { ToManager([](QSDKManager& manager) { manager.TavikSDK_GdprAgree(); }); },
            [] { ToManager([](QSDKManager& manager) { manager.TavikSDK_GdprCancel(); }); },
            [] { ToManager([](QSDKManager& manager) { manager.TavikSDK_OpenGdprUrl(); }); });
    }
    return native;
}

std::string QPlatformUtilsAndroid::Cached(std::string& cache, std::string (sdk::Native::*ask)()) {
    // Library() must come first: it may clear the very string that cache refers to, and the test
    // below would otherwise see an old value.
    sdk::Native& native = Library();
    // Empty means not known yet, so after an empty answer the library is asked again next time.
    if (cache.empty()) cache = (native.*ask)();
    return cache;
}

// The stored preference wins, then the id in memory, and only then is the library asked. Library()
// runs first because it may clear _udid.
std::string QPlatformUtilsAndroid::GetUUID() {
    sdk::Native& native = Library();
    base::Preferences& preferences = base::Preferences::Shared();
    std::string stored = preferences.GetString(kOstrelUuidKey);
    if (!stored.empty()) {
        _udid = stored;
        return stored;
    }
    // Reached when the preference is missing though an id is already known; that id is answered
    // again and not written back.
    if (!_udid.empty()) return _udid;
    _udid = native.GetDeviceId(GenUUID(10));
    // An empty id is not saved, so the next call tries again with new random letters.
    if (_udid.empty()) return _udid;
    preferences.SetString(kOstrelUuidKey, _udid);
    preferences.Save();
    return _udid;
}

// The cache holds the raw device language; the mapping to the game's code is repeated on each
// call.
std::string QPlatformUtilsAndroid::GetSystemLanguage() {
    return SystemLangToLanguageCode(Cached(_systemLanguage, &sdk::Native::GetSystemLanguage));
}

std::int64_t QPlatformUtilsAndroid::GetTotalMemory() {
    sdk::Native& native = Library();
    // Widened before multiplying: 4096 MB is 4294967296 bytes, too many for a 32-bit int. Zero
    // stands for not asked yet.
    if (_totalMemory == 0) _totalMemory = static_cast<std::int64_t>(native.GetMemoryMb()) * 1024 * 1024;
    return _totalMemory;
}

std::string QPlatformUtilsAndroid::GetDeviceName() {
    return Cached(_deviceName, &sdk::Native::GetDeviceName);
}

std::string QPlatformUtilsAndroid::GetPlatformVersion() {
    return Cached(_platformVersion, &sdk::Native::GetOSVersion);
}

std::string QPlatformUtilsAndroid::GetCountryCode() {
    return Cached(_countryCode, &sdk::Native::GetCountryCode);
}

void QPlatformUtilsAndroid::SendEmail(const std::string& title, const std::string& body,
                                      const std::string& address) {
    Library().SendEmail(title, body, address);
}

void QPlatformUtilsAndroid::RateApp(const std::string& url) { Library().RateApp(url); }

void QPlatformUtilsAndroid::NativeShare(const std::string& title, const std::string& content,
                                        const std::string& url, const std::string& image) {
    Library().NativeShare(title, content, url, image);
}

void QPlatformUtilsAndroid::ScheduleNotifications(const std::vector<QNotification::sNotification>& list,
                                                  const char*) {
    sdk::Notifications& notifications = sdk::NotificationService::Get();
    // Registered once per object and before the first Send, because each notification below names
    // this channel.
    if (!_hasChannel) {
        sdk::NotificationChannel channel;
        channel.id = kChannelId;
        channel.name = "Default Channel";
        channel.description = "Generic notifications";
        channel.importance = 3;
        notifications.RegisterChannel(channel);
        _hasChannel = true;
    }
    // Forgets the previous batch without cancelling it; cancelling is left to
    // ClearNotifications().
    _sendIds.clear();
    for (const QNotification::sNotification& record : list) {
        sdk::LocalNotification notification;
        notification.id = record.id;
        notification.channelId = kChannelId;
        notification.title = record.title;
        notification.text = record.text;
        notification.smallIcon = "notify_icon";
        notification.largeIcon = "icon";
        // The record's end time is already the Unix time of the firing.
        notification.fireTimeUnix = record.endTime;
        notification.group = std::string(QGameConfig::ANDROID_PACKAGE_ID);
        notifications.Send(notification);
        _sendIds.push_back(record.id);
    }
}

void QPlatformUtilsAndroid::ClearNotifications(const char*) {
    // Called for its effect alone: the listener and callbacks get bound even if nothing has used
    // the library yet.
    Library();
    sdk::Notifications& notifications = sdk::NotificationService::Get();
    for (int id : _sendIds) notifications.Cancel(id);
    _sendIds.clear();
    // Also reaches notifications whose ids are not in the list, such as those planned by an
    // earlier run, since _sendIds does not outlive the process.
    notifications.CancelAll();
}

std::int64_t QPlatformUtilsAndroid::GetSystemUpTime() { return Library().GetSystemUpTimeMs(); }

bool QPlatformUtilsAndroid::HasNavBar() { return Library().HasNavBar(); }

void QPlatformUtilsAndroid::Exit() { Library().Exit(); }

bool QPlatformUtilsAndroid::IsFbMessengerInstalled() { return Library().IsFbMessengerInstalled(); }

void QPlatformUtilsAndroid::ShareToFbMessenger(const std::string& title, const std::string& subtitle,
                                               const std::string& imageUrl, const std::string& url) {
    Library().ShareToFbMessenger(title, subtitle, imageUrl, url);
}

void QPlatformUtilsAndroid::ShowSystemGdpr(const std::string& title, const std::string& message,
                                           const std::string& linkTitle, const std::string& linkUrl,
                                           const std::string& agreeTitle, const std::string& cancelTitle) {
    // Six strings of one type, matched by position: a swapped pair would still compile and show
    // the wrong text. The player's choice comes back through the callbacks set in Library().
    Library().ShowSystemGdpr({title, message, linkTitle, linkUrl, agreeTitle, cancelTitle});
}

void QPlatformUtilsAndroid::SetClipboard(const std::string& content) { Library().SetClipboard(content); }

bool QPlatformUtilsAndroid::IsInstallPackage(const std::string& packageName) {
    return Library().IsPackageInstalled(packageName);
}
