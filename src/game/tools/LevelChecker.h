#pragma once

#include <string>
#include <string_view>
#include <vector>

class QEraseMapData;

// The designers' check of one level file: everything the board build and the first moves of a
// play take for granted, tried before a player meets it. Names must be exact and have element
// rows on the layer the file puts them; arrays must cover the board; generators, creators, gift
// boxes and the collection target must fit together; and for each seed the built board has no
// ready match, has a move, refills to full and holds enough of every target the board counts.
// Element tables must be loaded; the current play is cleared while it runs.
class LevelChecker {
public:
    struct Options {
        int seeds = 20;      // boards built per level, with the board seeds 1 to seeds
        bool bonus = false;  // the level table calls the file a bonus level: it needs a COIN target
    };

    // The faults of one level text, each a sentence naming the key or cell; empty when it passes.
    static std::vector<std::string> CheckText(std::string_view text, std::string_view fileName, const Options& options);
    static std::vector<std::string> CheckRecord(const QEraseMapData& record, const Options& options);
};
