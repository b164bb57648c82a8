#pragma once

#include "game/config/tables/QTableGreedyCave.h"
#include "game/config/tables/QTableSaveLily.h"
#include "game/core/types/QElementName.h"
#include "game/match3/model/QEraseMapData.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// The settings of one play that do not come from the level file: who plays, which live events run,
// unlimited energy and moves, the special-level rows, easy mode and the fail-protection weights.
// The level start builds it before the play state exists; the play state owns it. Nothing is saved.
class QEraseMapExtraData {
public:
    using DropModify = std::map<int, std::map<QElementName, float>>;

    // mapData is the record of the main (last) page, the base of the protection weights.
    QEraseMapExtraData(std::shared_ptr<const QEraseMapData> mapData, int playerLevel, bool haveReward);

    int playerLevel() const { return _playerLevel; }
    // A win of this play pays out; the end-of-level bonus runs only then.
    bool haveReward() const { return _haveReward; }
    const std::optional<std::string>& levelFileName() const { return _levelFileName; }
    bool isUnlimitedEnergy() const { return _isUnlimitedEnergy; }
    void SetIsUnlimitedEnergy(bool value) { _isUnlimitedEnergy = value; }
    bool isUnlimitedMove() const { return _isUnlimitedMove; }
    void SetIsUnlimitedMove(bool value) { _isUnlimitedMove = value; }
    const std::shared_ptr<const QTableGreedyCave::Entry>& greedyCaveCfg() const { return _greedyCaveCfg; }
    void SetGreedyCaveCfg(std::shared_ptr<const QTableGreedyCave::Entry> row) { _greedyCaveCfg = std::move(row); }
    const std::shared_ptr<const QTableSaveLily::Entry>& saveLilyCfg() const { return _saveLilyCfg; }
    void SetSaveLilyCfg(std::shared_ptr<const QTableSaveLily::Entry> row) { _saveLilyCfg = std::move(row); }
    const DropModify& defaultDropWeightModify2() const { return _defaultDropWeightModify2; }
    int moveDelta() const { return _moveDelta; }
    bool openProtect() const { return _openProtect; }
    // The festival currency new normal drops may carry; -1 or 0 means none.
    int subscriptItemId() const { return _subscriptItemId; }
    void SetSubscriptItemId(int value) { _subscriptItemId = value; }
    int subscriptPercent() const { return _subscriptPercent; }
    void SetSubscriptPercent(int value) { _subscriptPercent = value; }
    bool forceFirstSquare() const { return _forceFirstSquare; }
    void SetForceFirstSquare(bool value) { _forceFirstSquare = value; }
    bool isDaviShopOpen() const { return _isDaviShopOpen; }
    void SetIsDaviShopOpen(bool value) { _isDaviShopOpen = value; }
    int miniGardenRewardId() const { return _miniGardenRewardId; }
    void SetMiniGardenRewardId(int value) { _miniGardenRewardId = value; }
    int miniGardenWaterCount() const { return _miniGardenWaterCount; }
    void SetMiniGardenWaterCount(int value) { _miniGardenWaterCount = value; }
    bool isTournamentOpen() const { return _isTournamentOpen; }
    void SetIsTournamentOpen(bool value) { _isTournamentOpen = value; }
    const std::optional<std::vector<QElementName>>& candyGiftBooster() const { return _candyGiftBooster; }
    void SetCandyGiftBooster(std::optional<std::vector<QElementName>> boosters) { _candyGiftBooster = std::move(boosters); }
    bool shownBanner() const { return _shownBanner; }
    void SetShownBanner(bool value) { _shownBanner = value; }
    bool IsOpenEasyMode() const { return _isOpenEasyMode; }
    void SetIsOpenEasyMode(bool value) { _isOpenEasyMode = value; }
    const std::shared_ptr<const QEraseMapData>& mapData() const { return _mapData; }

    // Turns fail protection on with the weights lowered to rate, replacing earlier ones.
    void OpenProtect(float rate);
    void AdjustMove(int dt) { _moveDelta = dt; }
    void SetExtraMapDataCommonParam(std::string fileName) { _levelFileName = std::move(fileName); }
    // The override of an element's resource, or the empty text.
    std::string GetM3ElementResource(QElementName name) const;
    void SetM3ElementResource(QElementName name, std::string resource);

private:
    int _playerLevel;
    bool _haveReward;
    std::optional<std::string> _levelFileName;
    bool _isUnlimitedEnergy = false;
    bool _isUnlimitedMove = false;
    std::shared_ptr<const QTableGreedyCave::Entry> _greedyCaveCfg;
    std::shared_ptr<const QTableSaveLily::Entry> _saveLilyCfg;
    DropModify _defaultDropWeightModify2;
    int _moveDelta = 0;
    bool _openProtect = false;
    int _subscriptItemId = -1;
    int _subscriptPercent = 0;
    bool _forceFirstSquare = false;
    bool _isDaviShopOpen = false;
    int _miniGardenRewardId = 0;
    int _miniGardenWaterCount = 0;
    bool _isTournamentOpen = false;
    std::optional<std::vector<QElementName>> _candyGiftBooster;
    std::map<QElementName, std::string> _elementResources;
    bool _shownBanner = false;
    bool _isOpenEasyMode = false;
    std::shared_ptr<const QEraseMapData> _mapData;
};
