/*
 * Shows the player's settings and keeps the page in step with them through events. Start fills the
 * page from stored settings in Init, then RegisterListeners subscribes to later changes. The
 * music, sound and sign-in handlers change a setting or send an event and leave the page alone;
 * the listeners move the switches and sign-in faces once a change is reported. The faces double as
 * state, as SocialLogin reads the sign-out face to choose between signing in and out. The language
 * button's flag is static, so it outlives the dialog.
 */
#include "game/collection/settings/QMainSettingDialog.h"

#include "engine/gui/LayoutGroup.h"
#include "engine/render/RenderDevice.h"
#include "engine/scene/ComponentClass.h"
#include "engine/scene/GameObject.h"
#include "game/config/QGameConfig.h"
#include "game/core/events/QGameEventComponent.h"
#include "game/core/events/catalogue/AppFlowEvents.h"
#include "game/core/events/catalogue/AudioEvents.h"
#include "game/core/events/catalogue/DebugPanelEvents.h"
#include "game/core/events/catalogue/LoginEvents.h"
#include "game/core/events/catalogue/PurchaseEvents.h"
#include "game/core/events/catalogue/SettingEvents.h"
#include "game/core/events/catalogue/SocialProps.h"
#include "game/core/runtime/QGameRuntime.h"
#include "game/core/timers/BehaviourExt.h"
#include "game/gametools/GameRulesContext.h"
#include "game/gametools/QGameTools.h"
#include "game/home/buttons/QMenuButtonManager.h"
#include "game/online/QSocialManager.h"
#include "game/platform/QPlatformUtils.h"
#include "game/playerdata/QGameSettings.h"
#include "game/playerdata/QUserData.h"
#include "game/playerdata/UserDataProps.h"
#include "game/ui/dialogs/QCommonMessageDialog.h"
#include "game/ui/dialogs/QDialogPush.h"
#include "game/ui/localization/CommonUtilsLocalization.h"
#include "game/ui/localization/QLocalizationManager.h"
#include "game/ui/localization/QLocalizeLabel.h"

POMVALE_COMPONENT(QMainSettingDialog, "QMainSettingDialog", QGameDialogBase)

