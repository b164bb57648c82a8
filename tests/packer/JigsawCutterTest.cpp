#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <vector>

#include "game/core/types/PuzzleLayouts.h"
#include "packer/JigsawCutter.h"

namespace {

// Laid back on their slots, the pieces of each layout cover the board once: every knob fills the
// socket it meets, and nothing of the picture is lost or doubled but along the cut lines.
TEST(JigsawCutter, PiecesTileTheBoardOnce) {
    const int width = static_cast<int>(puzzlelayout::kBoardWidth),
              height = static_cast<int>(puzzlelayout::kBoardHeight);
    packer::Image board(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) board.Set(x, y, 0xFF806040u);
    for (int pieces : {24, 35, 54}) {
        SCOPED_TRACE(pieces);
        ASSERT_TRUE(packer::JigsawCutter::Knows(pieces));
        const puzzlelayout::Layout layout = puzzlelayout::ForPieces(pieces);
        std::vector<int> alpha(static_cast<size_t>(width) * height, 0);
        for (int i = 0; i < layout.count; ++i) {
            const puzzlelayout::Slot& slot = layout.slots[i];
            const packer::Image piece = packer::JigsawCutter::Cut(board, pieces, i);
            ASSERT_EQ(piece.Width(), static_cast<int>(slot.w));
            ASSERT_EQ(piece.Height(), static_cast<int>(slot.h));
            for (int y = 0; y < piece.Height(); ++y)
                for (int x = 0; x < piece.Width(); ++x) {
                    const int bx = x + static_cast<int>(slot.x), by = y - static_cast<int>(slot.y);
                    const int a = static_cast<int>(piece.At(x, y) >> 24);
                    if (bx < 0 || by < 0 || bx >= width || by >= height) {
                        EXPECT_EQ(a, 0) << "piece " << i << " reaches off the board";
                        continue;
                    }
                    alpha[static_cast<size_t>(by) * width + bx] += a;
                }
        }
        // Cut lines leave 600 to 900 pixels half covered; one knob without its socket adds about 700.
        int wrong = 0;
        // The layouts start their left-hand column one unit in, so the board's first column stays clear.
        for (int y = 0; y < height; ++y)
            for (int x = 1; x < width; ++x)
                wrong += std::abs(alpha[static_cast<size_t>(y) * width + x] - 255) > 96;
        EXPECT_LT(wrong, width * height / 400) << wrong << " pixels covered never or twice";
    }
    EXPECT_FALSE(packer::JigsawCutter::Knows(30));
}

}  // namespace
