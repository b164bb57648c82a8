/*
 * Rolls drop ids into rewards. Drop rows are resolved to group ids, each group gives one random
 * item and count, and AddDropItem merges the result into the dictionary or turns it into a puzzle
 * piece. The puzzle picks read the tables and the player's collection and change neither, so
 * pieces rolled earlier but not yet granted still count as missing.
 */
#include "game/home/rewards/QDropHelper.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "base/Clocks.h"
#include "base/DateTime.h"
#include "base/Log.h"
#include "game/config/QTableManager.h"
#include "game/config/tables/QTableBackgrounds.h"
#include "game/config/tables/QTableDrop.h"
#include "game/config/tables/QTableDropGroup.h"
#include "game/config/tables/QTableItem.h"
#include "game/config/tables/QTablePlayerAvatar.h"
#include "game/core/runtime/QGameRuntime.h"
#include "game/core/utils/CommonUtilsUnlock.h"
#include "game/core/utils/QRandom.h"
#include "game/gametools/QGameTools.h"
#include "game/playerdata/QUserData.h"
#include "game/playerdata/records/QUserCollectionData.h"

namespace {

// 100-ns ticks from 0001-01-01 to 1970-01-01, the epoch of the seed's local clock.
constexpr std::int64_t kTicksAt1970 = 621'355'968'000'000'000;
// The avatar that, when first in line, takes every avatar piece.
constexpr int kFirstPuzzleAvatar = 4;

// The rolls draw from the platform generator, which Init seeds from the clock, and leave the
// game's shared generator alone: a run seeded from outside stays repeatable whatever it grants.
int RandomRange(int min, int max) { return QRandom::NextRandom(min, max); }

// A float in [0, sum) walked down the weights: the first index whose weight it is below, else the
// last. A weight of 0 is never picked by the walk.
int RandomIndexByWeight(const std::vector<int>& weights) {
    // Summed in 64 bits, so that large weights cannot overflow an int. With weights 300, 350 and
    // 350 and a draw of 400, the first step leaves 100, which is below 350, so index 1 is picked.
    std::int64_t sum = 0;
    for (int weight : weights) sum += weight;
    float r = static_cast<float>(QRandom::NextDouble() * static_cast<double>(sum));
    for (std::size_t i = 0; i < weights.size(); ++i) {
        const float weight = static_cast<float>(weights[i]);
        if (r < weight) return static_cast<int>(i);
        r -= weight;
    }
    // Reached when the weights are all 0 or when float rounding carries the draw past the last
    // weight. An empty list gives -1.
    return static_cast<int>(weights.size()) - 1;
}

// Null while there is no runtime or user data; the callers then take it that nothing is collected
// and no piece is owned.
const QUserCollectionData* Collection() {
    QGameRuntime* runtime = QGameRuntime::Existing();
    if (!runtime || !runtime->UserData()) return nullptr;
    return &runtime->UserData()->collectionData();
}

bool IsCollected(PuzzleType type, int id) {
    const QUserCollectionData* collection = Collection();
    if (!collection) return false;
    return type == PuzzleType::Avatar ? collection->IsAvatarCollected(id)
                                      : collection->IsBackgroundCollected(id);
}

int OwnedPieceCount(PuzzleType type, int id) {
    const QUserCollectionData* collection = Collection();
    if (!collection) return 0;
    return type == PuzzleType::Avatar ? collection->GetAvatarFragmentCount(id)
                                      : collection->GetBackgroundFragmentCount(id);
}

// A puzzle takes pieces while it is neither collected nor has all its pieces.
template <typename Row>
bool MissesPieces(PuzzleType type, const Row& row) {
    // The first test keeps out rows that have no pieces to give.
    return row.Fragment() >= 1 && !IsCollected(type, row.Id()) &&
           OwnedPieceCount(type, row.Id()) < row.Fragment();
}

// Takes the first background in table order that misses pieces, with no random draw, so pieces
// keep going to one background until it is complete.
int DropBackgroundId() {
    for (const auto& row : QTableManager::Instance().GetBackgrounds().entries())
        if (MissesPieces(PuzzleType::Background, *row)) return row->Id();
    return -1;
}

int DropAvatarId(bool isDebug, bool needPreView) {
    int bgCount = 0;
    int unlockable = 0;
    CommonUtils::CalculateUnlockCollectionCount(bgCount, unlockable, false);
    std::vector<int> candidates;
    for (const auto& row : QTableManager::Instance().GetPlayerAvatar().entries()) {
        // Avatars up to three ids past the unlockable count may take pieces: a count of 5 admits
        // ids up to 8.
        if (row->Id() > unlockable + 3 || !MissesPieces(PuzzleType::Avatar, *row)) continue;
        candidates.push_back(row->Id());
        // A preview stops at the first candidate. The weighted pick below then has a list of one
        // and can only return that avatar.
        if (needPreView) break;
    }
    if (candidates.empty()) return -1;
    if (isDebug) return candidates.front();

    std::vector<int> weights(candidates.size(), 0);
    if (candidates.front() == kFirstPuzzleAvatar) {
        // The whole weight goes to the first candidate; the others keep the 0 they were created
        // with.
        weights.front() = 1000;
    } else {
        weights.front() = 300;
        if (candidates.size() > 1) {
            // The other candidates share 700 equally, cut to whole numbers: four candidates weigh
            // 300, 233, 233 and 233. The size check above keeps a lone candidate from dividing by
            // zero.
            const float share = 700.0f / static_cast<float>(candidates.size() - 1);
            std::fill(weights.begin() + 1, weights.end(), static_cast<int>(share));
        }
    }
    const int index = RandomIndexByWeight(weights);
    if (index < 0 || index >= static_cast<int>(candidates.size())) return -1;
    return candidates[static_cast<std::size_t>(index)];
}

}  // namespace

