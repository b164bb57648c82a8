/*
 * Keeps one wrapper per requested platform and answers lookups by scanning them in list order.
 * Init empties the list first, so a pointer obtained from GetSocialPlatform is valid only until
 * the next Init.
 */
#include "game/online/QSocialManager.h"

#include "engine/scene/ComponentClass.h"

void QSocialManager::Init(const std::vector<SocialPlatformType>& platforms) {
    _socialPlatforms.clear();
    for (SocialPlatformType type : platforms) {
        std::unique_ptr<QSocial::ISocialPlatform> platform;
        if (type == SocialPlatformType::Facebook)
            platform = std::make_unique<QSocial::QSocialFB>();
        else if (type == SocialPlatformType::Apple)
            platform = std::make_unique<QSocial::QSocialApple>();
        if (!platform) continue;
        _socialPlatforms.push_back(std::move(platform));
        _socialPlatforms.back()->Init();
    }
}

QSocial::ISocialPlatform* QSocialManager::GetSocialPlatform(SocialPlatformType type) const {
    for (const auto& platform : _socialPlatforms)
        if (platform->platformType() == type) return platform.get();
    return nullptr;
}

bool QSocialManager::IsPlatformSupport(SocialPlatformType type) const {
    QSocial::ISocialPlatform* platform = GetSocialPlatform(type);
    // A platform without a wrapper counts as unsupported, and so does Apple even with one, because
    // its IsSupport answers false.
    return platform && platform->IsSupport();
}

bool QSocialManager::IsAnySoicalLoggedIn() const {
    for (const auto& platform : _socialPlatforms)
        if (platform->IsLoggedIn()) return true;
    return false;
}

POMVALE_COMPONENT(QSocialManager, "QSocialManager", QComponentBase)
