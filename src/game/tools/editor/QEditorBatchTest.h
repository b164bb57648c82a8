#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

class QEraseMapData;

// The editor's bot test over a range of level files: every move level of the range is played by
// the bot in success mode with extra moves, and each level it does not win is listed with the
// shuffles it met. A designer reads "all pass" when the whole range is winnable.
class QEditorBatchTest {
public:
    struct LevelRun {
        bool isSuccess = false;
        int shuffCount = 0;
        bool stuck = false;  // the board stopped settling: the run was cut off
    };
    // Plays one level record to its end.
    using PlayLevel = std::function<LevelRun(const QEraseMapData& record)>;
    // The text of the level file of that name (without ".json"), or nothing when there is none.
    using FindLevel = std::function<std::optional<std::string>(const std::string& name)>;

    struct Result {
        std::string report;  // the report text as written: "all pass", or one line per level lost
        int played = 0;
        std::vector<std::string>
            skippedTime;                      // timed levels: the bot thinks for free, so they are not played
        std::vector<std::string> unreadable;  // the level file that could not be read, with the reason
        std::vector<std::string> stuck;       // levels whose run was cut off (also listed as lost)
        bool allPass = false;
    };

    int currentLevel = 1;
    int endLevel = 50;
    int addMoveCount = 100;

    // Plays the range; currentLevel is left on the last level tried. A range in which no level
    // was played does not pass: its "all pass" would cover nothing. A level file that cannot be
    // read stops the test there.
    Result RunLevel(const FindLevel& find, const PlayLevel& play,
                    const std::function<void(const std::string& name)>& onLevel = {});

    // The batch's play of one level: the bot in success mode, as level 1, without extra data
    // (so without easy mode) or boosters, both random streams seeded with seed first.
    static LevelRun PlayWithBot(const QEraseMapData& record, std::uint32_t seed);

    // The level folder a stored path names: a level file stands for the folder holding it.
    static std::filesystem::path LevelFolder(const std::filesystem::path& stored);
    // The folder the editor's batch plays: the level path the editor last stored, else the
    // levels under the data folder.
    static std::filesystem::path StoredLevelFolder();
    // Level files of a folder, by name.
    static FindLevel FolderLevels(const std::filesystem::path& folder);
    // Writes the report as plain lines to "temp.json" in the folder given, which is not the level
    // folder: a ".json" there would be taken for a level.
    static void WriteReport(const std::filesystem::path& folder, const Result& result);
};
