#pragma once

#include "game/ui/dialogs/UiFixture.h"

#include <memory>
#include <string>

class QUserData;

namespace gametoolstest {

// A world with the dialog stack, the runtime holding a new player record, the small tables of
// tests/game/gametools/fixtures (the game's own "item" table), the built bundles of the game with
// a "levels" bundle packed from the fixture level files, and the game rules' services at their
// defaults. The player starts at level 1 in A/B group 3.
class GameToolsFixture : public uitest::UiFixture {
protected:
    GameToolsFixture();
    ~GameToolsFixture() override;

    // Loads a table's rows from a JSON text, replacing those loaded before.
    static void LoadTable(const std::string& key, const std::string& json);
    static void LoadFixtureTable(const std::string& key);
    static std::string ReadFile(const std::string& path);

    // Level files from the game's own bundle "levels" instead of the fixture's.
    static void UseShippedLevels();

    QUserData& Player() { return *player_; }
    void SetGroupAndLevel(int group, int level);

private:
    std::shared_ptr<QUserData> player_;
};

}  // namespace gametoolstest
