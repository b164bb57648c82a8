/*
 * Turns loading, story, intro and level events into named funnel steps and sends them through
 * Step, which drops a step when there is no tracking manager. Level steps pass a filter first:
 * only normal mode counts, an end also needs a win, and LevelStartStep and LevelEndStep thin out
 * the higher levels.
 */
#include "game/platform/QNewUserFunnelLogic.h"

#include "base/EnumNames.h"
#include "engine/scene/ComponentClass.h"
#include "game/core/events/QGameEventComponent.h"
#include "game/core/events/catalogue/AppFlowEvents.h"
#include "game/core/events/catalogue/LevelEndEvents.h"
#include "game/core/events/catalogue/LevelStartEvents.h"
#include "game/core/events/catalogue/StoryEvents.h"
#include "game/core/events/catalogue/TutorialEvents.h"
#include "game/match3/model/QEraseRuntimeData.h"
#include "game/platform/QTrackingManager.h"

POMVALE_COMPONENT(QNewUserFunnelLogic, "QNewUserFunnelLogic", QLogicBase)

namespace {

void Step(const std::string& step) {
    if (QTrackingManager* tracking = QTrackingManager::Instance()) tracking->LogFunnelEvent(step);
}

}  // namespace

std::optional<std::string> QNewUserFunnelLogic::LevelStartStep(int levelId) {
    if (levelId < 1 || levelId > 100) return std::nullopt;
    // From 50 on only multiples of five count: 49 gives start_49, 50 gives start_50, 51 gives
    // nothing and 55 gives start_55.
    if (levelId >= 50 && levelId % 5 != 0) return std::nullopt;
    return "start_" + std::to_string(levelId);
}

std::optional<std::string> QNewUserFunnelLogic::LevelEndStep(int levelId) {
    if (levelId < 1 || levelId > 200) return std::nullopt;
    // The same thinning as for starts, but up to 200: level 105 has an end step and no start step.
    if (levelId >= 50 && levelId % 5 != 0) return std::nullopt;
    return "end_" + std::to_string(levelId);
}

void QNewUserFunnelLogic::registerEvents() {
    using namespace GameEvents;
    QGameEventComponent& events = GetEventComp();
    events.Listen<StartLoading>([](StartLoading*) { Step("start_loading"); });
    events.Listen<LoadingFinish>([](LoadingFinish*) { Step("complete_loading"); });
    events.Listen<StartStory>([](StartStory* e) {
        if (e) Step("start_story_" + std::to_string(e->storyId));
    });
    events.Listen<EndStory>([](EndStory* e) {
        if (e) Step("end_story_" + std::to_string(e->storyId));
    });
    events.Listen<StartIntro>([](StartIntro* e) {
        if (e) Step("start_" + std::string(base::EnumName(e->introName)));
    });
    events.Listen<EndIntro>([](EndIntro* e) {
        if (e) Step("end_" + std::string(base::EnumName(e->introName)));
    });
    events.Listen<FinishOneStepIntro>([](FinishOneStepIntro* e) {
        if (e) Step("step_" + e->step);
    });
    events.Listen<EraseStartGame>([](EraseStartGame* e) {
        if (!e || e->gameMode != QGameMode::NORMAL) return;
        if (auto step = LevelStartStep(e->levelId)) Step(*step);
    });
    events.Listen<EraseGameFinish>([](EraseGameFinish* e) {
        // The level and mode come from the runtime data, so a finish without it is skipped, as is
        // a lost game.
        if (!e || !e->success || !e->runtime || e->runtime->gameMode != QGameMode::NORMAL) return;
        if (auto step = LevelEndStep(e->runtime->levelId)) Step(*step);
    });
}
