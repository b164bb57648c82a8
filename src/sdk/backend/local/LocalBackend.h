#pragma once

#include "sdk/backend/Backend.h"

#include <filesystem>
#include <string>

namespace sdk {

// The backend on a desktop: one record file per account in a store folder (by default
// "backend/<environment>" in the data folder), and a signed-in account set from outside. Its
// fault switch is the "backend" service's: fail answers false, hang and offline never answer
// (the watchdog does), as a service out of reach would.
class LocalBackend final : public Backend {
public:
    struct Options {
        std::string environment = "alpha";
        // Empty: "backend/<environment>" in the data folder at the time of each call.
        std::filesystem::path storeFolder;
    };

    LocalBackend();
    explicit LocalBackend(Options options);

    std::string CurrentUserId() override { return userId_; }
    // Signs an account in; a user id that could not name a file is refused.
    bool SignIn(const std::string& userId);
    void SignOut() { userId_.clear(); }

    // The folder of the record files.
    std::filesystem::path StoreFolder() const;
    // How many uploads reached the store.
    int StoredUploads() const { return storedUploads_; }

    // A user id is a plain name: letters, digits, '-' and '_', 1 to 128 characters.
    static bool IsPlainUserId(const std::string& userId);

protected:
    void StartUpload(const std::string& userId, std::string bytes, UploadCallback answer) override;
    void StartDownload(const std::string& userId, DownloadCallback answer) override;

private:
    Options options_;
    std::string userId_;
    int storedUploads_ = 0;
};

}  // namespace sdk
