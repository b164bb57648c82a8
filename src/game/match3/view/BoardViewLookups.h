#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "game/core/types/QElementName.h"
#include "game/core/types/QLvTarget.h"

class QEraseElement;

namespace engine {
class Sprite;
class Transform;
}  // namespace engine

namespace QMatch3 {

// What the board's views look up in the game above them. The level flow's match-3 manager answers
// the element atlas and the view templates, the rules facade the background pictures; each fills
// its part at start-up. An empty look-up finds nothing: no picture, no template.
struct BoardViewLookups {
    using SpritePtr = std::shared_ptr<const engine::Sprite>;

    // The element atlas by sprite name, by element kind (its row's picture) and by goal.
    std::function<SpritePtr(std::string_view name)> elementSprite;
    std::function<SpritePtr(QElementName name)> elementResource;
    std::function<SpritePtr(QLvTarget target)> targetResource;
    // The view template of a board element.
    std::function<std::string(const QEraseElement& element)> elementPrefab;
    // The sprite name (bundle "common") of the subscript item the play's pieces carry, "" for none.
    std::function<std::string()> subscriptIcon;
    // A background's big picture; the key to give back to CommonUtils::UnloadRawSprite goes to
    // spritePath.
    std::function<SpritePtr(int backgroundId, std::optional<std::string>& spritePath)> backgroundById;
    std::function<SpritePtr(std::string_view spriteName, std::optional<std::string>& spritePath)>
        backgroundByName;
    // Whether the live events hide their score marks on the board (off while unfilled).
    std::function<bool()> tournamentMarksHidden;
    // The icon of the win-streak gift dialog shown last that flies a gift piece of that kind to its
    // cell; null when it has none.
    std::function<engine::Transform*(QElementName kind)> giftBoosterIcon;

    static BoardViewLookups& Current();

    // The look-ups as the views call them, each answering nothing while unfilled.
    static SpritePtr ElementSprite(std::string_view name);
    static SpritePtr ElementResource(QElementName name);
    static SpritePtr TargetResource(QLvTarget target);
    static std::string ElementPrefab(const QEraseElement& element);
    static std::string SubscriptIcon();
    static bool TournamentMarksHidden();
    static engine::Transform* GiftBoosterIcon(QElementName kind);
    static SpritePtr BackgroundSprite(int backgroundId, std::optional<std::string>& spritePath);
    static SpritePtr BackgroundSprite(std::string_view spriteName, std::optional<std::string>& spritePath);
};

}  // namespace QMatch3
