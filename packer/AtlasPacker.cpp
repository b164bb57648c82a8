/*
 * Lays the rects out on shelves in ever wider pages until one stays within the size limit. Every
 * try overwrites the positions and the page size, so they count only after a true result. The
 * caller's vector keeps its order, as only a list of indices is sorted.
 */
#include "packer/AtlasPacker.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace packer {

AtlasPacker::AtlasPacker(int padding, int extrude, int maxSize) : padding_(padding), extrude_(extrude), maxSize_(maxSize) {}

bool AtlasPacker::Pack(std::vector<AtlasRect>& rects, int* width, int* height) const {
    const int margin = 2 * extrude_ + padding_;
    long long area = 0;
    int widest = 1;
    for (const AtlasRect& rect : rects) {
        area += static_cast<long long>(rect.width + margin) * (rect.height + margin);
        // The extra padding_ is the page's left border, so the widest rect always fits a shelf
        // alone: 10 pixels with extrude 1 and padding 2 need 16.
        widest = std::max(widest, rect.width + margin + padding_);
    }
    // Shelves waste a little height, so a page a bit wider than the square root is usually squarest.
    int pageWidth = std::max(widest, static_cast<int>(std::ceil(std::sqrt(static_cast<double>(area)) * 1.1)));
    // The + 1 keeps tiny widths growing, as 3 * 5 / 4 is still 3; a width of 100 goes to 125.
    for (; pageWidth <= maxSize_; pageWidth = std::max(pageWidth + 1, pageWidth * 5 / 4)) {
        if (PackInto(rects, pageWidth, width, height)) return true;
    }
    return false;
}

bool AtlasPacker::PackInto(std::vector<AtlasRect>& rects, int pageWidth, int* width, int* height) const {
    std::vector<size_t> order(rects.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) { return rects[a].height > rects[b].height; });
    int shelfY = padding_;
    int shelfHeight = 0;
    int cursorX = padding_;
    int usedWidth = 0;
    for (size_t index : order) {
        AtlasRect& rect = rects[index];
        const int cellWidth = rect.width + 2 * extrude_;
        const int cellHeight = rect.height + 2 * extrude_;
        // The second test stops a shelf's first rect from opening another, empty shelf.
        if (cursorX + cellWidth + padding_ > pageWidth && cursorX > padding_) {
            shelfY += shelfHeight + padding_;
            shelfHeight = 0;
            cursorX = padding_;
        }
        rect.x = cursorX + extrude_;
        rect.y = shelfY + extrude_;
        cursorX += cellWidth + padding_;
        usedWidth = std::max(usedWidth, cursorX);
        shelfHeight = std::max(shelfHeight, cellHeight);
    }
    *width = std::max(usedWidth, 1);
    *height = std::max(shelfY + shelfHeight + padding_, 1);
    return *width <= maxSize_ && *height <= maxSize_;
}

}  // namespace packer
