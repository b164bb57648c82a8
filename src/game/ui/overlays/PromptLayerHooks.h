#pragma once

#include <memory>
#include <optional>
#include <string>

#include "game/core/events/catalogue/DialogEvents.h"
#include "game/core/types/ItemType.h"

namespace engine {
class GameObject;
class Sprite;
}  // namespace engine
class QUserResourceTarget;

// What the prompt overlay asks of the game above the framework: the rules facade for the kind of
// an item, the match-3 manager for the loading screen's picture, the board view for fitting it,
// and the home screen for which of its resource labels takes an item's flying icon. Each owner
// fills its part at start-up; until then an item has no kind, no picture is taken or fitted, and
// no label takes an icon.
struct PromptLayerHooks {
    using LoadingType = GameEvents::LoadingFade::LoadingType;

    // The kind of the item with this "item" row id; INVALID without a row.
    ItemType (*itemSubType)(int itemId) = nullptr;
    // The loading screen's picture for a loading type; key receives the bundle path it came from.
    using Picture = std::shared_ptr<const engine::Sprite>;
    Picture (*loadingBackground)(LoadingType type, std::optional<std::string>& key) = nullptr;
    // Fits the picture just set on this background image object to the screen.
    void (*fitBackground)(engine::GameObject& image) = nullptr;
    // Whether a resource label is the kind that takes an item of this kind.
    bool (*takesFlyType)(const QUserResourceTarget& target, ItemType itemType) = nullptr;

    static PromptLayerHooks& Current();
};
