/*
 * Keeps one social profile per platform and runs the platform login that fills it. StartLogin logs
 * in, fetches the profile and puts it in socialInfosToConfirm; ApplyUserInfo then makes it the
 * current one in socialInfos, writes it to the preferences store and notifies listeners. Silent
 * logins apply it at once, while manual ones leave that to a later call. registerEvents must run
 * first, since it loads the stored profiles and defines the properties that expose them.
 */
#include "game/online/QSocialLogicBase.h"

#include <fmt/format.h>

#include "base/EnumNames.h"
#include "base/Log.h"
#include "base/Preferences.h"
#include "engine/scene/ComponentClass.h"
#include "game/core/events/QGameEventComponent.h"
#include "game/core/events/catalogue/LoginEvents.h"
#include "game/core/events/catalogue/SocialProps.h"
#include "game/core/timers/BehaviourExt.h"
#include "game/online/QSocialManager.h"
#include "game/online/QSocialPlatforms.h"

namespace {

QSocial::ISocialPlatform* Platform(SocialPlatformType type) {
    QSocialManager* manager = QSocialManager::Existing();
    return manager ? manager->GetSocialPlatform(type) : nullptr;
}

bool PlatformLoggedIn(SocialPlatformType type) {
    QSocial::ISocialPlatform* platform = Platform(type);
    return platform && platform->IsLoggedIn();
}

}  // namespace

std::size_t QSocialLogicBase::Index(SocialPlatformType platform) {
    int index = static_cast<int>(platform);
    // Keeps array access in bounds: a value outside 0 to 2, such as -1 or 3, falls back to slot 0.
    return index >= 0 && index < 3 ? static_cast<std::size_t>(index) : 0;
}

std::string QSocialLogicBase::CacheKey(SocialPlatformType platform, const char* field) {
    // The enum name comes first with no separator, as in Facebooksocial.id. Stored profiles are
    // found by this exact text, so a change here loses them.
    return fmt::format("{}social.{}", base::EnumName(platform), field);
}

void QSocialLogicBase::registerEvents() {
    // Filled before the properties are defined, so a reader finds a profile object in each slot,
    // empty or loaded.
    for (std::size_t i = 0; i < 3; ++i) {
        socialInfosToConfirm[i].reset();
        socialInfos[i] = std::make_shared<QSocial::UserInfo>();
        _LoadCacheInfo(static_cast<SocialPlatformType>(i));
    }
    engine::Ref<QSocialLogicBase> self(this);
    QGameEventComponent& events = GetEventComp();
    events.DefineProperty<SocialProps::UserInfo<QSocial::QSocialFB>>([self] {
        return SocialProps::UserInfo<QSocial::QSocialFB>::Create(
            self ? self->socialInfo(SocialPlatformType::Facebook) : QSocial::UserInfo());
    });
    events.DefineProperty<SocialProps::UserInfo<QSocial::QSocialApple>>([self] {
        return SocialProps::UserInfo<QSocial::QSocialApple>::Create(
            self ? self->socialInfo(SocialPlatformType::Apple) : QSocial::UserInfo());
    });
    // Login state is asked of the platform on each read and not kept here, so this needs no
    // reference to the logic.
    events.DefineProperty<SocialProps::IsLoggedIn<QSocial::QSocialFB>>([] {
        return SocialProps::IsLoggedIn<QSocial::QSocialFB>::Create(
            PlatformLoggedIn(SocialPlatformType::Facebook));
    });
    events.DefineProperty<SocialProps::IsLoggedIn<QSocial::QSocialApple>>([] {
        return SocialProps::IsLoggedIn<QSocial::QSocialApple>::Create(
            PlatformLoggedIn(SocialPlatformType::Apple));
    });
    events.Listen<GameEvents::SocialLogout>([self](GameEvents::SocialLogout* event) {
        if (!self || !event) return;
        base::Log::Info("social: logout");
        // Logging out comes before the notifications, so listeners that read the login property
        // see the state after it.
        if (QSocial::ISocialPlatform* platform = Platform(event->platform)) platform->LogOut();
        if (QSocialManager* manager = QSocialManager::Existing())
            manager->SetBindingPlatformType(SocialPlatformType::None);
        // Only the stored copy is emptied: the profile in memory stays until the next start.
        self->_SaveCacheInfo(event->platform, QSocial::UserInfo());
        self->NotifyLogin(event->platform);
        self->NotifyUserInfo(event->platform);
    });
}

void QSocialLogicBase::NotifyLogin(SocialPlatformType platform) {
    if (platform == SocialPlatformType::Facebook)
        GetEventComp().NotifyProperty<SocialProps::IsLoggedIn<QSocial::QSocialFB>>();
    else if (platform == SocialPlatformType::Apple)
        GetEventComp().NotifyProperty<SocialProps::IsLoggedIn<QSocial::QSocialApple>>();
}

