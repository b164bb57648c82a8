#include "sdk/native/local/LocalNative.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cctype>
#include <random>
#include <thread>

#include "base/Clocks.h"
#include "base/Log.h"
#include "base/Preferences.h"
#include "sdk/service/AnswerQueue.h"
#include "sdk/service/ServiceSettings.h"

extern char** environ;

namespace sdk {

LocalNative::LocalNative() : LocalNative(Options{}) {}

LocalNative::LocalNative(Options options) : options_(std::move(options)) {}

std::int64_t LocalNative::GetSystemUpTimeMs() { return base::Clocks::UpTimeMilliseconds(); }

ScreenRect LocalNative::GetSafeArea(float screenWidth, float screenHeight) {
    ScreenRect area{0.0f, 0.0f, screenWidth, screenHeight};
    if (options_.notchPixels > 0 && screenHeight > screenWidth)
        area.height -= static_cast<float>(options_.notchPixels);
    return area;
}

std::string LocalNative::GetDeviceId(const std::string& seed) {
    // Made once per installation and kept in the preferences store, as a device keeps its id.
    static constexpr const char* kKey = "pomvale_local_device_id";
    ++deviceIdRequests_;
    if (!deviceId_.empty()) return deviceId_;
    auto& preferences = base::Preferences::Shared();
    deviceId_ = preferences.GetString(kKey);
    if (deviceId_.empty()) {
        if (options_.recoverDeviceId) deviceId_ = options_.recoverDeviceId();
        if (!deviceId_.empty()) {
            base::Log::Warningf("The device id {} is taken from the save file beside the preferences",
                                deviceId_);
        } else {
            std::random_device source;
            deviceId_ = fmt::format("local-{}{:08x}{:08x}", seed, source(), source());
        }
        preferences.SetString(kKey, deviceId_);
        // Saved at once, not at quit: a crash before then would give the next start a new id, and
        // with it a new save file that holds none of this device's progress.
        preferences.Save();
    }
    return deviceId_;
}

bool LocalNative::IsInternetReachable() {
    return reachable_ && ServiceSettings::Mode("native") != ServiceMode::Offline;
}

void LocalNative::OpenUrl(const std::string& address) {
    opened_.push_back(address);
    base::Log::Info("[native] open " + address);
    if (!options_.spawnOpener) return;
    // The address goes to the opener as one argument; no shell ever sees it.
    const char* opener = "xdg-open";
    char* argv[] = {const_cast<char*>(opener), const_cast<char*>(address.c_str()), nullptr};
    pid_t child = 0;
    if (posix_spawnp(&child, opener, nullptr, nullptr, argv, environ) != 0) {
        base::Log::Warning("[native] could not start xdg-open");
        return;
    }
    std::thread([child] { waitpid(child, nullptr, 0); }).detach();
}

void LocalNative::RateApp(const std::string& appId) { OpenUrl("market://details?id=" + appId); }

void LocalNative::Haptic(HapticPreset preset) { ++hapticCount_; }

namespace {

// Percent-escapes everything but the unreserved characters, so that a space is "%20", never "+".
std::string EscapeForMail(const std::string& text) {
    std::string out;
    for (unsigned char c : text) {
        if (std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '~') {
            out += static_cast<char>(c);
        } else {
            out += fmt::format("%{:02X}", c);
        }
    }
    return out;
}

}  // namespace

void LocalNative::SendEmail(const std::string& title, const std::string& body, const std::string& address) {
    OpenUrl("mailto:" + address + "?subject=" + EscapeForMail(title) + "&body=" + EscapeForMail(body));
}

void LocalNative::NativeShare(const std::string& title, const std::string& content, const std::string& url,
                              const std::string& image) {
    base::Log::Info("[native] share " + title + " " + url);
    ServiceMode mode = ServiceSettings::Mode("native");
    if (mode == ServiceMode::Hang) return;
    std::weak_ptr<NativeListener> listener = listener_;
    std::string result = mode == ServiceMode::None ? "success" : "failed";
    AnswerQueue::Post([listener, result] {
        if (auto held = listener.lock()) held->onShareResult(result);
    });
}

void LocalNative::ShareToFbMessenger(const std::string& title, const std::string& subtitle,
                                     const std::string& imageUrl, const std::string& url) {
    std::weak_ptr<NativeListener> listener = listener_;
    AnswerQueue::Post([listener] {
        if (auto held = listener.lock()) held->onFailedToShareFbm("messenger is not installed");
    });
}

void LocalNative::ShowSystemGdpr(const GdprTexts& texts) {
    shownGdpr_.push_back(texts);
    ServiceMode mode = ServiceSettings::Mode("native");
    if (mode == ServiceMode::Hang) return;
    // The simulated player agrees, unless the service is told to fail: then the notice is cancelled.
    auto answer = mode == ServiceMode::Fail ? gdprCancel_ : gdprAgree_;
    AnswerQueue::Post([answer] {
        if (answer) answer();
    });
}

void LocalNative::SetGdprCallbacks(std::function<void()> onAgree, std::function<void()> onCancel,
                                   std::function<void()> onOpenLink) {
    gdprAgree_ = std::move(onAgree);
    gdprCancel_ = std::move(onCancel);
    gdprOpenLink_ = std::move(onOpenLink);
}

}  // namespace sdk
