#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Template;
}

// The designers' check of the shipped tutorials: every template loads and has steps, step names
// are unique across all of them (bindings and chains use the name alone), every message key has
// an English text, a booster tutorial sits on the level where its booster unlocks (a start-dialog
// level for a "pre" booster), a board tutorial is repeated when its level is lost,
// no step that starts a level can be skipped, a home step waits for the empty parameter, and the
// move a level's first board step shows is a valid swap on that level's start board for every
// seed. Tables and texts must be loaded.
class IntroChecker {
public:
    struct Sources {
        // The template of a built-in path, or null.
        std::function<std::shared_ptr<const engine::Template>(const std::string& path)> loadTemplate;
        // The text of a level file by its name in the level table, or none.
        std::function<std::optional<std::string>(const std::string& levelFile)> loadLevel;
        // Whether a text key has its own English text.
        std::function<bool(const std::string& key)> hasEnglish;
        int seeds = 20;
    };

    struct Report {
        int tutorials = 0;
        int steps = 0;
        std::vector<std::string> faults;  // each "<template>: <what>"
    };

    static Report Check(const Sources& sources);
};
