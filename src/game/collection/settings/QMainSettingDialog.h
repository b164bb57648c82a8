#pragma once

#include <string>

#include "engine/gui/UiImage.h"
#include "engine/gui/UiText.h"
#include "engine/scene/Ref.h"
#include "game/core/types/SocialPlatformType.h"
#include "game/ui/dialogs/QGameDialogBase.h"

namespace engine {
class GameObject;
}

// The home screen's settings page: the player's avatar, the game's version and the player's id
// with a copy button, the music and sound switches, and the way to the profile, the remove-ads
// offer, a mail to support, the language, the social sign-ins and rating the game.
class QMainSettingDialog : public QGameDialogBase {
public:
    template <typename Builder>
    static void Describe(Builder& c) {
        c.Field("root", &QMainSettingDialog::root);
        c.Field("soundCloseFlag", &QMainSettingDialog::soundCloseFlag);
        c.Field("musicCloseFlag", &QMainSettingDialog::musicCloseFlag);
        c.Field("userIdLabel", &QMainSettingDialog::userIdLabel);
        c.Field("language", &QMainSettingDialog::language);
        c.Field("appleSign", &QMainSettingDialog::appleSign);
        c.Field("fbLoginOutLabel", &QMainSettingDialog::fbLoginOutLabel);
        c.Field("fbLoginInLabel", &QMainSettingDialog::fbLoginInLabel);
        c.Field("appleLogoutLabel", &QMainSettingDialog::appleLogoutLabel);
        c.Field("appleLoginLabel", &QMainSettingDialog::appleLoginLabel);
        c.Field("avatarImage", &QMainSettingDialog::avatarImage);
        c.Field("gameVersion", &QMainSettingDialog::gameVersion);
        c.Field("removeAdBtn", &QMainSettingDialog::removeAdBtn);
        c.Field("rateUsBtn", &QMainSettingDialog::rateUsBtn);
        c.Field("menuContent", &QMainSettingDialog::menuContent);
        c.Method("OnMusic", &QMainSettingDialog::OnMusic);
        c.Method("OnSound", &QMainSettingDialog::OnSound);
        c.Method("OnProfile", &QMainSettingDialog::OnProfile);
        c.Method("OnRemoveAd", &QMainSettingDialog::OnRemoveAd);
        c.Method("OnContractUs", &QMainSettingDialog::OnContractUs);
        c.Method("OnLanguage", &QMainSettingDialog::OnLanguage);
        c.Method("OnFacebookLogin", &QMainSettingDialog::OnFacebookLogin);
        c.Method("OnAppleLogin", &QMainSettingDialog::OnAppleLogin);
        c.Method("OnRate", &QMainSettingDialog::OnRate);
        c.Method("OnCopyUserId", &QMainSettingDialog::OnCopyUserId);
    }

    // The mail the contact button writes.
    struct ContactMail {
        std::string subject;
        std::string body;
        std::string address;
    };

    // An id this long or longer is shown cut to its start and "...".
    static constexpr std::size_t kLongIdLength = 17;
    static constexpr std::size_t kShownIdLength = 13;

    void Init();
    // The id that names the player to support: the record's device id, else the device's own id,
    // else "1001".
    static std::string GetDeviceId();
    // The id as the page shows it.
    static std::string ShownId(const std::string& id);
    static ContactMail BuildContactMail();

    void OnMusic();
    void OnSound();
    void OnProfile();
    void OnRemoveAd();
    void OnContractUs();
    void OnLanguage();
    void OnFacebookLogin();
    void OnAppleLogin();
    void OnSocialLogout(SocialPlatformType platformType);
    void OnRate();
    void OnCopyUserId();

    // Set by the debug panel for the rest of the run: the language button shows.
    static bool showLanguageBtn() { return _showLanguageBtn; }
    static void ResetForTests() { _showLanguageBtn = false; }

    engine::Ref<engine::GameObject> root;
    engine::Ref<engine::GameObject> soundCloseFlag;
    engine::Ref<engine::GameObject> musicCloseFlag;
    engine::Ref<engine::UiText> userIdLabel;
    engine::Ref<engine::GameObject> language;
    engine::Ref<engine::GameObject> appleSign;
    engine::Ref<engine::GameObject> fbLoginOutLabel;
    engine::Ref<engine::GameObject> fbLoginInLabel;
    engine::Ref<engine::GameObject> appleLogoutLabel;
    engine::Ref<engine::GameObject> appleLoginLabel;
    engine::Ref<engine::UiImage> avatarImage;
    engine::Ref<engine::UiText> gameVersion;
    engine::Ref<engine::GameObject> removeAdBtn;
    engine::Ref<engine::GameObject> rateUsBtn;
    engine::Ref<engine::GameObject> menuContent;

protected:
    void Start() override;

private:
    void RegisterListeners();
    void ShowSignedIn(SocialPlatformType platform, bool signedIn);
    void SocialLogin(SocialPlatformType platform, const engine::Ref<engine::GameObject>& signOutFace);
    void PlayClick();

    inline static bool _showLanguageBtn = false;
};
