#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/core/base/QLogicBase.h"
#include "game/core/types/BoosterItem.h"
#include "game/core/types/DropItem.h"
#include "game/core/types/QEraseExitOption.h"

class QEraseMapData;
class QEraseRuntimeData;

namespace QMatch3 {

// The master levels: once every level is cleared the play button starts a replay of an earlier
// hard level in the MASTER game mode. This logic opens the master start dialog, starts the play and
// does the bookkeeping and rewards of its end; a won master level always returns home.
class QEraseMasterLogic : public QLogicBase {
public:
    void registerEvents() override;

    void PlayGame(int levelId, const std::string& levelFileName, const std::vector<BoosterItem>& usedItems,
                  const std::vector<std::shared_ptr<const QEraseMapData>>& eraseMapDatas, bool endLastGame);
    void GameSuccess(const std::shared_ptr<QEraseRuntimeData>& runtime);
    void GameFail(const std::shared_ptr<QEraseRuntimeData>& runtime, QEraseExitOption option);

    // The complete dialog's answer: home with the gems, whatever it chose.
    void CompleteAnswer(bool next);

    const std::vector<DropItem>& lastRewards() const { return _lastRewards; }

private:
    std::vector<DropItem> _lastRewards;
    std::shared_ptr<QEraseRuntimeData> _completeRuntime;
    int _gems = 0;
};

}  // namespace QMatch3
