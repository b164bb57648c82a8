#include "game/match3/view/IUVAdapter.h"

#include <utility>

namespace QMatch3 {

namespace {

struct TileShape {
    int shape;
    bool flipX;
    bool flipY;
    bool odd;  // exactly one axis flipped
};

// Masks 1 to 15: one quarter, the lower half, the left half, the diagonal pair, three quarters and
// the full tile, each turned into place by flips.
constexpr TileShape kShapes[16] = {
    {0, false, false, false}, {0, false, false, false}, {0, true, false, true}, {1, false, false, false},
    {0, false, true, true},   {2, false, false, false}, {3, true, false, true}, {4, true, false, true},
    {0, true, true, false},   {3, false, false, false}, {2, true, false, true}, {4, false, false, false},
    {1, false, true, true},   {4, true, true, false},   {4, false, true, true}, {5, false, false, false},
};

glm::vec2 Corner(int corner, float uL, float uR, float vB, float vT) {
    switch (corner) {
        case 0:
            return {uL, vB};
        case 1:
            return {uR, vB};
        case 2:
            return {uL, vT};
        case 3:
            return {uR, vT};
        default:
            return {1.0f, 0.0f};
    }
}

}  // namespace

glm::vec2 QUVGroundAdapter::GetUV(int x, int y, int corner, int mask) {
    if (mask <= 0 || mask > 15)
        return corner >= 0 && corner < 4 ? empty[static_cast<std::size_t>(corner)] : glm::vec2{1.0f, 0.0f};
    const TileShape& tile = kShapes[mask];
    const float column = static_cast<float>(tile.shape % 3);
    const float row = static_cast<float>(tile.shape / 3);
    float uL = border + column / 3.0f;
    float uR = column / 3.0f + 1.0f / 3.0f - border;
    float vB = border + row * 0.25f;
    float vT = row * 0.25f + 0.25f - border;
    if (tile.flipX) std::swap(uL, uR);
    if (tile.flipY) std::swap(vB, vT);
    // Neighbouring corner points with the same picture alternate between the two checker colours.
    const int parity = (tile.odd ? 1 : 0) ^ (x & 1) ^ (y & 1);
    if (parity == 0) {
        vB += 0.5f;
        vT += 0.5f;
    }
    return Corner(corner, uL, uR, vB, vT);
}

glm::vec2 QUVElementAdapter::GetUV(int x, int y, int corner, int mask) {
    int m = mask & 15;
    if (m == 15 && _hasDecoration) {
        // The same full tile always shows the same one of its five pictures.
        _rand.SetSeed(x + y + 10000);
        m = 15 + _rand.Range(0, 4);
    }
    if (corner > 3 || corner < 0) return {1.0f, 0.0f};
    const float rowHeight = _hasDecoration ? 0.2f : 0.25f;
    const float column = static_cast<float>(m % 4);
    const float row = static_cast<float>(m / 4);
    const float uL = border + column * 0.25f;
    const float uR = column * 0.25f + 0.25f - border;
    const float vB = border + rowHeight * row;
    const float vT = rowHeight * row + rowHeight - border;
    return Corner(corner, uL, uR, vB, vT);
}

}  // namespace QMatch3
