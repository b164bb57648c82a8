#pragma once

#include <memory>
#include <vector>

#include "game/core/base/Singleton.h"
#include "game/core/types/SocialPlatformType.h"
#include "game/online/QSocialPlatforms.h"

// The registry of the social platform wrappers made at start-up, found by platform, and the
// platform whose account is being bound to the backend account.
class QSocialManager : public Singleton<QSocialManager> {
public:
    // Makes a new wrapper list, one wrapper for each Facebook or Apple in the list (other values
    // are skipped), starting each once it is in the list.
    void Init(const std::vector<SocialPlatformType>& platforms);

    // The first wrapper of that platform, or null.
    QSocial::ISocialPlatform* GetSocialPlatform(SocialPlatformType type) const;
    bool IsPlatformSupport(SocialPlatformType type) const;
    bool IsAnySoicalLoggedIn() const;

    SocialPlatformType bindingPlatformType() const { return _bindingPlatformType; }
    void SetBindingPlatformType(SocialPlatformType type) { _bindingPlatformType = type; }
    bool IsBinding() const { return _bindingPlatformType != SocialPlatformType::None; }

private:
    std::vector<std::unique_ptr<QSocial::ISocialPlatform>> _socialPlatforms;
    SocialPlatformType _bindingPlatformType = SocialPlatformType::None;
};
