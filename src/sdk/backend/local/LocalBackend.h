#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "sdk/backend/Backend.h"

namespace sdk {

// The backend on a desktop, kept in a store folder (by default "backend/<environment>" in the
// data folder; two data folders that name one store folder are two devices of one service): the
// accounts in "accounts.sqlite" with their password hashes and linked social logins, one record
// file per account named by its user id, the realtime database in "database.json" and the
// server's remote configuration in "remote_config.json". Its fault switch is the "backend"
// service's: fail makes the dependency check find a dependency missing and answers every
// operation with a failure; offline fails sign-ins and never answers storage or database work;
// hang never answers anything but the dependency check.
class LocalBackend final : public Backend {
public:
    // The social user id a credential proves, none for a token the platform never gave out.
    using CredentialCheck = std::function<std::optional<std::string>(const Credential&)>;

    struct Options {
        std::string environment = "alpha";
        // Empty: "backend/<environment>" in the data folder at the time of each call.
        std::filesystem::path storeFolder;
        CredentialCheck checkCredential;
    };

    LocalBackend();
    explicit LocalBackend(Options options);
    ~LocalBackend() override;

    void CheckAndFixDependencies(std::function<void(DependencyStatus)> answer) override;
    std::string CurrentUserId() override { return userId_; }
    void CreateUserWithEmailAndPassword(const std::string& email, const std::string& password,
                                        AuthCallback answer) override;
    void SignInWithEmailAndPassword(const std::string& email, const std::string& password,
                                    AuthCallback answer) override;
    void SignInWithCredential(const Credential& credential, AuthCallback answer) override;
    void LinkWithCredential(const std::string& userId, const Credential& credential,
                            AuthCallback answer) override;
    void SignOut() override { userId_.clear(); }

    void DatabaseSet(const std::string& path, std::optional<std::string> json,
                     StatusCallback answer) override;
    void DatabaseSetServerTimestamp(const std::string& path, StatusCallback answer) override;
    void DatabaseRead(const std::string& path, std::function<void(DatabaseAnswer)> answer) override;
    void DatabaseQueryLast(const std::string& path, const std::string& orderBy, int limit,
                           std::function<void(DatabaseChildren)> answer) override;
    void DatabaseGoOnline() override;
    void DatabaseGoOffline() override { online_ = false; }

    void RemoteConfigSetDefaults(std::map<std::string, std::string> defaults) override;
    void RemoteConfigFetch(double cacheExpirationSeconds, StatusCallback answer) override;
    void RemoteConfigActivate() override;
    RemoteValue RemoteConfigGet(const std::string& key) override;

    // Signs an existing or new account in by its id, as tests set up a signed-in device; a user id
    // that could not name a file is refused.
    bool SignIn(const std::string& userId);

    // The folder of the service's files.
    std::filesystem::path StoreFolder() const;
    // How many uploads reached the store.
    int StoredUploads() const { return storedUploads_; }
    bool DatabaseOnline() const { return online_; }
    // Database work waiting for the connection.
    std::size_t HeldDatabaseWork() const { return held_.size(); }
    // The clock the server stamps with, in Unix milliseconds (tests set it).
    void SetServerClock(std::function<long long()> clock) { serverClock_ = std::move(clock); }

    // A user id is a plain name: letters, digits, '-' and '_', 1 to 128 characters.
    static bool IsPlainUserId(const std::string& userId);

protected:
    void StartUpload(const std::string& userId, std::string bytes, UploadCallback answer) override;
    void StartDownload(const std::string& userId, DownloadCallback answer) override;

private:
    class Accounts;
    Accounts& AccountStore();
    // Runs database work now when online, else when the connection comes back; never in hang or
    // offline mode.
    void Database(std::function<void()> work);
    // Runs one account operation: the fault switch's refusal first, then the work, whose exception
    // is a failure; a completed sign-in makes its user the signed-in one.
    void AccountOperation(AuthCallback answer, bool signsIn, const std::function<AuthAnswer()>& work);
    std::optional<std::string> SocialIdOf(const Credential& credential) const;

    Options options_;
    std::string userId_;
    int storedUploads_ = 0;
    bool online_ = true;
    std::vector<std::function<void()>> held_;
    std::map<std::string, std::string> defaults_;
    std::map<std::string, std::string> fetched_;
    std::map<std::string, std::string> active_;
    std::function<long long()> serverClock_;
    std::unique_ptr<Accounts> accounts_;
    std::filesystem::path accountsFolder_;
};

}  // namespace sdk
