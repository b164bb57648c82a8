#pragma once

#include <memory>
#include <string>

namespace engine {
class Sprite;
}

// One pooled raw picture: the shared sprite, the users holding it (it may drop below 0), the
// sweeps it still survives once nobody holds it, its texture's name and the bundle it came from.
struct SpriteItem {
    std::shared_ptr<const engine::Sprite> sprite;
    int refCount = 0;
    int countDown = 0;
    std::string spriteName;
    std::string bundleName;

    // "refCount{0}, countDown{1}", as the debug listing shows it.
    std::string ToString() const;
};
