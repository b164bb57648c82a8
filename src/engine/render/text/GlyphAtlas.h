#pragma once

#include "engine/render/Texture.h"

#include <glm/vec4.hpp>

#include <memory>
#include <vector>

namespace engine {

struct GlyphBitmap;

// Pages of rendered glyphs (white, coverage in alpha), packed on shelves. A page's texture is
// uploaded once per frame at most, when glyphs were added since the last upload.
class GlyphAtlas {
public:
    static constexpr int kPageSize = 1024;

    struct Slot {
        int page = -1;
        glm::vec4 uv{0.0f};  // u0, v0 (bottom left), u1, v1 (top right)
    };

    // Places a bitmap; a glyph larger than a page gets no slot.
    Slot Add(const GlyphBitmap& bitmap);
    // Uploads changed pages; call before drawing.
    void Flush();
    const Texture* PageTexture(int page) const;
    std::size_t PageCount() const { return pages_.size(); }

private:
    struct Page {
        Image image;
        std::shared_ptr<Texture> texture;
        int shelfX = 0, shelfY = 0, shelfHeight = 0;
        bool dirty = false;
    };
    Page& NewPage();

    std::vector<std::unique_ptr<Page>> pages_;
};

}  // namespace engine
