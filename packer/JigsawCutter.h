#pragma once

#include "packer/Image.h"

namespace packer {

// Cuts a finished jigsaw picture, drawn at the board's size (one pixel a unit), into the pieces of
// its layout: each piece is the picture inside its outline (round knobs where it reaches into a
// neighbour, the matching sockets where a neighbour reaches into it, straight sides along the
// board's border), with a soft bevel, on a clear picture of its slot image's size.
class JigsawCutter {
public:
    // `pieces` is a count the layouts know (24, 35 or 54); false otherwise.
    static bool Knows(int pieces);
    // `board` is the picture at `scale` pixels per board unit; so is the piece.
    static Image Cut(const Image& board, int pieces, int index, double scale = 1.0);
};

}  // namespace packer
