#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/core/base/QLogicBase.h"
#include "game/core/events/QGameEvent.h"
#include "game/core/types/BoosterItem.h"
#include "game/core/types/DropItem.h"
#include "game/core/types/QEraseExitOption.h"
#include "game/core/types/QGameMode.h"

class QEraseMapData;
class QGameDialogBase;
class QGameEvent;
class QEraseRuntimeData;

namespace QMatch3 {

// The rules of a normal level around the board: which start path a level takes (direct, one of
// the start dialogs, or a master level once every level is cleared), what a play gets (events,
// eased difficulty, fail protection), the energy at the start, booster costs, the continue offer
// when the moves run out, the bookkeeping and rewards of a win and of a loss, and the way home or
// into the next level. It reacts to events only; master plays share its start, booster, continue
// and video rules.
class QEraseGameLogic : public QLogicBase {
public:
    void registerEvents() override;

    void PlayGame(int levelId, const std::string& levelFileName, const std::vector<BoosterItem>& usedItems,
                  const std::vector<std::shared_ptr<const QEraseMapData>>& eraseMapDatas, bool endLastGame);
    void GameSuccess(const std::shared_ptr<QEraseRuntimeData>& runtime);
    void GameFail(const std::shared_ptr<QEraseRuntimeData>& runtime, QEraseExitOption option);
    // Offers a rewarded video for more moves (or time); callback(watched, reward).
    void TryWatchVideo(const std::shared_ptr<QEraseRuntimeData>& runtime,
                       std::function<void(bool watched, int reward)> callback);
    // Unlocks, with their starting counts, the boosters whose unlock level the player has reached.
    static void CheckBoosterUnlock();
    // Asks for an interstitial when playAd, then runs callback at once.
    void CheckAndShowInterstitialAd(const std::string& slot, bool playAd, std::function<void()> callback);

    // The answer of the continue offer (true: the player bought or watched more moves); the
    // controller hears a continue only when the play really runs on.
    void AnswerContinue(bool continued);
    // The answer of the complete dialog: next starts the player's current level at once, otherwise
    // home with the gems of the win.
    void CompleteAnswer(bool next);
    // "Main_Level_Success" with the rewards of the win; its buttons wait until it has opened.
    void OpenCompleteDialog(const std::shared_ptr<QEraseRuntimeData>& runtime);

    // The start dialog a level opens when it does not start directly.
    static std::string StartDialogName(int levelId);
    // Pushes a dialog of the stack by name; null, logged, when it cannot be shown.
    static QGameDialogBase* PushLevelDialog(const std::string& bundle, const std::string& name);
    // Pushes "Game_Level_Start_Dialog" and sets it up for a play of levelId in mode; fromGame marks
    // a retry over the ended board.
    static QGameDialogBase* OpenLevelStartDialog(QGameMode mode, int levelId, bool fromGame);

    // The reward list of the last win, as the complete dialog was given it.
    const std::vector<DropItem>& lastRewards() const { return _lastRewards; }
    bool isM3ClearedWhenEnter() const { return _isM3ClearedWhenEnter; }

private:
    void Send(EventPtr<QGameEvent> event);
    void AddEventRewards(const std::shared_ptr<QEraseRuntimeData>& runtime, int count);
    // The jigsaw piece that the level's row hands out on a win: granted and listed in the rewards.
    void AddPuzzlePiece(int levelId);
    void PrepareLevel(int levelId, bool isFromGame, bool directEnter);
    void DirectlyStart(int levelId, bool isFromGame);
    void LevelStart(QGameMode mode);
    void UseBoosterItemDone(bool success, const std::string& boosterId, bool isUnlimited);
    void TryContinueGame(const std::shared_ptr<QEraseRuntimeData>& runtime,
                         std::function<void(bool)> callback);
    void TryEndGame(const std::shared_ptr<QEraseRuntimeData>& runtime, bool watchAd,
                    std::function<void(bool)> callback);

    bool _isM3ClearedWhenEnter = false;
    std::vector<DropItem> _lastRewards;
    std::function<void(bool)> pendingContinue;
    std::shared_ptr<QEraseRuntimeData> completeRuntime;
    int lastGems = 0;
};

}  // namespace QMatch3
