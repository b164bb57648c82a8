#pragma once

#include <functional>
#include <string>

class QEraseMapBase;
class QEraseMapData;

// The checks a level must pass before the editor saves it or test-plays it, and before a shipped
// level counts as sound. They read the record the editor has just filled and the board built
// from it; the first check that fails hands its message to the caller and stops the rest. The
// messages are shown to the designer as they stand.
class QEditorCheckUtils {
public:
    using ErrorAction = std::function<void(const std::string&)>;

    // True when every check passes; otherwise doError hears the first failure once.
    static bool SaveCheck(const QEraseMapData& mapData, const QEraseMapBase& eraseMap,
                          const ErrorAction& doError);

    // A creator that drops specials must drop one to three kinds of them.
    static bool CheckSpecialCreator(const QEraseMapData& mapData);
    // An ice machine may not stand on sand or jam.
    static bool CheckIceberg(const QEraseMapBase& eraseMap);
    // A jam target needs a jam cell to spread from.
    static bool CheckJam(const QEraseMapData& mapData, const QEraseMapBase& eraseMap);
    // One to three targets, none of them empty, none asking for less than the board holds.
    static bool CheckTarget(const QEraseMapData& mapData, const QEraseMapBase& eraseMap, std::string& error);
    // Pre-placed drops must be known elements that can fall.
    static bool CheckPrePlace(const QEraseMapData& mapData, std::string& error);
    // Each button chain must run from neighbour to neighbour.
    static bool CheckButton(const QEraseMapData& mapData, std::string& error);
    // A level with gift boxes must give them some weight to drop with.
    static bool CheckGiftBoxWeight(const QEraseMapData& mapData, std::string& error);

    static constexpr int SpecialCreatorMax = 3;
};
