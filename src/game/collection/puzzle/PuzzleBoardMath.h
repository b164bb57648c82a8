#pragma once

#include <glm/vec2.hpp>
#include <string>
#include <vector>

#include "base/EnumNames.h"
#include "game/core/types/PuzzleLayouts.h"

// The jigsaw dialog's geometry, apart from the scene so that it can be checked on its own. Board
// points are in the board's space: origin at its top-left corner, x right, y up.
namespace puzzleboard {

// Pieces per sprite row of a puzzle size.
POMVALE_ENUM(PuzzleSize, int, Puzzle24 = 6, Puzzle35 = 5, Puzzle54 = 9)
// The row letters of the piece sprites.
POMVALE_ENUM(PuzzleNameHead, int, A = 0, B = 1, C = 2, D = 3, E = 4, F = 5, G = 6)

// The sprite of a piece: row letter and place in the row ("A1").
std::string PieceSpriteName(int puzzleIndex, PuzzleSize puzzleSize);

glm::vec2 SlotCentre(const puzzlelayout::Slot& slot);
// The top-left corner that puts a piece of the given image size on the centre of a slot.
glm::vec2 PlaceOnSlot(const puzzlelayout::Slot& slot, glm::vec2 pieceSize);
// Strictly inside the board on all four sides.
bool InsideBoard(glm::vec2 point, glm::vec2 boardSize);
// The slot whose centre lies nearest; an equal distance keeps the lower index; -1 without slots.
int NearestSlot(const puzzlelayout::Layout& layout, glm::vec2 point);

// A drag on a tray piece takes the piece when it starts straight up or down or steeper than one
// in two; a flatter one scrolls the tray.
bool TakesPiece(glm::vec2 firstMove);

// The tray order: by x, pieces less than a unit apart comparing equal.
int CompareTrayX(float a, float b);

// Where a piece dropped back into the tray goes. Piece x values are tray positions in tray order.
struct TrayReturn {
    int replace = -1;           // the piece whose place it takes, or -1
    std::vector<int> slide;     // pieces that move one width to the right (count above 2)
    std::vector<float> placed;  // every piece's new x (count of 2 or less)
    float targetX = 0;          // the returning piece's x in the tray (count of 2 or less, no replace)
    float trayWidth = 0;        // the tray's new width (count of 2 or less)
};
TrayReturn PlanTrayReturn(const std::vector<float>& pieceX, float dropX, float width, float padLeft,
                          float padRight);

}  // namespace puzzleboard

using PuzzleSize = puzzleboard::PuzzleSize;
using PuzzleNameHead = puzzleboard::PuzzleNameHead;