namespace {

// An empty reference is skipped, so a template may leave out any of these objects.
void Show(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

// An empty reference counts as inactive, which SocialLogin takes to mean signed out.
bool IsActive(const engine::Ref<engine::GameObject>& object) { return object && object->ActiveSelf(); }

// Whether the social registry offers Apple's sign-in on this device.
bool AppleSignInSupported() {
    QSocialManager* social = QSocialManager::Existing();
    QSocial::ISocialPlatform* apple = social ? social->GetSocialPlatform(SocialPlatformType::Apple) : nullptr;
    return apple && apple->IsSupport();
}

}  // namespace

void QMainSettingDialog::Start() {
    QGameDialogBase::Start();
    Init();
    RegisterListeners();
}

void QMainSettingDialog::Init() {
    QGameSettings& settings = *QGameSettings::Instance();
    Show(musicCloseFlag, !settings.musicEnabled());
    Show(soundCloseFlag, !settings.soundEnabled());
    Show(appleSign, AppleSignInSupported());
    Show(language, _showLanguageBtn);
    if (gameVersion) QLocalizeLabel::SetText(*gameVersion, "TID_CODE_GAME_VERSION", QGameConfig::AppVersion);
    if (userIdLabel) {
        const std::string id = GetDeviceId();
        if (!id.empty()) QLocalizeLabel::SetText(*userIdLabel, "TID_CODE_SETTING_UID", ShownId(id));
    }
    Show(removeAdBtn, !QGameTools::IsRemoveAd());
    // The column's rows have settled their sizes by the next frame.
    engine::Ref<QMainSettingDialog> self(this);
    // The Show calls above change which rows are visible, so the column is laid out again. The
    // dialog may be closed before the callback runs, which is why it tests a Ref instead of using
    // this.
    BehaviourExt::Delay(this, 0.0f, [self] {
        if (!self || !self->menuContent) return;
        if (auto* layout = self->menuContent->GetComponent<engine::LayoutGroup>()) {
            layout->CalculateLayout();
            layout->SetLayout();
        }
    });
}

// The listeners capture a Ref and test it, as an event may arrive after the dialog is gone.
void QMainSettingDialog::RegisterListeners() {
    engine::Ref<QMainSettingDialog> self(this);
    QGameEventComponent& events = GetEventComp();
    events.Listen<QSettingEvents::MusicEnabled>([self](QSettingEvents::MusicEnabled* event) {
        if (self && event) Show(self->musicCloseFlag, !event->enabled);
    });
    events.Listen<QSettingEvents::SoundEnabled>([self](QSettingEvents::SoundEnabled* event) {
        if (self && event) Show(self->soundCloseFlag, !event->enabled);
    });
    // Signed out until the social logic says otherwise; each face only where the template has it.
    ShowSignedIn(SocialPlatformType::Facebook, false);
    // Both platforms are reset before their listeners are added, so that a state those report is
    // not overwritten.
    ShowSignedIn(SocialPlatformType::Apple, false);
    events.Listen<SocialProps::IsLoggedIn<QSocial::QSocialFB>>(
        [self](SocialProps::IsLoggedIn<QSocial::QSocialFB>* e) {
            if (self && e) self->ShowSignedIn(SocialPlatformType::Facebook, e->isLoggedIn);
        });
    events.Listen<SocialProps::IsLoggedIn<QSocial::QSocialApple>>(
        [self](SocialProps::IsLoggedIn<QSocial::QSocialApple>* e) {
            if (self && e) self->ShowSignedIn(SocialPlatformType::Apple, e->isLoggedIn);
        });
    events.Listen<UserDataProps::AvatarId>([self](UserDataProps::AvatarId* event) {
        QUserData* player = gamerules::Player();
        if (!self || !event) return;
        QGameTools::ShowAvatar(self->avatarImage.Get(), event->avatarId,
                               player ? player->GetAvatarUrl() : "");
    });
    // The flag is set before self is tested: even with this dialog gone, the next one opened shows
    // the button in Init.
    events.Listen<GameEvents::DebugShowLanguageBtn>([self](GameEvents::DebugShowLanguageBtn*) {
        _showLanguageBtn = true;
        if (self) Show(self->language, true);
    });
    events.Listen<GameEvents::IapBuyBehaviorFinished>([self](GameEvents::IapBuyBehaviorFinished* event) {
        // A successful purchase does not by itself hide the offer; IsRemoveAd is asked afresh and
        // decides.
        if (self && event && event->isSuccess) Show(self->removeAdBtn, !QGameTools::IsRemoveAd());
    });
}

// Switches the two faces in opposite directions, so they never show together. Any platform other
// than Facebook is treated as Apple; a third one would need its own branch here.
void QMainSettingDialog::ShowSignedIn(SocialPlatformType platform, bool signedIn) {
    const bool facebook = platform == SocialPlatformType::Facebook;
    Show(facebook ? fbLoginInLabel : appleLoginLabel, !signedIn);
    Show(facebook ? fbLoginOutLabel : appleLogoutLabel, signedIn);
}

// The last fallback means the result is never empty, so the copy button always has something to
// copy.
std::string QMainSettingDialog::GetDeviceId() {
    QUserData* player = gamerules::Player();
    std::string id = player ? player->GetDeviceId() : std::string();
    if (id.empty()) id = QPlatformUtils::Instance().GetUUID();
    if (id.empty()) id = "1001";
    return id;
}

// A 16-character id is shown whole; one of 17 becomes its first 13 characters and three dots, 16
// in all, so a cut id is never longer than the longest uncut one.
std::string QMainSettingDialog::ShownId(const std::string& id) {
    return id.size() >= kLongIdLength ? id.substr(0, kShownIdLength) + "..." : id;
}

QMainSettingDialog::ContactMail QMainSettingDialog::BuildContactMail() {
    QPlatformUtils& platform = QPlatformUtils::Instance();
    QUserData* player = gamerules::Player();
    QLocalizationManager& texts = *QLocalizationManager::Instance();
    const std::string appName = CommonUtils::GetAppName();
    const std::string device = platform.GetPlatform() + " " + platform.GetPlatformVersion();
    const std::string zone = platform.GetTimeZone();
    const std::string language = platform.GetSystemLanguage();
    // Taken straight from the platform, whereas GetDeviceId prefers the player's record, so the
    // mail may carry a different id from the page.
    const std::string uuid = QPlatformUtils::Instance().GetUUID();
    const std::string facebookId = player ? player->FacebookId() : std::string();
    const std::string userId = player ? player->GetUserId() : std::string();
    const glm::ivec2 screen = engine::RenderDevice::ScreenSizeInPixels();
    // The eleven values are handed over without names, so their order is a contract with the
    // translated body text. Width and height take a place each, and the player's ids keep theirs
    // even when empty. Inserting a value shifts all that follow it.
    const base::FormatArg details[] = {appName,
                                       QGameConfig::AppVersion,
                                       QGameConfig::NativeVersion,
                                       device,
                                       zone,
                                       screen.x,
                                       screen.y,
                                       language,
                                       uuid,
                                       facebookId,
                                       userId};
    ContactMail mail;
    mail.subject = texts.Translate("TID_CODE_CONTRACT_US_TITLE", appName);
    mail.body = texts.Translate("TID_UI_EMAIL_BODY") + "\n" +
                texts.Translate("TID_CODE_EMAIL_BODY1", std::span<const base::FormatArg>(details));
    mail.address = std::string(QGameConfig::SupportEmail);
    return mail;
}

void QMainSettingDialog::PlayClick() {
    GetEventComp().Send(GameEvents::PlayAudio::Create(ButtonSound::Button));
}

// The switch on the page is moved by the MusicEnabled listener, not here.
void QMainSettingDialog::OnMusic() {
    QGameSettings& settings = *QGameSettings::Instance();
    settings.SetMusicEnabled(!settings.musicEnabled());
    PlayClick();
}

// The click is heard whichever way the switch goes: before it falls silent, after it speaks again.
void QMainSettingDialog::OnSound() {
    QGameSettings& settings = *QGameSettings::Instance();
    // The setting is read afresh after the change, so just one test passes: the first when sound
    // was on, the second when it was off.
    if (settings.soundEnabled()) PlayClick();
    settings.SetSoundEnabled(!settings.soundEnabled());
    if (settings.soundEnabled()) PlayClick();
}

void QMainSettingDialog::OnProfile() {
    QDialogPush::TryPush("otherui", "Main_Edit_Profile_Dialog");
    // The avatar button's notify mark is cleared whether or not the dialog was pushed, as
    // TryPush's result is not used.
    QMenuButtonManager::Instance().SetNotify(MenuButtonId::Avatar, false);
}

void QMainSettingDialog::OnRemoveAd() { QDialogPush::TryPush("otherui", "Main_Remove_Ad_Dialog"); }

void QMainSettingDialog::OnContractUs() {
    const ContactMail mail = BuildContactMail();
    QPlatformUtils::Instance().SendEmail(mail.subject, mail.body, mail.address);
    GetEventComp().Send(GameEvents::LeaveApplication::Create(LeaveApplicationReason::ContactUs));
}

void QMainSettingDialog::OnLanguage() { QDialogPush::TryPush("otherui", "Game_Language"); }

void QMainSettingDialog::OnFacebookLogin() { SocialLogin(SocialPlatformType::Facebook, fbLoginOutLabel); }

void QMainSettingDialog::OnAppleLogin() { SocialLogin(SocialPlatformType::Apple, appleLogoutLabel); }

// One button serves both ways. No face changes here after a sign-in request; that waits for the
// IsLoggedIn event, so a login that is not completed leaves the page as it was.
void QMainSettingDialog::SocialLogin(SocialPlatformType platform,
                                     const engine::Ref<engine::GameObject>& signOutFace) {
    if (IsActive(signOutFace)) {
        OnSocialLogout(platform);
        return;
    }
    GetEventComp().Send(GameEvents::SocialManualLogin::Create(platform));
    PlayClick();
}

void QMainSettingDialog::OnSocialLogout(SocialPlatformType platformType) {
    engine::Ref<QMainSettingDialog> self(this);
    QCommonMessageDialog* box = QCommonMessageDialog::Show(
        true,
        [self, platformType](int index) {
            // Only answer 0 logs out; any other index leaves the player signed in. The settings
            // dialog may have closed under the box, hence the test of self.
            if (index == 0 && self) self->GetEventComp().Send(GameEvents::SocialLogout::Create(platformType));
        },
        true);
    if (!box) return;
    if (auto* title = box->titleLabel.Get()) QLocalizeLabel::SetText(*title, "TID_UI_SETTING_FB_OUT_TEXT");
    if (auto* message = box->messageLabel.Get())
        QLocalizeLabel::SetText(*message, "TID_CODE_ARE_YOU_SURE_TO_LOGOUT");
    if (auto* button = box->buttonOneLabel.Get()) QLocalizeLabel::SetText(*button, "TID_UI_YES");
}

void QMainSettingDialog::OnRate() {
    if (QGameRuntime* runtime = QGameRuntime::Existing()) runtime->RateApp();
}

void QMainSettingDialog::OnCopyUserId() {
    // The full id is copied, though the page may show it cut.
    QPlatformUtils::Instance().SetClipboard(GetDeviceId());
    CommonUtils::Prompt("TID_UI_SETTING_UID_COPY_TIP");
    PlayClick();
}
