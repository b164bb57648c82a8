#pragma once

#include <memory>
#include <string_view>

namespace engine {
class Component;
class Sprite;
class UiImage;
}  // namespace engine

// Pictures from web addresses and the raw-picture shortcuts.
namespace CommonUtils {

// Shows the picture at a web address on the image as its override sprite; a later call for the
// same image wins over any answer still on its way. `owner` runs the download.
void OverrideSpriteByURL(engine::Component& owner, engine::UiImage* image, std::string_view address, bool withCache);
// A raw picture of the picture cache (one more user) and its give-back by key (bundle + asset).
std::shared_ptr<const engine::Sprite> LoadRawSprite(std::string_view bundle, std::string_view asset, bool isJpg,
                                                    bool isReadable);
void UnloadRawSprite(std::string_view key);
// Forgets the downloaded pictures and pending downloads (tests).
void ResetPictureCacheForTests();

}  // namespace CommonUtils