void QDropHelper::Init() {
    const std::int64_t localTicks = base::DateTime::Now().CivilMilliseconds() * 10'000 + kTicksAt1970;
    // The division makes one step of the seed 1,000 ticks, which is 0.1 ms of clock time. The
    // up-time is added in plain milliseconds, so it moves the seed by one step per second.
    const std::int64_t seed = (localTicks + base::Clocks::UpTimeMilliseconds()) / 1000;
    QRandom::Seed(static_cast<unsigned>(seed & 0xFFFF'FFFF));
}

std::optional<QDropHelper::DropDict> QDropHelper::GetDropItems(int dropId, bool needPreView) {
    const int ids[] = {dropId};
    return GetDropItems(std::span<const int>(ids), needPreView);
}

std::optional<QDropHelper::DropDict> QDropHelper::GetDropItems(std::span<const int> dropIds,
                                                               bool needPreView) {
    const QTableManager& tables = QTableManager::Instance();
    // All drop ids are resolved before the first roll, so an unknown id ends the call without a
    // draw.
    std::vector<int> groupIds;
    for (int dropId : dropIds) {
        auto drop = tables.GetDropByID(dropId);
        if (!drop) {
            base::Log::Error(std::to_string(dropId));
            return std::nullopt;
        }
        // Group ids of 0 or less are passed over, and a group listed twice is rolled twice.
        for (int i = 0; i < drop->DropCount(); ++i)
            if (const int groupId = drop->GetDropByIndex(i); groupId > 0) groupIds.push_back(groupId);
    }
    DropDict rewards;
    for (int groupId : groupIds) {
        // A group that gives no item is skipped and the rest still roll, so the result can be
        // empty without being none.
        if (auto item = CreateDropItem(groupId)) AddDropItem(rewards, item->itemId, item->count, needPreView);
    }
    return rewards;
}

void QDropHelper::AddDropItem(DropDict& dropDic, int itemId, int itemCount, bool needPreView) {
    auto row = QTableManager::Instance().GetItemByID(itemId);
    if (!row) return;
    if (auto found = dropDic.find(itemId); found != dropDic.end()) {
        // Merging comes before the jigsaw pick, so an entry keeps the puzzle and piece it was
        // first given.
        found.value().count += itemCount;
        return;
    }
    DropItem item = CreateDropItem(itemId, itemCount);
    const ItemType subType = QGameTools::GetSubType(*row);
    if (subType == ItemType::AVATAR_F || subType == ItemType::BACKGROUND_F) {
        const PuzzleType puzzle = subType == ItemType::AVATAR_F ? PuzzleType::Avatar : PuzzleType::Background;
        const int puzzleId = DropPuzzleId(puzzle, false, needPreView);
        // A missing puzzle and a missing piece both end as -1, so the one check below covers both.
        const int piece = puzzleId >= 0 ? DropPuzzleIndex(puzzle, puzzleId) : -1;
        if (piece < 0) return;
        // For a jigsaw item the entry carries the puzzle's id in param1 and the piece's index,
        // counted from 0, in param2. The rolled count gives way to a single piece.
        item.param1 = puzzleId;
        item.param2 = piece;
        item.count = 1;
    }
    dropDic.emplace(itemId, item);
}

// The two flags matter only to avatars; backgrounds ignore them.
int QDropHelper::DropPuzzleId(PuzzleType puzzleType, bool isDebug, bool needPreView) {
    switch (puzzleType) {
        case PuzzleType::Background:
            return DropBackgroundId();
        case PuzzleType::Avatar:
            return DropAvatarId(isDebug, needPreView);
    }
    return -1;
}

int QDropHelper::DropPuzzleIndex(PuzzleType puzzleType, int puzzleOfId) {
    const QTableManager& tables = QTableManager::Instance();
    int pieces = 0;
    if (puzzleType == PuzzleType::Avatar) {
        if (auto row = tables.GetPlayerAvatarByID(puzzleOfId)) pieces = row->Fragment();
    } else if (auto row = tables.GetBackgroundsByID(puzzleOfId)) {
        pieces = row->Fragment();
    }
    // An unknown puzzle id leaves the piece count at 0, so nothing is missing and the answer is
    // -1.
    std::vector<int> owned;
    if (const QUserCollectionData* collection = Collection())
        owned = collection->GetOwnedPieces(puzzleType, puzzleOfId);
    std::vector<int> missing;
    // With 4 pieces of which 0 and 2 are owned, the missing list is 1 and 3, and the draw below
    // picks one of its positions.
    for (int i = 0; i < pieces; ++i)
        if (std::find(owned.begin(), owned.end(), i) == owned.end()) missing.push_back(i);
    if (missing.empty()) return -1;
    return missing[static_cast<std::size_t>(RandomRange(0, static_cast<int>(missing.size())))];
}

DropItem QDropHelper::CreateDropItem(int itemId, int count, int param1, int param2) {
    return DropItem{itemId, count, param1, param2};
}

DropItem QDropHelper::CreateDropItem(ItemType itemType, int count, int param1, int param2) {
    return CreateDropItem(QGameTools::GetItemIdOfType(itemType), count, param1, param2);
}

std::shared_ptr<DropItem> QDropHelper::CreateDropItem(int dropGroupId) {
    auto group = QTableManager::Instance().GetDropGroupByID(dropGroupId);
    if (!group) return nullptr;
    auto candidates = QGameTools::GetItemsByType(group->ItemType(), group->ItemId());
    if (!candidates || candidates->empty()) return nullptr;
    // The item is drawn before the count; swapping the two draws would change what a given seed
    // yields.
    const auto& picked =
        (*candidates)[static_cast<std::size_t>(RandomRange(0, static_cast<int>(candidates->size())))];
    // The upper bound of RandomRange is exclusive, hence the 1 added: bounds 2 and 5 ask for 2 up
    // to but not including 6.
    const int count = RandomRange(group->Min(), group->Max() + 1);
    return std::make_shared<DropItem>(CreateDropItem(picked->Id(), count));
}
