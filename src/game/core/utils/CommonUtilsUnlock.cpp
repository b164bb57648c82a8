/*
 * Estimates how many backgrounds and avatars the level drops can unlock. One pass over the levels
 * totals the two kinds of piece, then each total is spent on its own table in row order. The
 * totals are spent in place, so by the time of the log they hold what is left over.
 */
#include "game/core/utils/CommonUtilsUnlock.h"

#include "base/Log.h"
#include "game/config/QTableManager.h"
#include "game/config/tables/QTableBackgrounds.h"
#include "game/config/tables/QTableLevel.h"
#include "game/config/tables/QTablePlayerAvatar.h"

#include <algorithm>

namespace CommonUtils {
namespace {

// Counts rows needing pieces while pieces remain when the row is reached; the pieces may go
// negative on the last row that counts.
template <typename Rows>
int CountUnlocked(const Rows& rows, int& pieces) {
    int count = 0;
    for (const auto& row : rows) {
        // Rows that need no pieces are neither counted nor charged.
        if (row->Fragment() <= 0) continue;
        if (pieces > 0) {
            // With 5 pieces and three rows of 3, the total goes 5, 2, -1: two rows count and the
            // third finds nothing left.
            pieces -= row->Fragment();
            ++count;
        }
    }
    return count;
}

}  // namespace

void CalculateUnlockCollectionCount(int& bgCount, int& avatarCount, bool showLog) {
    const QTableManager& tables = QTableManager::Instance();
    int bgPieces = 0;
    int avatarPieces = 0;
    for (const auto& level : tables.GetLevel().entries()) {
        if (level->DropFragment() == 1) ++bgPieces;
        if (level->DropFragment() == 2) ++avatarPieces;
    }
    bgCount = 0;
    avatarCount = 0;

    const auto& avatars = tables.GetPlayerAvatar().entries();
    bgCount = CountUnlocked(tables.GetBackgrounds().entries(), bgPieces);
    avatarCount = CountUnlocked(avatars, avatarPieces);
    int avatarsWithPieces = static_cast<int>(
        std::count_if(avatars.begin(), avatars.end(), [](const auto& row) { return row->Fragment() > 0; }));
    // If the pieces pay for 5 avatars and 10 need pieces, 5 + 7 = 12 is capped to 10.
    avatarCount = std::min(avatarsWithPieces, avatarCount + 7);

    if (showLog) {
        base::Log::Errorf("bgPiecesCount = {0}, avatarPiecesCount = {1}", bgPieces, avatarPieces);
        // A total still above 0 means that each row needing pieces was counted; a negative one is
        // the shortfall on the last row counted.
        if (bgPieces > 0) base::Log::Errorf("背景图碎片还缺少{}", bgPieces);
        if (avatarPieces > 0) base::Log::Errorf("头像碎片还缺少{}", avatarPieces);
    }
}

}  // namespace CommonUtils
