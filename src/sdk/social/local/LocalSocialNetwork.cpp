/*
 * Simulates a social network whose login state lies in two places: the account id in the
 * preferences and the tokens in a process-wide table. Init must have run its posted step before a
 * login can succeed, and that step also mints a token for a login remembered from an earlier run.
 * A login stores the id and mints at once, though its answer comes later. CheckCredential closes
 * the loop by mapping a token back to its account id.
 */
#include "sdk/social/local/LocalSocialNetwork.h"

#include <sodium.h>

#include <map>
#include <mutex>
#include <nlohmann/json.hpp>

#include "base/Json.h"
#include "base/Log.h"
#include "base/Preferences.h"
#include "sdk/service/AnswerQueue.h"
#include "sdk/service/ServiceSettings.h"

namespace sdk {

namespace {

ServiceMode Mode() { return ServiceSettings::Mode("social"); }

// The tokens handed out in this process, with the account each proves.
struct Tokens {
    // Guards both members below. It is not recursive, so MintToken, which takes it, must not be
    // called while it is held.
    std::mutex lock;
    std::map<std::string, std::string> accountOf;
    std::string current;
};

// Shared by the process rather than held per object, because the static CheckCredential has no
// instance to ask.
Tokens& Issued() {
    static Tokens tokens;
    return tokens;
}

}  // namespace

LocalSocialNetwork::LocalSocialNetwork() : LocalSocialNetwork(Options{}) {}

LocalSocialNetwork::LocalSocialNetwork(Options options) : options_(std::move(options)) {
    // libsodium must be initialised before MintToken draws random bytes.
    if (sodium_init() < 0) base::Log::Error("[social] the random source could not start");
}

void LocalSocialNetwork::MintToken() {
    unsigned char bytes[24];
    randombytes_buf(bytes, sizeof bytes);
    // Two hex digits per byte and the terminating null: 24 bytes need 49 characters.
    char hex[sizeof bytes * 2 + 1];
    sodium_bin2hex(hex, sizeof hex, bytes, sizeof bytes);
    Tokens& tokens = Issued();
    std::lock_guard guard(tokens.lock);
    tokens.current = hex;
    // Earlier tokens keep their entries; a new one replaces just the current token.
    tokens.accountOf[tokens.current] = options_.account.id;
}

void LocalSocialNetwork::Init(std::function<void()> onDone) {
    ServiceMode mode = Mode();
    // The mode is the one read when Init was called, so a switch changed before the answer runs
    // has no effect on this start. Hang and Offline still start the library; Fail leaves it
    // uninitialised, yet onDone runs all the same.
    AnswerQueue::Post([this, mode, onDone = std::move(onDone)] {
        initialized_ = mode != ServiceMode::Fail;
        if (initialized_ && IsLoggedIn()) MintToken();
        if (onDone) onDone();
    });
}

bool LocalSocialNetwork::IsLoggedIn() {
    // Comparing with the configured id means a session stored for a different test account does
    // not count as a login.
    return initialized_ && base::Preferences::Shared().GetString(kSessionKey) == options_.account.id;
}

void LocalSocialNetwork::LogInWithReadPermissions(const std::vector<std::string>&,
                                                  std::function<void(SocialLoginResult)> answer) {
    ServiceMode mode = Mode();
    if (mode == ServiceMode::Hang) return;
    SocialLoginResult result;
    if (!initialized_) {
        result.error = "the library is not started";
    } else if (mode == ServiceMode::Fail) {
        result.error = "simulated failure";
    } else if (mode == ServiceMode::Offline) {
        result.error = "the network is unreachable";
    } else {
        // The login takes effect inside this call, so IsLoggedIn is already true before the answer
        // arrives.
        base::Preferences::Shared().SetString(kSessionKey, options_.account.id);
        MintToken();
        result.loggedIn = true;
        base::Log::Info("[social] simulated login of the local test account");
    }
    AnswerQueue::Post([answer = std::move(answer), result] {
        if (answer) answer(result);
    });
}

void LocalSocialNetwork::LogOut() {
    base::Preferences::Shared().DeleteKey(kSessionKey);
    Tokens& tokens = Issued();
    std::lock_guard guard(tokens.lock);
    // Dropping the entry as well as the current token makes CheckCredential refuse it from now on.
    tokens.accountOf.erase(tokens.current);
    tokens.current.clear();
}

std::optional<std::string> LocalSocialNetwork::AccessToken() {
    if (!IsLoggedIn()) return std::nullopt;
    Tokens& tokens = Issued();
    std::lock_guard guard(tokens.lock);
    if (tokens.current.empty()) return std::nullopt;
    return tokens.current;
}

void LocalSocialNetwork::GraphRequest(const std::string& path, const std::string& method,
                                      const std::map<std::string, std::string>& parameters,
                                      std::function<void(GraphResult)> answer) {
    ServiceMode mode = Mode();
    if (mode == ServiceMode::Hang) return;
    GraphResult result;
    // A refusal still counts as a result: it carries an error text and no dictionary.
    result.hasResult = true;
    if (mode != ServiceMode::None) {
        result.error = mode == ServiceMode::Offline ? "the network is unreachable" : "simulated failure";
    } else if (!IsLoggedIn()) {
        result.error = "an active access token must be used";
    } else if (path != "/me" || method != "GET") {
        result.error = "unsupported request";
    } else {
        // The fields asked for, as the network names them.
        std::string fields;
        // Commas on both sides let each name be searched with its leading comma: "id,name" becomes
        // ",id,name,". Without the parameter nothing matches and the answer is an empty object.
        if (auto found = parameters.find("fields"); found != parameters.end())
            fields = "," + found->second + ",";
        const Account& account = options_.account;
        base::Json me = base::Json::object();
        auto wants = [&](const char* field) {
            // Matches the start of a field, so "picture.type(large)" also counts as "picture".
            return fields.find(std::string(",") + field) != std::string::npos;
        };
        if (wants("id")) me["id"] = account.id;
        if (wants("name")) me["name"] = account.name;
        if (wants("email")) me["email"] = account.email;
        if (wants("picture") && !account.picture.empty()) me["picture"]["data"]["url"] = account.picture;
        result.dictionary = base::DumpJson(me);
    }
    AnswerQueue::Post([answer = std::move(answer), result = std::move(result)] {
        if (answer) answer(result);
    });
}

std::optional<std::string> LocalSocialNetwork::CheckCredential(const Credential& credential) {
    if (credential.provider != kFacebookProvider || credential.token.empty()) return std::nullopt;
    Tokens& tokens = Issued();
    std::lock_guard guard(tokens.lock);
    auto found = tokens.accountOf.find(credential.token);
    if (found == tokens.accountOf.end()) return std::nullopt;
    return found->second;
}

}  // namespace sdk
