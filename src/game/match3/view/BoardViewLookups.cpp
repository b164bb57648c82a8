/*
 * Gives the views one shared table of replaceable functions and a static wrapper around each. A
 * wrapper fetches the table through Current, tests whether its function is filled and forwards the
 * call, or else returns an empty answer. The table is read anew on each call, so a function filled
 * in later takes effect from the next one.
 */
#include "game/match3/view/BoardViewLookups.h"

#include "engine/render/Sprite.h"

namespace QMatch3 {

// Built on the first call and shared by all callers; filling a field through the returned
// reference changes what every wrapper finds.
BoardViewLookups& BoardViewLookups::Current() {
    static BoardViewLookups lookups;
    return lookups;
}

BoardViewLookups::SpritePtr BoardViewLookups::ElementSprite(std::string_view name) {
    const auto& find = Current().elementSprite;
    // The test matters because calling an empty std::function throws.
    return find ? find(name) : nullptr;
}

BoardViewLookups::SpritePtr BoardViewLookups::ElementResource(QElementName name) {
    const auto& find = Current().elementResource;
    return find ? find(name) : nullptr;
}

BoardViewLookups::SpritePtr BoardViewLookups::TargetResource(QLvTarget target) {
    const auto& find = Current().targetResource;
    return find ? find(target) : nullptr;
}

std::string BoardViewLookups::ElementPrefab(const QEraseElement& element) {
    const auto& find = Current().elementPrefab;
    return find ? find(element) : std::string();
}

std::string BoardViewLookups::SubscriptIcon() {
    const auto& find = Current().subscriptIcon;
    return find ? find() : std::string();
}

// The live events fill it from the developer's switch that hides the tournament.
bool BoardViewLookups::TournamentMarksHidden() {
    const auto& hidden = Current().tournamentMarksHidden;
    return hidden && hidden();
}

engine::Transform* BoardViewLookups::GiftBoosterIcon(QElementName kind) {
    const auto& find = Current().giftBoosterIcon;
    return find ? find(kind) : nullptr;
}

// While unfilled, spritePath is left as the caller passed it.
BoardViewLookups::SpritePtr BoardViewLookups::BackgroundSprite(int backgroundId,
                                                               std::optional<std::string>& spritePath) {
    const auto& find = Current().backgroundById;
    return find ? find(backgroundId, spritePath) : nullptr;
}

BoardViewLookups::SpritePtr BoardViewLookups::BackgroundSprite(std::string_view spriteName,
                                                               std::optional<std::string>& spritePath) {
    const auto& find = Current().backgroundByName;
    return find ? find(spriteName, spritePath) : nullptr;
}

}  // namespace QMatch3
