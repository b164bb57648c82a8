#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/Ref.h"
#include "game/core/base/QLogicBase.h"
#include "game/core/types/BoosterItem.h"
#include "game/core/types/QGameMode.h"

class QEraseMapData;
class QEraseMapExtraData;
class QEraseRuntimeData;

namespace GameEvents {
struct EraseAction;
struct EraseStartGame;
}  // namespace GameEvents

namespace QMatch3 {

class QEraseGameDialog;
class QEraseMapController;

// Opens and closes a match-3 play: on EraseStartGame it builds the play behind the loading
// overlay (runtime data, HUD, controller) and starts the controller when the overlay has gone;
// while the play runs it drives the controller every frame and fixed step and hands it the board
// gestures the action mask allows, applies continues and passes pause, give-up and restart on;
// EraseEndGame tears the play down and ExitMatch returns home behind the overlay.
class QEraseLogic : public QLogicBase {
public:
    QEraseLogic();
    ~QEraseLogic() override;
    void registerEvents() override;

    QEraseMapController* controller() const { return _eraseController.get(); }
    std::uint32_t actionMask() const { return _eraseActionMask; }
    // Ends a play that is still open: EraseExitGame, then the controller is released.
    void EndUnFinishedErase();
    // With a seed, every play starts the model's two random sources from it, as a headless play of
    // that seed does, so that a run can repeat a play; without one the sources run on.
    static void SetPlaySeed(std::optional<std::uint32_t> seed);

protected:
    void Update() override;
    void FixedUpdate() override;

private:
    // What a start asks for, kept past the pooled event for the overlay's callbacks.
    struct StartRequest {
        int levelId = 0;
        std::vector<std::shared_ptr<const QEraseMapData>> mapDatas;
        std::shared_ptr<QEraseMapExtraData> extraData;
        std::vector<BoosterItem> usedItems;
        bool isEditor = false;
        QGameMode gameMode{};
        bool endLastGame = false;
    };

    void OnStartGame(GameEvents::EraseStartGame* event);
    void BuildPlay(const StartRequest& start);
    void OnAction(GameEvents::EraseAction* event);
    void OnIncreaseMove(int amount, const std::vector<std::string>& boosters, bool boosterBeside);
    void OnEndGame(bool restart);
    void OnExitMatch(QGameMode gameMode, bool success, int gemReward);
    // Drops the loaded assets that nothing holds any more, in every cached bundle.
    static void ReleaseUnusedAssets();
    // How long after the way home starts the play's leftover assets are dropped.
    static constexpr float kReleaseDelayOnExit = 0.06f;
    // The play's HUD, pushed from bundle "match3ui"; null when it is not a HUD or cannot be loaded.
    QEraseGameDialog* PushGameDialog();

    engine::Ref<QEraseGameDialog> _gameDialog;
    std::shared_ptr<QEraseRuntimeData> _runtime;
    std::unique_ptr<QEraseMapController> _eraseController;
    std::uint32_t _eraseActionMask = 15;
};

}  // namespace QMatch3
