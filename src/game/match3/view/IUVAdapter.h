#pragma once

#include <array>
#include <glm/vec2.hpp>

#include "game/core/utils/QConsistentRandom.h"

namespace QMatch3 {

// Maps a ground tile and its 4-bit mask of filled neighbour cells to texture coordinates. Mask
// bits: 1 below-left, 2 below-right, 4 above-left, 8 above-right. Corners: 0 bottom-left,
// 1 bottom-right, 2 top-left, 3 top-right. Coordinates have v up and rows counted from the bottom
// of a whole texture.
class IUVAdapter {
public:
    virtual ~IUVAdapter() = default;
    virtual glm::vec2 GetUV(int x, int y, int corner, int mask) = 0;
};

// The floor: six tile shapes in a 3 x 2 block, flipped into the sixteen masks, the lower half of
// the texture one checker colour and the upper half the other.
class QUVGroundAdapter final : public IUVAdapter {
public:
    float border = 0.01f;
    // A tiny patch of the texture that must be clear: the tiles with no filled neighbour.
    std::array<glm::vec2, 4> empty{glm::vec2{0.95f, 0.15f}, glm::vec2{0.955f, 0.15f},
                                   glm::vec2{0.95f, 0.155f}, glm::vec2{0.955f, 0.155f}};

    glm::vec2 GetUV(int x, int y, int corner, int mask) override;
};

// A surface joined across cells: a 4 x 4 grid with one picture per mask, and with decoration a
// fifth row of four variants of the full tile, chosen by the tile's x + y.
class QUVElementAdapter final : public IUVAdapter {
public:
    explicit QUVElementAdapter(bool hasDecoration) : _hasDecoration(hasDecoration) {}

    float border = 0.01f;

    glm::vec2 GetUV(int x, int y, int corner, int mask) override;

private:
    bool _hasDecoration;
    QConsistentRandom _rand{0};
};

}  // namespace QMatch3
