#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/OrderedMap.h"
#include "engine/scene/Ref.h"
#include "game/core/base/QLogicBase.h"
#include "game/core/types/IntroName.h"
#include "game/core/types/QCoordinate.h"
#include "game/home/intro/QIntroTrigger.h"

class QIntroBase;

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

// The tutorial controller. It loads the tutorials the player has not finished, turns moments of
// the game into triggers, picks the step that answers one, shows it (at once, after its delay, or
// once the dialog or booster animation it waits for is ready), ends it when the player has done
// what it asks, records finished tutorials, chains the next step and starts tutorial levels. In a
// level it limits the board actions while a board step runs, answers the level's questions about
// tutorial cells and lends the booster a booster tutorial teaches.
class QIntroLogic : public QLogicBase {
public:
    // One loaded tutorial: its placed template and its steps in template order.
    struct IntroGroup {
        IntroName name{};
        engine::Ref<engine::GameObject> sceneObject;
        std::vector<engine::Ref<QIntroBase>> introArray;
    };

    void registerEvents() override;

    // Loading ----------------------------------------------------------------------------------
    // Loads every unfinished tutorial not loaded yet, in the numeric order of their names; the
    // first loaded wins a trigger that several answer.
    void LoadIntros();
    // Places the tutorial's template; null when there is none.
    std::shared_ptr<IntroGroup> LoadOneIntro(IntroName introName);

    // Steps ------------------------------------------------------------------------------------
    // Starts the first step that answers the trigger; refused while a step runs or while the
    // player record is being chosen.
    bool TriggerOneIntroStep(const QIntroTrigger& trigger, bool isForce);
    // Whether TriggerOneIntroStep would start a step now; changes nothing.
    bool CouldTriggerOneIntroStep(const QIntroTrigger& trigger) const;
    // Shows every step of every loaded tutorial that answers a step's end.
    void TriggerNextIntroStep(QIntroBase* lastIntro, const QIntroTrigger& trigger);
    // Ends a step: the overlay goes, the tutorial is recorded (or deferred until the level is
    // won), then the level starts or the next step follows.
    void FinishOneIntroStep(QIntroBase& intro);
    const IntroGroup* GetIntroGroup(const QIntroBase& step) const;
    void FinishOneStep(const std::string& stepName);
    bool IsIntroStepFinished(const std::string& stepName) const;

    // The level's questions ---------------------------------------------------------------------
    // Whether the player may act on this cell in the current step.
    bool IsCoordValid(QCoordinate coord) const;
    // The step of the first unfinished tutorial whose first step answers the trigger; with
    // onlyHaveCoords, its first step that has clickable cells.
    QIntroBase* GetIntroLaterTriggered(const QIntroTrigger& trigger, bool onlyHaveCoords,
                                       bool ignorePrecondition) const;

    // For tests and tools.
    const base::OrderedMap<IntroName, std::shared_ptr<IntroGroup>>& IntroGroups() const {
        return _introGroups;
    }
    QIntroBase* TempFinishedIntro() const;
    std::size_t WaitingCount() const { return _introsWaitingExecute.size(); }

    // Whether the level being played (without a play, the player's current level) starts with a
    // tutorial.
    bool IsIntroLevel() const;

    // Where the tutorial templates lie among the built-in resources.
    static constexpr std::string_view kTemplateFolder = "Prefabs/Intro/";
    // Places a template by its built-in path under a parent; null when it is missing. The game's
    // is the resource manager's; tests serve their own tutorials. An empty one restores the game's.
    using TemplateSource =
        std::function<engine::GameObject*(const std::string& path, engine::GameObject* parent)>;
    static void SetTemplateSourceForTests(TemplateSource source);

private:
    void Listen();
    void ListenLevel();
    void DebugLog(const std::string& line);
    void ShowStep(QIntroBase& step, bool chained);
    void ReleaseWaiting(const QIntroTrigger& trigger, const std::string& param, bool boosterFilter);
    void StartCurrentLevel();
    void OnLevelSuccess(int levelId);
    void OnLevelFail();
    void DropCurrentAtLevelEnd();
    void SkipCurrent();
    void SkipSteps(bool recordPrepared);
    void ForceStart(IntroName introName, const std::function<void(bool)>& callback);
    void OnOperationEnd();
    void OnWaitForInput();
    void LendIntroBooster(const std::optional<std::string>& booster);
    bool RecordUnstable() const;

    base::OrderedMap<IntroName, std::shared_ptr<IntroGroup>> _introGroups;
    std::vector<engine::Ref<QIntroBase>> _introsWaitingExecute;
    base::OrderedMap<std::string, int> _finishedIntroStepDic;
    engine::Ref<QIntroBase> _tempFinishedIntro;
    engine::Ref<engine::GameObject> introRoot;  // "IntroRoot", under which the tutorials are placed
    base::OrderedMap<std::string, bool> _playingUnlockDic;
    int _startedLevel = 0;  // the level of the board built last, until its play ends
};
