#pragma once

#include <memory>
#include <optional>
#include <span>

#include "base/OrderedMap.h"
#include "game/core/types/DropItem.h"
#include "game/core/types/ItemType.h"
#include "game/core/types/PuzzleType.h"

// Turns the drop ids of the tables into rewards: every drop group of a drop is rolled once (one
// item of the group's kind, a count within its bounds), equal items are merged, and a jigsaw item
// becomes one missing piece of one puzzle. Rolling grants nothing: the caller sends UserAddItem
// for each entry, in the dictionary's order, and shows the same entries.
class QDropHelper {
public:
    // Item id to entry, in the order the items were first added.
    using DropDict = base::OrderedMap<int, DropItem>;

    // Seeds the platform generator that the rolls draw from with the local clock and the device's
    // up-time; the game's shared generator, which seeded runs repeat, is left alone.
    static void Init();

    // None when a drop id has no row (logged with the id): nothing of such a roll may be granted.
    static std::optional<DropDict> GetDropItems(int dropId, bool needPreView);
    static std::optional<DropDict> GetDropItems(std::span<const int> dropIds, bool needPreView);

    // Merges with an entry of the same item; a jigsaw item that finds no missing piece is left out.
    static void AddDropItem(DropDict& dropDic, int itemId, int itemCount, bool needPreView);
    // The puzzle that receives a dropped piece, -1 when every eligible one is complete.
    static int DropPuzzleId(PuzzleType puzzleType, bool isDebug, bool needPreView);
    // A random piece of that puzzle the player lacks, -1 when none is missing.
    static int DropPuzzleIndex(PuzzleType puzzleType, int puzzleOfId);

    static DropItem CreateDropItem(int itemId, int count, int param1 = 0, int param2 = 0);
    static DropItem CreateDropItem(ItemType itemType, int count, int param1 = 0, int param2 = 0);
    // One roll of one group, without merging or jigsaw picks; null when the group has no row or
    // no item.
    static std::shared_ptr<DropItem> CreateDropItem(int dropGroupId);
};
