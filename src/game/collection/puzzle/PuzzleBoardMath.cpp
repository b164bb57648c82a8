/*
 * Works out places on the jigsaw board and in its tray, keeping no state between calls. A piece
 * dropped on the board goes through NearestSlot and PlaceOnSlot; one going back to the tray goes
 * through PlanTrayReturn, which only plans and leaves the moving to its caller.
 */
#include "game/collection/puzzle/PuzzleBoardMath.h"

#include <cmath>
#include <cstdlib>

namespace puzzleboard {

// Index 13 with 6 per row is row 2, place 1, so the name is "C2".
std::string PieceSpriteName(int puzzleIndex, PuzzleSize puzzleSize) {
    const int perRow = static_cast<int>(puzzleSize);
    return std::string(base::EnumName(static_cast<PuzzleNameHead>(puzzleIndex / perRow))) +
           std::to_string(puzzleIndex % perRow + 1);
}

glm::vec2 SlotCentre(const puzzlelayout::Slot& slot) { return {slot.x + slot.w / 2, slot.y - slot.h / 2}; }

// A slot at (100, -50) sized 80 by 60 has its centre at (140, -80); a 100 by 90 piece then gets
// the corner (90, -35).
glm::vec2 PlaceOnSlot(const puzzlelayout::Slot& slot, glm::vec2 pieceSize) {
    const glm::vec2 centre = SlotCentre(slot);
    return {centre.x - pieceSize.x / 2, centre.y + pieceSize.y / 2};
}

bool InsideBoard(glm::vec2 point, glm::vec2 boardSize) {
    return point.x > 0 && point.x < boardSize.x && point.y < 0 && point.y > -boardSize.y;
}

int NearestSlot(const puzzlelayout::Layout& layout, glm::vec2 point) {
    int best = -1;
    float bestDistance = 100000000.0f;
    for (int i = 0; i < layout.count; ++i) {
        const glm::vec2 d = SlotCentre(layout.slots[i]) - point;
        const float distance = std::sqrt(d.x * d.x + d.y * d.y);
        if (distance < bestDistance) {
            bestDistance = distance;
            best = i;
        }
    }
    return best;
}

bool TakesPiece(glm::vec2 firstMove) {
    // Testing x for 0 first avoids the division. A move of (4, 3) gives 0.75 and takes the piece;
    // (4, 2) gives exactly 0.5 and scrolls.
    return firstMove.x == 0 || std::abs(firstMove.y) / std::abs(firstMove.x) > 0.5f;
}

int CompareTrayX(float a, float b) { return static_cast<int>(a - b); }

TrayReturn PlanTrayReturn(const std::vector<float>& pieceX, float dropX, float width, float padLeft,
                          float padRight) {
    TrayReturn plan;
    const int n = static_cast<int>(pieceX.size());
    auto within = [&](int i) { return std::abs(pieceX[static_cast<size_t>(i)] - dropX) <= width; };
    // The candidate furthest right in tray order.
    auto rightMost = [&](const std::vector<int>& candidates) {
        int best = -1;
        for (int i : candidates)
            if (best < 0 ||
                CompareTrayX(pieceX[static_cast<size_t>(i)], pieceX[static_cast<size_t>(best)]) > 0)
                best = i;
        return best;
    };
    std::vector<int> candidates;
    if (n > 2) {
        for (int i = 0; i < n; ++i)
            if (within(i)) candidates.push_back(i);
        if (candidates.empty()) candidates.push_back(n - 1);
        plan.replace = rightMost(candidates);
        // With width 100, pieces at 60, 160, 260, 360 and a drop at 170, those at 160 and 260 are
        // within reach; index 2 is replaced, and 2 and 3 slide.
        const float from = pieceX[static_cast<size_t>(plan.replace)];
        for (int i = 0; i < n; ++i)
            if (CompareTrayX(pieceX[static_cast<size_t>(i)], from) >= 0) plan.slide.push_back(i);
        return plan;
    }
    if (n > 0 && dropX >= pieceX.front() && dropX <= pieceX.back()) {
        for (int i = 0; i < n; ++i)
            if (within(i)) candidates.push_back(i);
    }
    if (n > 0 && candidates.empty() && dropX < pieceX.front()) candidates.push_back(0);
    plan.replace = rightMost(candidates);
    plan.trayWidth = width * static_cast<float>(n + 1) + padLeft + padRight;
    // With width 100, padding 10, pieces at 60 and 160 and a drop at 150, index 1 is replaced: the
    // newcomer gets 160 and the pieces 60 and 260.
    int slot = 0;
    for (int i = 0; i < n; ++i) {
        if (i == plan.replace) {
            plan.targetX = (static_cast<float>(slot) + 0.5f) * width + padLeft;
            ++slot;
        }
        plan.placed.push_back((static_cast<float>(slot) + 0.5f) * width + padLeft);
        ++slot;
    }
    if (plan.replace < 0) plan.targetX = width * (static_cast<float>(n) + 0.5f) + padLeft;
    return plan;
}

}  // namespace puzzleboard
