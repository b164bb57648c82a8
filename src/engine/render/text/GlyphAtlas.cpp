/*
 * Packs glyph bitmaps side by side into rows on square pages and uploads the pages as textures.
 * Add writes to the newest page only and marks it dirty. Flush later sends dirty pages to the
 * device, so PageTexture is null for a page until its first flush.
 */
#include "engine/render/text/GlyphAtlas.h"

#include "engine/render/RenderDevice.h"
#include "engine/render/text/FontFace.h"

namespace engine {

GlyphAtlas::Page& GlyphAtlas::NewPage() {
    auto page = std::make_unique<Page>();
    page->image.width = page->image.height = kPageSize;
    page->image.pixels.assign(static_cast<std::size_t>(kPageSize) * kPageSize * 4, 0);
    for (std::size_t i = 0; i < page->image.pixels.size(); i += 4) {
        // Colour is white even where alpha is 0, so filtering at a glyph's edge blends no dark
        // colour in.
        page->image.pixels[i] = page->image.pixels[i + 1] = page->image.pixels[i + 2] = 255;
    }
    page->dirty = true;
    pages_.push_back(std::move(page));
    return *pages_.back();
}

GlyphAtlas::Slot GlyphAtlas::Add(const GlyphBitmap& bitmap) {
    constexpr int kPad = 1;
    const int w = bitmap.width + 2 * kPad, h = bitmap.height + 2 * kPad;
    if (w > kPageSize || h > kPageSize) return {};
    Page* page = pages_.empty() ? &NewPage() : pages_.back().get();
    // The row is full: the next one starts below its tallest glyph. Earlier rows and pages are not
    // revisited.
    if (page->shelfX + w > kPageSize) {
        page->shelfY += page->shelfHeight;
        page->shelfX = 0;
        page->shelfHeight = 0;
    }
    if (page->shelfY + h > kPageSize) page = &NewPage();
    const int x = page->shelfX + kPad, y = page->shelfY + kPad;
    for (int row = 0; row < bitmap.height; ++row) {
        for (int column = 0; column < bitmap.width; ++column) {
            page->image.pixels[(static_cast<std::size_t>(y + row) * kPageSize + x + column) * 4 + 3] =
                bitmap.alpha[static_cast<std::size_t>(row) * bitmap.width + column];
        }
    }
    page->shelfX += w;
    page->shelfHeight = std::max(page->shelfHeight, h);
    page->dirty = true;
    Slot slot;
    slot.page = static_cast<int>(pages_.size()) - 1;
    const float size = static_cast<float>(kPageSize);
    // v runs downward in the image, so the bottom edge comes first. A 10 by 12 bitmap placed first
    // on a page sits at (1, 1) and gets u 1/1024 to 11/1024 and v 13/1024 to 1/1024; the next cell
    // starts at shelfX 12.
    slot.uv = {x / size, (y + bitmap.height) / size, (x + bitmap.width) / size, y / size};
    return slot;
}

void GlyphAtlas::Flush() {
    for (auto& page : pages_) {
        // A page made for a window that has since closed is uploaded again to the current one.
        if (!page->dirty && (!page->texture || page->texture->OnCurrentDevice() || !RenderDevice::Current())) continue;
        if (!page->texture) {
            page->texture = Texture::Create(page->image, "glyphs", false);
        } else {
            page->texture->Update(page->image);
        }
        page->dirty = false;
    }
}

const Texture* GlyphAtlas::PageTexture(int page) const {
    if (page < 0 || page >= static_cast<int>(pages_.size())) return nullptr;
    return pages_[static_cast<std::size_t>(page)]->texture.get();
}

}  // namespace engine