void QSocialLogicBase::NotifyUserInfo(SocialPlatformType platform) {
    if (platform == SocialPlatformType::Facebook)
        GetEventComp().NotifyProperty<SocialProps::UserInfo<QSocial::QSocialFB>>();
    else if (platform == SocialPlatformType::Apple)
        GetEventComp().NotifyProperty<SocialProps::UserInfo<QSocial::QSocialApple>>();
}

void QSocialLogicBase::ApplyUserInfo(SocialPlatformType platform) {
    const std::size_t index = Index(platform);
    // Both slots now share one object. A later fetch puts a new object in the pending slot and
    // leaves the applied one alone.
    socialInfos[index] = socialInfosToConfirm[index];
    // With nothing pending, memory gets an empty profile, but the stored copy stays and no
    // listener is notified.
    if (!socialInfos[index]) {
        socialInfos[index] = std::make_shared<QSocial::UserInfo>();
        return;
    }
    _SaveCacheInfo(platform, *socialInfos[index]);
    NotifyLogin(platform);
    NotifyUserInfo(platform);
}

bool QSocialLogicBase::IsOldUser(SocialPlatformType platform) const {
    return !socialInfo(platform).id().empty();
}

void QSocialLogicBase::StartLogin(SocialPlatformType platform, Answer callback, bool manually) {
    // Shared by the watchdog and the platform's reply, so whichever comes first gives the only
    // answer.
    auto answered = std::make_shared<bool>(false);
    auto answer = [answered, callback](bool ok) {
        if (*answered) return;
        *answered = true;
        if (callback) callback(ok);
    };
    // Started before the platform lookup: when there is no platform, the return below leaves this
    // timer to answer false.
    BehaviourExt::Delay(this, kLoginWatchdogSeconds, [answer] { answer(false); });
    QSocial::ISocialPlatform* wrapper = Platform(platform);
    if (!wrapper) return;
    engine::Ref<QSocialLogicBase> self(this);
    wrapper->LogIn([self, platform, manually, answer, answered](QSocial::ActionResult result) {
        // A reply after the watchdog has answered is ignored, so a late failure does not wipe the
        // stored profile.
        if (*answered || !self) return;
        if (result != QSocial::ActionResult::Success) {
            answer(false);
            // An empty object, unlike a null pointer, makes ApplyUserInfo save and notify. A
            // failed silent login thus erases the stored profile, while a failed manual one leaves
            // it as it was.
            self->socialInfosToConfirm[Index(platform)] = std::make_shared<QSocial::UserInfo>();
            if (!manually) self->ApplyUserInfo(platform);
            return;
        }
        // Success is reported only once the profile has arrived, so the answer is handed on to the
        // fetch.
        self->_FetchUserInfo(platform, answer, manually);
        if (!manually) self->NotifyLogin(platform);
    });
}

void QSocialLogicBase::_FetchUserInfo(SocialPlatformType platform, Answer callback, bool manually) {
    QSocial::ISocialPlatform* wrapper = Platform(platform);
    if (!wrapper) {
        if (callback) callback(false);
        return;
    }
    engine::Ref<QSocialLogicBase> self(this);
    wrapper->FetchUserInfo([self, platform, callback, manually](QSocial::ActionResult result,
                                                                std::shared_ptr<QSocial::UserInfo> info) {
        if (result == QSocial::ActionResult::Success && self) {
            // Stored before the callback, whose success step may already need the pending profile.
            // If the logic is gone, even a successful fetch is answered with false.
            self->socialInfosToConfirm[Index(platform)] = std::move(info);
            if (!manually) self->ApplyUserInfo(platform);
            if (callback) callback(true);
            return;
        }
        if (callback) callback(false);
    });
}

void QSocialLogicBase::_LoadCacheInfo(SocialPlatformType platform) {
    base::Preferences& prefs = base::Preferences::Shared();
    // Builds a new object instead of editing the old one, so holders of the earlier pointer keep
    // what they had.
    auto info = std::make_shared<QSocial::UserInfo>();
    const std::string id = prefs.GetString(CacheKey(platform, "id"));
    const std::string picture = prefs.GetString(CacheKey(platform, "pic"));
    info->set_id(id.c_str());
    info->set_name(prefs.GetString(CacheKey(platform, "name")));
    info->set_picture(picture.c_str());
    socialInfos[Index(platform)] = std::move(info);
}

// Logout and failed silent logins pass a default profile here, which overwrites the values and
// leaves the keys in place.
void QSocialLogicBase::_SaveCacheInfo(SocialPlatformType platform, const QSocial::UserInfo& info) {
    base::Preferences& prefs = base::Preferences::Shared();
    prefs.SetString(CacheKey(platform, "id"), info.id());
    prefs.SetString(CacheKey(platform, "name"), info.name());
    prefs.SetString(CacheKey(platform, "pic"), info.picture());
}

POMVALE_COMPONENT(QSocialLogicBase, "QSocialLogicBase", QLogicBase)
