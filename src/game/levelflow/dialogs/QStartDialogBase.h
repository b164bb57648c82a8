#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/gui/RectTransform.h"
#include "engine/scene/Ref.h"
#include "game/config/QTableManager.h"
#include "game/core/types/QGameMode.h"
#include "game/ui/dialogs/QGameDialogBase.h"

class QEraseMapData;
class QPreBoosterItem;
namespace QMatch3 {
class QM3Target;
}

// What the start dialogs of levels share: the level's records, one target widget per target of
// every page, and the pre-level boosters to choose from.
class QStartDialogBase : public QGameDialogBase {
public:
    template <typename Builder>
    static void Describe(Builder& c) {
        c.Field("targetsTemplate", &QStartDialogBase::targetsTemplate);
        c.Field("targetGrid", &QStartDialogBase::targetGrid);
        c.Field("boosterTemplate", &QStartDialogBase::boosterTemplate);
        c.Field("boosterGrid", &QStartDialogBase::boosterGrid);
    }

    // The level file names of the level; empty when it has no row.
    virtual std::vector<std::string> GetLevelFileNames(bool withBooster) { return {}; }
    void UpdateBoosters();

    // The id of a pre-level booster that the level introduces, empty when none.
    static std::string IntroBoosterOfLevel(int levelId);

    const std::vector<std::shared_ptr<const QEraseMapData>>& eraseMapDatas() const { return _eraseMapDatas; }
    const std::vector<engine::Ref<QPreBoosterItem>>& boosterItems() const { return _boosterItemList; }

    engine::Ref<QMatch3::QM3Target> targetsTemplate;
    engine::Ref<engine::RectTransform> targetGrid;
    engine::Ref<QPreBoosterItem> boosterTemplate;
    engine::Ref<engine::RectTransform> boosterGrid;

protected:
    void BaseInit(QGameMode gameMode, int levelId);
    std::vector<std::shared_ptr<const QEraseMapData>> LoadMapDatas();

    std::vector<std::shared_ptr<const QEraseMapData>> _eraseMapDatas;
    std::vector<std::shared_ptr<const QTableM3Booster::Entry>> _preBoosterList;
    std::vector<engine::Ref<QPreBoosterItem>> _boosterItemList;
    bool _initedBooster = false;
    int _levelId = 0;
    QGameMode _gameMode = QGameMode::NORMAL;
    std::string _mainLevelFileName;

private:
    void InitTargets();
};
