/*
 * Gives the packer lists of sprite sizes and checks the spacing of the places it returns, then
 * tries by hand the copied border that Image::Place draws, and last a set too big for one page.
 */
#include "packer/AtlasPacker.h"
#include "packer/Image.h"

#include <gtest/gtest.h>

namespace {

struct Box {
    int x0, y0, x1, y1;
};

// Edges are half-open, so boxes that only share a border do not overlap: x ranges 0 to 70 and 70
// to 140 pass.
bool Overlap(const Box& a, const Box& b) { return a.x0 < b.x1 && b.x0 < a.x1 && a.y0 < b.y1 && b.y0 < a.y1; }

}  // namespace

TEST(PackerAtlas, RegionsKeepPaddingAndExtrusionApartInsideThePage) {
    const std::vector<std::vector<std::pair<int, int>>> sets = {
        {{64, 64}},
        {{128, 128}, {128, 128}, {128, 128}, {128, 128}, {128, 128}, {128, 128}},
        {{300, 20}, {20, 300}, {50, 50}, {1, 1}, {77, 13}, {13, 77}, {200, 120}},
    };
    for (int extrude : {0, 2}) {
        for (const auto& sizes : sets) {
            std::vector<packer::AtlasRect> rects;
            for (const auto& [w, h] : sizes) rects.push_back({"s" + std::to_string(rects.size()), w, h});
            int width = 0, height = 0;
            ASSERT_TRUE(packer::AtlasPacker(2, extrude).Pack(rects, &width, &height));
            // With extrude 2, a 64 wide sprite at x 3 gets the cell 0 to 70, so its neighbour to
            // the right starts at 73 or later, a gap of 6.
            std::vector<Box> cells;
            for (const auto& r : rects) {
                // The extruded cell with half the padding round it must not touch another's.
                cells.push_back({r.x - extrude - 1, r.y - extrude - 1, r.x + r.width + extrude + 1, r.y + r.height + extrude + 1});
                EXPECT_GE(r.x - extrude, 0);
                EXPECT_GE(r.y - extrude, 0);
                EXPECT_LE(r.x + r.width + extrude, width);
                EXPECT_LE(r.y + r.height + extrude, height);
            }
            for (size_t i = 0; i < cells.size(); ++i)
                for (size_t j = i + 1; j < cells.size(); ++j) EXPECT_FALSE(Overlap(cells[i], cells[j])) << i << " " << j;
        }
    }
}

TEST(PackerAtlas, ExtrusionRepeatsTheEdgePixels) {
    packer::Image sprite(2, 2);
    sprite.Set(0, 0, 0xff0000ffu);
    sprite.Set(1, 0, 0xff00ff00u);
    sprite.Set(0, 1, 0xffff0000u);
    sprite.Set(1, 1, 0xffffffffu);
    packer::Image page(6, 6);
    // The sprite fills 2 to 3 on both axes and its border 1 to 4, so (0, 0) lies just outside.
    page.Place(sprite, 2, 2, 1);
    EXPECT_EQ(page.At(1, 1), sprite.At(0, 0));  // corner
    EXPECT_EQ(page.At(4, 2), sprite.At(1, 0));  // right edge
    EXPECT_EQ(page.At(2, 4), sprite.At(0, 1));  // bottom edge
    EXPECT_EQ(page.At(0, 0), 0u) << "beyond the extrusion the page stays clear";
}

// Pack must answer false here; these sizes come to 45 million pixels before any padding.
TEST(PackerAtlas, TooMuchForOnePageIsRefused) {
    std::vector<packer::AtlasRect> rects(5, packer::AtlasRect{"big", 3000, 3000});
    int width = 0, height = 0;
    EXPECT_FALSE(packer::AtlasPacker(2, 1).Pack(rects, &width, &height));
}
