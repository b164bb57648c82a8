/*
 * Owns the installed social network; Get returns null until Install has supplied one, so callers
 * must check the pointer.
 */
#include "sdk/social/Social.h"

namespace sdk {

namespace {

std::unique_ptr<SocialNetwork>& Installed() {
    static std::unique_ptr<SocialNetwork> network;
    return network;
}

}  // namespace

SocialNetwork* SocialService::Get() { return Installed().get(); }

void SocialService::Install(std::unique_ptr<SocialNetwork> network) { Installed() = std::move(network); }

}  // namespace sdk
