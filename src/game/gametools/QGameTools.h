#pragma once

#include "game/config/tables/QTableEventDaviShop.h"
#include "game/config/tables/QTableGreedyCave.h"
#include "game/config/tables/QTableItem.h"
#include "game/config/tables/QTableSaveLily.h"
#include "game/core/types/DropItem.h"
#include "game/core/types/ItemType.h"
#include "game/core/types/QElementName.h"
#include "game/core/types/ResourceSlot.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Sprite;
class Transform;
class UiImage;
}  // namespace engine

class QCommonItem;
class QEraseMapData;
class QGameDialogBase;

// The small game rules that dialogs and logics share: what items are and how they are shown,
// energy and gem shortage, level files and special levels, level chests, A/B-group decisions,
// remote configuration, ads, the candy gift and shop prices, the network check and the player's
// avatar, background and name. Every rule reads the tables, the runtime's player record and the
// game-config row "group01" as they are at the moment of the call; the class keeps no state but
// the few values below. Sources by theme: QGameToolsItems.cpp, QGameToolsLevels.cpp,
// QGameToolsRules.cpp, QGameToolsPlayer.cpp.
class QGameTools {
public:
    using ItemRows = std::vector<std::shared_ptr<const QTableItem::Entry>>;

    // Local device time in seconds of the last super-sale trigger on a gem shortage; 0 lets the next
    // shortage trigger again. The super sale and the level logics write it.
    inline static std::int64_t lastSuperSaleTriggerTime = 0;
    // The app flow's count of consecutive offline samples, one a second.
    inline static int disableCount = 0;
    static constexpr std::string_view chestIconPath = "Icon/Common/";
    // The avatar id that stands for the social network's picture.
    static constexpr int FACEBOOK_AVATAR_ID = 9999;

    // Items.
    static ItemType GetSubType(const QTableItem::Entry& entry);
    static int GetItemIdOfType(ItemType itemType);
    static int GetBoosterItemId(std::string_view boosterId);
    static std::string GetItemIcon(const QTableItem::Entry& entry, bool force = false);
    // The translated title or description; none when the id has no row.
    static std::optional<std::string> GetItemTitle(int itemId);
    static std::optional<std::string> GetItemDesc(int itemId);
    // With an id above 0 the first row of that id whatever its kind, else every row of the kind in
    // file order; none for INVALID.
    static std::optional<ItemRows> GetItemsByType(ItemType itemType, int itemId);
    // Builds the view of one reward entry under root (a jigsaw piece or a common item) at a uniform
    // scale; null when the id has no row or the view cannot be loaded or has no QCommonItem.
    static QCommonItem* ShowNormalItem(engine::Transform& root, const DropItem& dropItem, float scale,
                                       bool needFx);

    // Energy and gems.
    static bool IsEnergyEnough();
    static int GetEnergyRefillPrice();
    // Offers the super sale at most once an hour of device time, then opens the super sale when one
    // is open, else the gem shop, and returns that dialog.
    static QGameDialogBase* HandleGemNotEnough(ResourceSlot slot);

    // Levels and special levels. LoadLevelMapDatas gives the pages of a normal level, empty when
    // the level has no row.
    static std::vector<std::shared_ptr<QEraseMapData>> LoadLevelMapDatas(int levelId);
    static int GetMaxLevel();
    static int GetLevelHard(int levelId);
    static bool IsBonusLevel(int levelId);
    // Level 0 means the player's current level.
    static std::shared_ptr<const QTableGreedyCave::Entry> GetGreedyCaveCfg(int level);
    static bool IsGreedyCaveLevel(int levelId);
    static std::shared_ptr<const QTableSaveLily::Entry> GetSaveLilyCfg(int level);
    static bool IsSaveLilyLevel(int levelId);
    static std::vector<int> GetSaveLilyLevels();
    static QGameDialogBase* PushLevelStartGameDialog(int levelId);
    static QGameDialogBase* PushBonusLevelStartGameDialog();
    static QGameDialogBase* PushGreedyCaveStartGameDialog();
    static QGameDialogBase* PushSaveLilyGameDialog();

    // Level chests: a "level" row with a BoxReward; its id is the chest's level.
    static int GetCurrentChestLevel();
    static int GetNextChestLevel();
    static bool HasLevelChestToOpen();

    // The match-3 message and swap tables' columns by name.
    static int GetMsgEnumByString(const std::string& key);
    static int GetSwapEnumByString(const std::string& key);

    // A/B-group rules.
    static bool IsVideoAdd3Move();
    static bool IsLessGem();
    static bool IsLessGem2();
    static bool IsOpenOptimizeExperience();
    static bool IsOptimizeExperience();
    static int GetOptimizeExperienceTotalLevels();
    static bool IsEasyModeOpen() { return true; }

    // The candy gift: boosters placed on the board for a streak of won levels.
    static int GetCandyGiftUnlockLevel();
    static bool IsCandyGiftOpen();
    static int GetCandyGiftOpenLevel();
    static int GetCandyGiftCloseLevel();
    static std::vector<QElementName> GetCandyGiftBooster();

    // The candies a candy-shop reward costs; for the less-gem groups it also records the level the
    // shop period started at, the first time it is asked.
    static int GetDaviShopCandyCount(const QTableEventDaviShop::Entry& entry);

    // Remote configuration and version.
    static int GetInterShowAdLevel();
    static std::int64_t GetServerVersion();
    static bool IsRemoteIosPrivilege();
    static bool IsVersionUpdate();
    static void InitIosPrivilege() {}

    // Ads.
    static int MinAdLevel();
    static bool IsRemoveAd();
    static bool IsBannerAdUnlock();
    static bool IsInterAdUnlock();

    // Network: callback(true) at once when reachable; else the waiting overlay for 2 to 5 s and a
    // second look, with the tip when still offline. The callback may be empty.
    static void CheckNetwork(std::function<void(bool)> callback);
    static bool IsLongTimeOffline();

    // Player display.
    static void ShowAvatar(engine::UiImage* avatarImage, int avatarId, const std::string& avatarUrl);
    static void ShowAvatarFrame(engine::UiImage* avatarFrameImage, int avatarFrameId);
    static std::string GetRandomPlayerName();
    static int GetAvatarPrice(int avatarId);
    // A price less the share of pieces already collected, halves to even, never below 0.
    static int AvatarPrice(int price, int collectedPieces, int pieces);
    // The big picture of a background; spritePath receives the release key the caller must give
    // back with CommonUtils::UnloadRawSprite, and stays empty when there is no picture.
    static std::shared_ptr<const engine::Sprite> GetBackgroundSprite(int backgroundId,
                                                                     std::optional<std::string>& spritePath);
    static std::shared_ptr<const engine::Sprite> GetBackgroundSprite(std::string_view spriteName,
                                                                     std::optional<std::string>& spritePath);
};
