/*
 * Forwards sprite names to one replaceable finder; an empty name or an absent finder gives null
 * without a warning.
 */
#include "engine/gui/SpriteName.h"

#include "base/Log.h"

namespace engine {

namespace {

// Built on first call, so installing during static initialisation works too.
SpriteLookup::Finder& Installed() {
    static SpriteLookup::Finder finder;
    return finder;
}

}  // namespace

void SpriteLookup::Install(Finder finder) { Installed() = std::move(finder); }

std::shared_ptr<const Sprite> SpriteLookup::Find(std::string_view name) {
    if (name.empty() || !Installed()) return nullptr;
    std::shared_ptr<const Sprite> sprite = Installed()(name);
    if (!sprite) base::Log::Warningf("no sprite named \"{}\"", name);
    return sprite;
}

}  // namespace engine
