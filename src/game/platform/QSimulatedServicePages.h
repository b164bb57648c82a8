#pragma once

#include "sdk/ads/local/LocalAds.h"
#include "sdk/store/local/LocalStore.h"

// The pages the desktop stand-ins of the ad service and the store show, so that a player sees
// that the video and the payment are simulated: a video page that ends by itself after a few
// seconds (closed early, it pays nothing), and a confirm page that buys or cancels.
namespace QSimulatedServicePages {

inline constexpr int kVideoSeconds = 3;

sdk::LocalAds::Presenter AdPage();
sdk::LocalStore::Presenter StorePage();

}  // namespace QSimulatedServicePages
