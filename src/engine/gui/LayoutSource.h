#pragma once

#include <glm/vec2.hpp>

namespace engine {

// A component that knows how big its element wants to be, which layout groups and content-size
// fitters read: text from its glyphs, images from their sprite, groups from their children.
class LayoutSource {
public:
    virtual ~LayoutSource() = default;
    virtual glm::vec2 PreferredSize() const = 0;
    virtual glm::vec2 MinSize() const { return {0.0f, 0.0f}; }
    // Share of spare room (0 takes none); negative leaves it to other sources.
    virtual glm::vec2 FlexibleSize() const { return {-1.0f, -1.0f}; }
};

}  // namespace engine
