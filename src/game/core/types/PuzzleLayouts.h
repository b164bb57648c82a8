#pragma once

#include <array>
#include <cstddef>
#include <utility>

// Where the pieces of a jigsaw lie on its board. The board is 552 x 827 units, in its own space
// with the origin at its top-left corner, x to the right and y upward; for each slot index i the
// layout gives the top-left corner of the image of piece i when it lies on its slot, and that
// image's size. The game places pieces by these tables and the packer cuts the pictures by them,
// so a piece's image always fits its slot.
namespace puzzlelayout {

struct Slot {
    float x, y, w, h;
};

inline constexpr float kBoardWidth = 552.0f;
inline constexpr float kBoardHeight = 827.0f;
// Piece pictures carry this many pixels per board unit, so that a board shown larger stays sharp.
inline constexpr float kPiecePixelsPerUnit = 1.5f;

// 24 pieces: 4 columns of 6 rows; piece "A1" is the top of the right-hand column.
inline constexpr int kColumns24 = 4, kRows24 = 6;
inline constexpr std::array<Slot, 24> kSlots24{{
    {412, 0, 140, 188},    {364, -136, 188, 142}, {412, -226, 140, 238}, {364, -412, 188, 142},
    {412, -502, 140, 238}, {364, -687, 188, 140}, {226, 0, 238, 140},    {274, -88, 142, 238},
    {226, -274, 238, 142}, {274, -364, 142, 238}, {226, -550, 238, 142}, {274, -639, 142, 188},
    {136, 0, 142, 188},    {88, -136, 238, 142},  {136, -226, 142, 238}, {88, -412, 238, 142},
    {136, -502, 142, 238}, {88, -687, 238, 140},  {1, 0, 188, 140},      {1, -88, 140, 238},
    {1, -274, 188, 142},   {1, -364, 140, 238},   {1, -550, 188, 142},   {1, -639, 140, 188},
}};

// 35 pieces: 5 columns of 7 rows, row by row from the top left.
inline constexpr int kColumns35 = 5, kRows35 = 7;
inline constexpr std::array<Slot, 35> kSlots35{{
    {1, 0, 151, 120},      {109, 0, 113, 162},    {180, 0, 192, 120},    {330, 0, 113, 162},
    {401, 0, 151, 120},    {1, -75, 112, 205},    {70, -117, 191, 121},  {219, -75, 114, 205},
    {291, -117, 191, 121}, {440, -75, 112, 205},  {1, -235, 151, 122},   {109, -193, 113, 205},
    {180, -235, 192, 122}, {330, -193, 113, 205}, {401, -235, 151, 122}, {1, -312, 112, 204},
    {70, -353, 191, 122},  {219, -312, 114, 204}, {291, -353, 191, 122}, {440, -312, 112, 204},
    {1, -471, 151, 122},   {109, -430, 113, 205}, {180, -471, 192, 122}, {330, -430, 113, 205},
    {401, -471, 151, 122}, {1, -548, 112, 205},   {70, -590, 191, 121},  {219, -548, 114, 205},
    {291, -590, 191, 121}, {440, -548, 112, 205}, {1, -707, 151, 120},   {109, -665, 113, 162},
    {180, -707, 192, 120}, {330, -665, 113, 162}, {401, -707, 151, 120},
}};

// 54 pieces: 6 columns of 9 rows, each sprite row ("A" .. "F") one column from the left, its nine
// pieces from the top. Cells are 92 units wide and 827 / 9 high; like the smaller layouts, cells
// whose column and row add up to an even number put their tabs out sideways, the others up and
// down, the tabs reaching a third of a cell, and an inner side without a tab keeps 2 units of
// overlap.
inline constexpr int kColumns54 = 6, kRows54 = 9;
namespace detail {
constexpr float kCellW54 = kBoardWidth / kColumns54;
constexpr float kCellH54 = kBoardHeight / kRows54;
constexpr float kTabW54 = 31.0f, kTabH54 = 31.0f, kOverlap = 2.0f;
constexpr float Round(float v) { return static_cast<float>(static_cast<int>(v + (v >= 0 ? 0.5f : -0.5f))); }
constexpr Slot Slot54(int index) {
    const int column = index / kRows54, row = index % kRows54;
    const bool sideways = (column + row) % 2 == 0;
    const float outX = sideways ? kTabW54 : kOverlap, outY = sideways ? kOverlap : kTabH54;
    const float left = column == 0 ? 1.0f : column * kCellW54 - outX;
    const float right = column == kColumns54 - 1 ? kBoardWidth : (column + 1) * kCellW54 + outX;
    const float top = row == 0 ? 0.0f : row * kCellH54 - outY;
    const float bottom = row == kRows54 - 1 ? kBoardHeight : (row + 1) * kCellH54 + outY;
    return {Round(left), -Round(top), Round(right) - Round(left), Round(bottom) - Round(top)};
}
template <std::size_t... I>
constexpr std::array<Slot, sizeof...(I)> Slots54(std::index_sequence<I...>) {
    return {{Slot54(static_cast<int>(I))...}};
}
}  // namespace detail
inline constexpr std::array<Slot, 54> kSlots54 = detail::Slots54(std::make_index_sequence<54>{});

// The layout of a piece count, with its grid; null slots for a count without one.
struct Layout {
    const Slot* slots = nullptr;
    int count = 0;
    int columns = 0;
    int rows = 0;
};
constexpr Layout ForPieces(int pieces) {
    switch (pieces) {
        case 24:
            return {kSlots24.data(), 24, kColumns24, kRows24};
        case 35:
            return {kSlots35.data(), 35, kColumns35, kRows35};
        case 54:
            return {kSlots54.data(), 54, kColumns54, kRows54};
        default:
            return {};
    }
}

// Pieces per sprite row: a piece's sprite is named by its row letter and its place in the row
// ("A1" .. "D6" for 24 pieces).
constexpr int PiecesPerRow(int pieces) { return pieces == 35 ? 5 : pieces == 54 ? 9 : 6; }

}  // namespace puzzlelayout
