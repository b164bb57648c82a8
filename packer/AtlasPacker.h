#pragma once

#include <string>
#include <vector>

namespace packer {

// One sprite's place in an atlas: its pixels start at (x, y), y down from the top-left corner.
struct AtlasRect {
    std::string name;
    int width = 0;
    int height = 0;
    int x = 0;
    int y = 0;
};

// Places sprites on shelves, tallest first, in a page about as wide as it is high. Each sprite
// keeps `extrude` pixels of repeated edge around it and `padding` empty pixels beyond that.
// Power-of-two sizes are not needed by the renderer, so the page is cut to what it uses.
class AtlasPacker {
public:
    AtlasPacker(int padding, int extrude, int maxSize = 4096);

    // Sets x and y of every rect and the page size; false when they do not fit in maxSize.
    bool Pack(std::vector<AtlasRect>& rects, int* width, int* height) const;

private:
    bool PackInto(std::vector<AtlasRect>& rects, int pageWidth, int* width, int* height) const;

    int padding_;
    int extrude_;
    int maxSize_;
};

}  // namespace packer
