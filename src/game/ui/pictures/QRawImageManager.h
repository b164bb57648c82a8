#pragma once

#include "game/core/base/Singleton.h"
#include "game/ui/pictures/SpriteItem.h"

#include <glm/vec4.hpp>

#include <map>
#include <memory>
#include <string>
#include <string_view>

class LoopedCallback;

namespace engine {
class Sprite;
class Texture;
}  // namespace engine

// Large pictures (backgrounds, big avatars, puzzle pictures) kept as JPEG or PNG bytes in a
// bundle each: decoded into one shared sprite on the first take, counted per user, and freed with
// their bundle at the 5th sweep after the last user gave them back. Sizes stay in pixels, one
// pixel to a canvas unit. Main thread only.
class QRawImageManager : public Singleton<QRawImageManager> {
public:
    static constexpr int delayTime = 5;

    // Creates the pool and starts the once-a-second sweep on this object.
    void Init();

    // Takes a picture (one more user); key = bundleName + imageName. Null when the bundle, the
    // ".bytes" asset or the decode fails; nothing is pooled then and the next take tries again.
    std::shared_ptr<const engine::Sprite> GetSprite(std::string_view bundleName, std::string_view imageName, bool isJpg,
                                                    bool isReadable, glm::vec4 border = glm::vec4(0.0f));
    std::shared_ptr<engine::Texture> LoadRawTexture(std::string_view bundleName, std::string_view assetName, bool isJpg,
                                                    bool isReadable);
    // Gives a picture back (one user less); a key that is not pooled does nothing.
    void PutSprite(std::string_view key);
    // The sweep: always false, so that it keeps repeating.
    bool SecondsUpdate();
    // An empty line, then one line per pooled picture: key, a space, its counters.
    std::string DumpInfo() const;

    const std::map<std::string, SpriteItem, std::less<>>& Pool() const { return _spritePool; }
    // How many pictures were decoded since the start (bench and tests).
    int DecodeCount() const { return _decodeCount; }

private:
    std::map<std::string, SpriteItem, std::less<>> _spritePool;
    engine::Ref<LoopedCallback> _updatePerSecHdl;
    int _decodeCount = 0;
};
