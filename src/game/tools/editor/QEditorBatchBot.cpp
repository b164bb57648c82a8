/*
 * Runs one bot task on its own copy of the level record and returns the outcome, shuffle count and
 * stuck flag.
 */
#include <memory>

#include "base/Random.h"
#include "game/match3/model/QEraseMapData.h"
#include "game/match3/model/QEraseRandom.h"
#include "game/tools/bot/QBotTask.h"
#include "game/tools/editor/QEditorBatchTest.h"

QEditorBatchTest::LevelRun QEditorBatchTest::PlayWithBot(const QEraseMapData& record, std::uint32_t seed) {
    // Both seeds are set before the task is built, so its constructor draws from them too.
    QEraseRandom::SetSeed(static_cast<int>(seed));
    base::Random::Shared().Seed(seed);
    QBotTask task(1, std::make_shared<const QEraseMapData>(record), nullptr, std::nullopt, true);
    task.Run();
    return {task.isSuccess(), task.shuffCount(), task.isStuck()};
}
