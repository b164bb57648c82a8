#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace sdk {

// The hosted backend as the game sees it: the signed-in account and the file storage that holds
// each account's copy of the player record. Every answer arrives in a later frame on the main
// thread, exactly once, never inside the call; an upload that gets no answer from the service is
// answered false by a watchdog after kUploadWatchdogSeconds of game time.
class Backend {
public:
    using UploadCallback = std::function<void(bool ok)>;
    // ok with no bytes: the account has no stored record yet.
    using DownloadCallback = std::function<void(bool ok, std::optional<std::string> bytes)>;

    static constexpr double kUploadWatchdogSeconds = 60.0;

    virtual ~Backend() = default;

    // The signed-in account's user id; empty while nobody is signed in.
    virtual std::string CurrentUserId() = 0;

    // Stores bytes as the record of userId. The bytes are taken at the call, so a record that
    // changes meanwhile does not change the upload.
    void SendUserData(const std::string& userId, std::string bytes, UploadCallback callback);
    // Fetches the stored record of userId.
    void RequestUserData(const std::string& userId, DownloadCallback callback);

protected:
    // The service's own work; each calls its answer at most once, from any thread or never.
    virtual void StartUpload(const std::string& userId, std::string bytes, UploadCallback answer) = 0;
    virtual void StartDownload(const std::string& userId, DownloadCallback answer) = 0;
};

// The backend the game talks to; the app installs it at start-up (the local stand-in here).
class BackendService {
public:
    static Backend& Get();
    static bool IsInstalled();
    static void Install(std::unique_ptr<Backend> backend);
};

}  // namespace sdk
