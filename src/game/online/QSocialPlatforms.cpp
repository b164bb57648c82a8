/*
 * Implements login, logout and profile fetching for the two platforms, with results handed to
 * callbacks that may run before the call returns or later. The Facebook side holds little state of
 * its own and asks the SDK each time, apart from a short period after a logout. The Apple side
 * keeps the account itself, in memory and in the preferences, and Init has to load it before LogIn
 * can choose between a credential check and an interactive sign-in.
 */
#include "game/online/QSocialPlatforms.h"

#include <nlohmann/json.hpp>

#include "base/Json.h"
#include "base/Log.h"
#include "base/Preferences.h"
#include "game/core/events/QEventManager.h"
#include "game/core/events/catalogue/DebugPanelEvents.h"
#include "game/platform/QQualityHelper.h"
#include "sdk/social/Social.h"

namespace QSocial {

namespace {

// The line is dropped when there is no event manager to carry it.
void DebugLog(std::string line) {
    if (QEventManager* bus = QEventManager::Existing())
        bus->Send(GameEvents::DebugLog::Create(std::move(line)));
}

// Looked up again at each use, also inside SDK callbacks, and can be null, so callers test the
// result before using it.
sdk::SocialNetwork* Network() { return sdk::SocialService::Get(); }

}  // namespace

// --- The social network -----------------------------------------------------------------------

void QSocialFB::Init() {
    // A repeated Init reports the wrapper as not initialized until the SDK is seen to be running.
    _isInitialized = false;
    sdk::SocialNetwork* network = Network();
    if (!network) {
        base::Log::Warning("FB >> no social network on this device");
        return;
    }
    // An SDK that is already running needs no second start, so the flag is set before Init
    // returns. Otherwise it changes only in the callback below.
    if (network->IsInitialized()) {
        _isInitialized = true;
        network->ActivateApp();
        return;
    }
    network->Init([this] {
        sdk::SocialNetwork* started = Network();
        if (started && started->IsInitialized()) {
            _isInitialized = true;
            started->ActivateApp();
        } else {
            base::Log::Warning("Failed to Initialize the Facebook SDK");
        }
    });
}

bool QSocialFB::IsLoggedIn() {
    const std::int64_t sinceLogout = base::DateTime::Now().MillisecondsSince(_lastTimeLogout);
    // With a logout at 12:00:00, a check at 12:00:04 gives 4000 and answers false whatever the SDK
    // says, while one at 12:00:10 gives 10000 and asks the SDK. A negative difference, as after
    // the device clock is set back, also goes to the SDK.
    if (sinceLogout >= 0 && sinceLogout < kLogoutGraceMilliseconds) return false;
    sdk::SocialNetwork* network = Network();
    return network && network->IsLoggedIn();
}

void QSocialFB::LogIn(LoginCallback callback) {
    base::Log::Info("FB >> LogIn()");
    sdk::SocialNetwork* network = Network();
    // A login that cannot start answers Fail at once, before LogIn returns.
    if (!QQualityHelper::enableFacebook || !network) {
        if (callback) callback(ActionResult::Fail);
        return;
    }
    network->LogInWithReadPermissions({"public_profile", "email"},
                                      [this, callback](sdk::SocialLoginResult result) {
                                          sdk::SocialNetwork* current = Network();
                                          // The login's own result and the SDK's current state
                                          // must agree before it counts as a success.
                                          if (result.loggedIn && current && current->IsLoggedIn()) {
                                              base::Log::Info("FB >> success");
                                              // Forgets the logout moment. Otherwise a player who
                                              // logs out and is back in three seconds later would
                                              // be reported as logged out for the remaining seven.
                                              _lastTimeLogout = base::DateTime();
                                              if (callback) callback(ActionResult::Success);
                                          } else {
                                              base::Log::Info("FB >> Fail");
                                              base::Log::Warning("Failed to LogIn Facebook " + result.error);
                                              // Every login that started but did not succeed
                                              // answers Cancel, SDK errors included; the error
                                              // text goes only to the log.
                                              if (callback) callback(ActionResult::Cancel);
                                          }
                                      });
}

void QSocialFB::LogOut() {
    if (!QQualityHelper::enableFacebook) return;
    // Stamped before the SDK is asked and even when there is no network object, so IsLoggedIn
    // turns false immediately.
    _lastTimeLogout = base::DateTime::Now();
    if (sdk::SocialNetwork* network = Network()) network->LogOut();
}

std::shared_ptr<UserInfo> QSocialFB::UserInfoFromDictionary(const std::string& dictionary) {
    base::Json dict;
    if (!base::ParseJson(dictionary, dict) || !dict.is_object()) return nullptr;
    auto info = std::make_shared<UserInfo>();
    // A missing or null key gives no value, and the field is then left untouched. A value that is
    // not a string is kept as its JSON text, so an id sent as the number 42 becomes "42".
    auto text = [&](const char* key) -> std::optional<std::string> {
        auto found = dict.find(key);
        if (found == dict.end() || found->is_null()) return std::nullopt;
        return found->is_string() ? found->get<std::string>() : base::DumpJson(*found);
    };
    if (auto id = text("id")) info->set_id(id->c_str());
    if (auto name = text("name")) info->set_name(*name);
    if (auto link = text("link")) info->set_link(link->c_str());
    if (auto gender = text("gender")) info->set_gender(gender->c_str());
    if (auto locale = text("locale")) info->set_locale(locale->c_str());
    if (auto email = text("email")) info->set_email(email->c_str());
    std::string picture;
    auto found = dict.find("picture");
    if (found != dict.end() && found->is_object()) {
        auto data = found->find("data");
        if (data != found->end() && data->is_object()) {
            auto url = data->find("url");
            if (url != data->end() && !url->is_null())
                picture = url->is_string() ? url->get<std::string>() : base::DumpJson(*url);
        }
    }
    // Unlike the other fields the picture is set in every case, to empty text when any level of
    // the nesting is missing.
    info->set_picture(picture.c_str());
    return info;
}

void QSocialFB::FetchUserInfo(UserInfoCallback callback) {
    DebugLog("Enter FetchUserInfo");
    sdk::SocialNetwork* network = Network();
    // Failures carry an empty profile, not null, so a receiver has to judge by the result and not
    // by the pointer.
    auto fail = [callback](const std::string& line) {
        DebugLog(line);
        if (callback) callback(ActionResult::Fail, std::make_shared<UserInfo>());
    };
    if (!network) {
        fail("FB FetchUserInfo result is null");
        return;
    }
    // Link, gender and locale are not requested here, although the parser accepts them.
    network->GraphRequest("/me", "GET", {{"fields", "id,name,email,picture.type(large)"}},
                          [callback, fail](sdk::GraphResult result) {
                              DebugLog("Start FB FetchUserInfo");
                              if (!result.hasResult) return fail("FB FetchUserInfo result is null");
                              if (!result.error.empty()) {
                                  base::Log::Warning("Failed to FetchUserInfo " + result.error);
                                  return fail("FB FetchUserInfo " + result.error);
                              }
                              // A missing dictionary and one that cannot be parsed both end as
                              // null and share the failure below.
                              std::shared_ptr<UserInfo> info =
                                  result.dictionary ? UserInfoFromDictionary(*result.dictionary) : nullptr;
                              if (!info) return fail("FB FetchUserInfo dict is null");
                              if (callback) callback(ActionResult::Success, info);
                          });
}

std::string QSocialFB::GetAuthToken() {
    sdk::SocialNetwork* network = Network();
    if (!network) return {};
    return network->AccessToken().value_or("");
}

// --- The platform's own sign-in ---------------------------------------------------------------

void QSocialApple::Init() {
    // A remembered account does not count as logged in. It only lets the next LogIn ask for the
    // credential state before showing a sign-in.
    _isLoggedIn = false;
    _isInitialized = true;
    _appleId = base::Preferences::Shared().GetString(kUserIdKey);
    _name = base::Preferences::Shared().GetString(kUserNameKey);
}

void QSocialApple::LogIn(LoginCallback callback) {
    if (!_siwa) {
        if (callback) callback(ActionResult::Fail);
        return;
    }
    if (_appleId.empty()) {
        SignInInteractively(std::move(callback));
        return;
    }
    _siwa->GetCredentialState(
        _appleId,
        [this, callback](std::optional<sdk::PlatformSignIn::CredentialState> state, std::string error) {
            // An empty state, which comes with an error, compares unequal to Authorized and so
            // falls through to the interactive sign-in, like a revoked credential.
            if (state == sdk::PlatformSignIn::CredentialState::Authorized) {
                _isLoggedIn = true;
                if (callback) callback(ActionResult::Success);
                return;
            }
            if (state)
                base::Log::Info("apple credential revoked or not found");
            else
                base::Log::Info("apple credential error " + error);
            // The callback is passed on unanswered, so the interactive sign-in gives the one
            // answer for the whole login.
            SignInInteractively(callback);
        });
}

// Needs an attached sign-in service, which LogIn checks before either path leads here.
void QSocialApple::SignInInteractively(LoginCallback callback) {
    _siwa->SignIn([this, callback](std::optional<sdk::PlatformSignIn::Account> account, std::string error) {
        if (!account) {
            // The remembered id and name stay as they were, so the next LogIn can check the same
            // credential again.
            _isLoggedIn = false;
            base::Log::Info("apple login error " + error);
            if (callback) callback(ActionResult::Fail);
            return;
        }
        _isLoggedIn = true;
        _appleId = account->userId;
        _name = account->displayName;
        // The identity token stays in memory.
        _token = account->identityToken;
        // Stored for the Init of the next run, which reads both keys back.
        base::Preferences::Shared().SetString(kUserIdKey, _appleId);
        base::Preferences::Shared().SetString(kUserNameKey, _name);
        if (callback) callback(ActionResult::Success);
    });
}

void QSocialApple::LogOut() {
    _isLoggedIn = false;
    _appleId.clear();
    _name.clear();
    _token.clear();
    // The stored copies are overwritten along with the members, or the next Init would bring the
    // account back.
    base::Preferences::Shared().SetString(kUserIdKey, "");
    base::Preferences::Shared().SetString(kUserNameKey, "");
}

void QSocialApple::FetchUserInfo(UserInfoCallback callback) {
    // The answer is the only effect of this method, so without a callback there is nothing to do.
    if (!callback) return;
    if (!_isLoggedIn) {
        // The profile is null here, where the Facebook wrapper passes an empty one on failure.
        callback(ActionResult::Fail, nullptr);
        return;
    }
    auto info = std::make_shared<UserInfo>();
    info->set_id(_appleId.c_str());
    info->set_name(_name);
    // Answers before returning, from the account in memory, without asking the sign-in service.
    callback(ActionResult::Success, info);
}

}  // namespace QSocial
