// TODO(feature): the bot's headless runner comes with the bot player; until it is built the
// batch cannot play, and says so rather than report a level as won or lost.

#include <stdexcept>

#include "game/tools/editor/QEditorBatchTest.h"

QEditorBatchTest::LevelRun QEditorBatchTest::PlayWithBot(const QEraseMapData& /*record*/,
                                                         std::uint32_t /*seed*/) {
    throw std::runtime_error("the bot player is not built");
}
