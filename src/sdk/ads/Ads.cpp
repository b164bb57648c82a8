#include "sdk/ads/Ads.h"

#include "sdk/ads/local/LocalAds.h"

namespace sdk {

namespace {

std::unique_ptr<Ads>& Installed() {
    static std::unique_ptr<Ads> ads;
    return ads;
}

}  // namespace

Ads& AdsService::Get() {
    // Code that runs before the app installed a service (tests, tools) gets the stand-in.
    if (!Installed()) Installed() = std::make_unique<LocalAds>();
    return *Installed();
}

bool AdsService::IsInstalled() { return static_cast<bool>(Installed()); }

void AdsService::Install(std::unique_ptr<Ads> ads) { Installed() = std::move(ads); }

}  // namespace sdk
