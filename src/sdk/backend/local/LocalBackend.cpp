#include "sdk/backend/local/LocalBackend.h"

#include "base/Files.h"
#include "base/Log.h"
#include "base/Preferences.h"
#include "sdk/service/ServiceSettings.h"

namespace sdk {

LocalBackend::LocalBackend() : LocalBackend(Options{}) {}

LocalBackend::LocalBackend(Options options) : options_(std::move(options)) {}

bool LocalBackend::IsPlainUserId(const std::string& userId) {
    if (userId.empty() || userId.size() > 128) return false;
    for (char c : userId) {
        bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_';
        if (!plain) return false;
    }
    return true;
}

bool LocalBackend::SignIn(const std::string& userId) {
    if (!IsPlainUserId(userId)) return false;
    userId_ = userId;
    return true;
}

std::filesystem::path LocalBackend::StoreFolder() const {
    if (!options_.storeFolder.empty()) return options_.storeFolder;
    return base::Preferences::DataFolder() / "backend" / options_.environment;
}

void LocalBackend::StartUpload(const std::string& userId, std::string bytes, UploadCallback answer) {
    ServiceMode mode = ServiceSettings::Mode("backend");
    if (mode == ServiceMode::Hang || mode == ServiceMode::Offline) return;
    if (mode == ServiceMode::Fail || !IsPlainUserId(userId)) {
        base::Log::Info("[backend] simulated upload refused for " + userId);
        answer(false);
        return;
    }
    try {
        base::WriteAtomically(StoreFolder() / userId, bytes);
    } catch (const std::exception& error) {
        base::Log::Error(std::string("[backend] simulated store could not write: ") + error.what());
        answer(false);
        return;
    }
    ++storedUploads_;
    base::Log::Info("[backend] simulated upload stored for " + userId);
    answer(true);
}

void LocalBackend::StartDownload(const std::string& userId, DownloadCallback answer) {
    ServiceMode mode = ServiceSettings::Mode("backend");
    if (mode == ServiceMode::Hang || mode == ServiceMode::Offline) return;
    if (mode == ServiceMode::Fail || !IsPlainUserId(userId)) {
        answer(false, std::nullopt);
        return;
    }
    std::filesystem::path file = StoreFolder() / userId;
    std::error_code error;
    if (!std::filesystem::exists(file, error)) {
        answer(true, std::nullopt);
        return;
    }
    auto bytes = base::ReadFile(file);
    if (!bytes) {
        answer(false, std::nullopt);
        return;
    }
    answer(true, std::move(bytes));
}

}  // namespace sdk
