#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace sdk {

class BackendUser;

// The outcome of one operation of the service, as its completion reports it.
enum class TaskStatus { Completed, Cancelled, Faulted };

// What the service's check of its own dependencies found; only Available lets it be used.
enum class DependencyStatus { Available, UnavailableDisabled, UnavailableMissing, UnavailableOther };

// A social platform's proof of a login, from which the service signs in or links an account. The
// token is a secret: it is neither logged nor written anywhere by the game.
struct Credential {
    std::string provider;
    std::string token;
};

// The service's names of the sign-in providers it accepts credentials of.
inline constexpr const char* kFacebookProvider = "facebook.com";
inline constexpr const char* kAppleProvider = "apple.com";

// The answer of an account operation: the signed-in user when it completed.
struct AuthAnswer {
    TaskStatus status = TaskStatus::Faulted;
    std::string error;
    std::shared_ptr<BackendUser> user;
};

// The answer of a database read: the node's value as JSON text, none when there is no node.
struct DatabaseAnswer {
    TaskStatus status = TaskStatus::Faulted;
    std::string error;
    std::optional<std::string> value;
};

// The answer of a database query: the chosen children, key and JSON text, in the query's order.
struct DatabaseChildren {
    TaskStatus status = TaskStatus::Faulted;
    std::string error;
    std::vector<std::pair<std::string, std::string>> children;
};

// Where a remote-configuration value comes from.
enum class RemoteSource { Static, Default, Remote };

struct RemoteValue {
    std::string text;
    RemoteSource source = RemoteSource::Static;
};

// The hosted backend as the game sees it: its dependency check, accounts (e-mail and password, or
// a social credential), the file storage that holds each account's copy of the player record, the
// realtime database and the remote configuration. Every answer arrives in a later frame on the
// main thread, exactly once, never inside the call; an upload that gets no answer from the service
// is answered false by a watchdog after kUploadWatchdogSeconds of game time.
class Backend {
public:
    using UploadCallback = std::function<void(bool ok)>;
    // ok with no bytes: the account has no stored record yet.
    using DownloadCallback = std::function<void(bool ok, std::optional<std::string> bytes)>;
    using AuthCallback = std::function<void(AuthAnswer)>;
    using StatusCallback = std::function<void(TaskStatus)>;

    static constexpr double kUploadWatchdogSeconds = 60.0;

    virtual ~Backend() = default;

    // --- Start and accounts ---
    virtual void CheckAndFixDependencies(std::function<void(DependencyStatus)> answer) = 0;
    // The signed-in account's user id; empty while nobody is signed in.
    virtual std::string CurrentUserId() = 0;
    // Fails when an account with that e-mail exists already.
    virtual void CreateUserWithEmailAndPassword(const std::string& email, const std::string& password,
                                                AuthCallback answer) = 0;
    virtual void SignInWithEmailAndPassword(const std::string& email, const std::string& password,
                                            AuthCallback answer) = 0;
    // Signs in the account that owns the credential, made on its first use.
    virtual void SignInWithCredential(const Credential& credential, AuthCallback answer) = 0;
    // Attaches the credential to the account userId; fails when another account owns it.
    virtual void LinkWithCredential(const std::string& userId, const Credential& credential,
                                    AuthCallback answer) = 0;
    virtual void SignOut() = 0;

    // --- Record storage ---
    // Stores bytes as the record of userId. The bytes are taken at the call, so a record that
    // changes meanwhile does not change the upload.
    void SendUserData(const std::string& userId, std::string bytes, UploadCallback callback);
    // Fetches the stored record of userId.
    void RequestUserData(const std::string& userId, DownloadCallback callback);

    // --- Realtime database (paths are "/"-separated child names) ---
    // Sets a node to a JSON value, or deletes it when there is none.
    virtual void DatabaseSet(const std::string& path, std::optional<std::string> json,
                             StatusCallback answer) = 0;
    // Sets a node to the service's own clock, in milliseconds since 1970 UTC.
    virtual void DatabaseSetServerTimestamp(const std::string& path, StatusCallback answer) = 0;
    virtual void DatabaseRead(const std::string& path, std::function<void(DatabaseAnswer)> answer) = 0;
    // The last `limit` children of a node ordered by the number under their child `orderBy`,
    // ascending; children without one come first.
    virtual void DatabaseQueryLast(const std::string& path, const std::string& orderBy, int limit,
                                   std::function<void(DatabaseChildren)> answer) = 0;
    // Offline, operations wait for the connection to come back.
    virtual void DatabaseGoOnline() = 0;
    virtual void DatabaseGoOffline() = 0;

    // --- Remote configuration ---
    virtual void RemoteConfigSetDefaults(std::map<std::string, std::string> defaults) = 0;
    virtual void RemoteConfigFetch(double cacheExpirationSeconds, StatusCallback answer) = 0;
    virtual void RemoteConfigActivate() = 0;
    virtual RemoteValue RemoteConfigGet(const std::string& key) = 0;

protected:
    // The service's own storage work; each calls its answer at most once, from any thread or never.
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
