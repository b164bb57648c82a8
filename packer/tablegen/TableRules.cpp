#include "tablegen/TableRules.h"

#include "ColumnList.h"
#include "EnumCatalog.h"
#include "game/config/QGameConfig.h"
#include "game/config/TableCells.h"
#include "game/config/TableScanner.h"

#include <fmt/format.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <sstream>
#include <utility>
#include <vector>

namespace tablegen {
namespace {

namespace fs = std::filesystem;

// Jigsaw sizes the collection's puzzle board can cut a picture into.
constexpr int kJigsawSizes[] = {24, 35, 54};
// A level with at most this win rate, neither bonus nor save-Lily, is a master-mode candidate;
// compared as the game compares it, in float.
constexpr float kMasterWinRate = 0.4f;
constexpr int kMasterCandidatesNeeded = 12;
constexpr int kFreeAvatarsNeeded = 6;
// The avatar id that stands for the social-network picture; the game never reads it from a row.
constexpr int kSocialAvatarId = 9999;
constexpr int kCaveRunLength = 5;
constexpr int kFirstChestDrop = 1000, kLastChestDrop = 1999;
// The dialog each pop-up kind's owner may show (bundle "otherui"); a kind without one shows none.
const std::map<std::string, std::string> kPopDialogs = {
    {"daily_bonus", "Main_Daily_Bonus"},
    {"daily_task", "Main_Daily_Task_Dialog"},
    {"davi_shop_start", "Main_Davi_Shop_Open_Dialog"},
    {"mini_garden_start", "Main_Mini_Garden_Open_Dialog"},
    {"tournament_start", "Main_Tournament_Open_Dialog"},
    {"rate", "Main_Rate_A_Dialog"},
    {"remove_ad", "Main_Remove_Ad_Dialog"},
    {"returnReward", "Main_Return_Reward_Dialog"},
    {"greedy_cave", "Main_Greedy_Cave_Open_Dialog"},
    {"m3_clear", "Common_Message_Dialog"},
};
constexpr int kEatRow = 1;
// The column by which a reader picks among the rows of one A/B group, in tables that have groups.
const std::map<std::string, std::string> kGroupLookups = {{"daily_bonus", "day"}, {"mini_garden", "reward_id"}};

std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

bool EndsWith(const std::string& text, const std::string& suffix) {
    return text.size() >= suffix.size() && text.compare(text.size() - suffix.size(), suffix.size(), suffix) == 0;
}

std::string Trim(const std::string& text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

// One row file as the rules read it. The scanned values point into `text`, so a loaded file stays
// where it was loaded.
struct RowFile {
    struct Row {
        int number = 0;  // 1-based over the non-null elements, as the cell checks count
        const config::JsonValue* cells = nullptr;
    };
    std::string file;  // as problems name it
    std::string text;
    config::JsonValue document;
    std::vector<Row> rows;
    bool present = false;
};

int Int(const RowFile::Row& row, const char* key) { return config::ReadInt(row.cells->Find(key)); }
std::string Text(const RowFile::Row& row, const char* key) { return config::ColumnText(row.cells->Find(key)); }
int LineOf(const RowFile::Row& row, const char* key) {
    const config::JsonValue* cell = row.cells->Find(key);
    return cell ? cell->line : row.cells->line;
}

class Rules {
public:
    Rules(const fs::path& assets, const TableRuleSettings& settings, TableCheckReport& report)
        : assets_(assets), settings_(settings), report_(report) {}

    void Run() {
        LevelRows();
        GreedyCaveRows();
        SaveLilyRows();
        BoosterUnlocks();
        CandyGiftRewards();
        StoryTriggers();
        Avatars();
        Backgrounds();
        DefaultGroupRows();
        PopDialogRows();
    }

private:
    // Row files that do not scan are reported by the cell checks; here they are simply absent.
    const RowFile& Load(const std::string& key) {
        auto [at, fresh] = files_.try_emplace(key);
        RowFile& rows = at->second;
        if (!fresh) return rows;
        const fs::path path = assets_ / "tables" / (key + ".json");
        rows.file = (assets_.filename() / "tables" / (key + ".json")).generic_string();
        if (!fs::exists(path)) return rows;
        rows.text = ReadFile(path);
        try {
            rows.document = config::ScanJson(rows.text);
        } catch (const config::JsonScanError&) {
            return rows;
        }
        if (rows.document.kind != config::JsonKind::Array) return rows;
        rows.present = true;
        int number = 0;
        for (const auto& element : rows.document.items) {
            if (element.IsNull()) continue;
            ++number;
            if (element.kind == config::JsonKind::Object) rows.rows.push_back({number, &element});
        }
        return rows;
    }

    void Problem(const RowFile& rows, int row, const std::string& column, int line, std::string message) {
        report_.problems.push_back({rows.file, row, column, line, std::move(message)});
    }
    void Problem(const RowFile& rows, const RowFile::Row& row, const char* column, std::string message) {
        Problem(rows, row.number, column, LineOf(row, column), std::move(message));
    }

    // --- what the level table says of a level number ---

    const RowFile::Row* LevelRow(int id) {
        for (const auto& row : Load("level").rows)
            if (Int(row, "id") == id) return &row;
        return nullptr;
    }
    int LastLevel() {
        const RowFile& levels = Load("level");
        return levels.rows.empty() ? 0 : Int(levels.rows.back(), "id");
    }
    bool IsBonus(const RowFile::Row& level) { return EndsWith(Text(level, "level_file"), "bonus"); }
    bool IsSaveLily(int id) {
        for (const auto& row : Load("save_lily").rows)
            if (Int(row, "level") == id) return true;
        return false;
    }

    // Levels run 1, 2, 3 ... because the player's level only ever steps by one and the last row is
    // the last level; every tenth carries a chest; the rates are fractions.
    void LevelRows() {
        const RowFile& levels = Load("level");
        if (!levels.present) return;
        int highest = 0;
        int candidates = 0;
        for (const auto& row : levels.rows) {
            const int id = Int(row, "id");
            if (id <= highest)
                Problem(levels, row, "id", fmt::format("level ids ascend in file order; {} comes after {}", id, highest));
            else if (id > highest + 1)
                Problem(levels, row, "id", fmt::format("level {} has no row: level ids run 1, 2, 3 ... without gaps", highest + 1));
            highest = std::max(highest, id);
            if (id > 0 && id % 10 == 0 && Int(row, "box_reward") <= 0)
                Problem(levels, row, "box_reward", fmt::format("every tenth level carries a chest; level {} has none", id));
            float rate = 0;
            try {
                rate = config::ReadFloat(row.cells->Find("win_rate"), "win_rate");
            } catch (const config::CellError&) {
                continue;  // the cell check reports it
            }
            if (rate < 0.0f || rate > 1.0f) Problem(levels, row, "win_rate", "a win rate is a fraction from 0 to 1");
            if (rate <= kMasterWinRate && !IsBonus(row) && !IsSaveLily(id)) ++candidates;
        }
        if (static_cast<int>(levels.rows.size()) < settings_.finalLevelCount) {
            report_.notes.push_back(fmt::format(
                "level: {} of {} levels; the whole-game rules ({} master-mode levels, chests in {}-{}) wait for the rest",
                levels.rows.size(), settings_.finalLevelCount, kMasterCandidatesNeeded, kFirstChestDrop, kLastChestDrop));
            return;
        }
        if (candidates < kMasterCandidatesNeeded)
            Problem(levels, 0, "win_rate", 0,
                    fmt::format("{} master-mode levels (win rate at most 0.4, neither bonus nor save-Lily); master mode needs {} or more",
                                candidates, kMasterCandidatesNeeded));
        for (const auto& row : levels.rows) {
            const int chest = Int(row, "box_reward");
            if (chest > 0 && (chest < kFirstChestDrop || chest > kLastChestDrop))
                Problem(levels, row, "box_reward",
                        fmt::format("a level chest names a chest drop, {} to {}", kFirstChestDrop, kLastChestDrop));
        }
    }

    // A side-mode row may name levels that the level table does not reach yet; those are noted and
    // checked once the table reaches them. Returns the level's row, or null (reported) when it has none.
    const RowFile::Row* SideModeLevel(const RowFile& rows, const RowFile::Row& row, int level, bool& pastEnd) {
        pastEnd = false;
        if (!Load("level").present) return nullptr;
        if (level > LastLevel()) {
            pastEnd = true;
            report_.notes.push_back(fmt::format("{} row {}: level {} lies past the last level ({}); checked once the level table reaches it",
                                                fs::path(rows.file).stem().string(), row.number, level, LastLevel()));
            return nullptr;
        }
        const RowFile::Row* levelRow = LevelRow(level);
        if (!levelRow) Problem(rows, row, "level", fmt::format("level {} has no row in the level table", level));
        return levelRow;
    }

    // A cave run is five playable levels in a row, the reward one drop group per cave level.
    void GreedyCaveRows() {
        const RowFile& caves = Load("greedy_cave");
        int runEnd = 0, runRow = 0;
        for (const auto& row : caves.rows) {
            const int first = Int(row, "level");
            if (first < runEnd)
                Problem(caves, row, "level",
                        fmt::format("the run overlaps the run of row {}, which wins on the levels they share", runRow));
            runEnd = first + kCaveRunLength;
            runRow = row.number;
            for (int level = first; level < first + kCaveRunLength; ++level) {
                bool pastEnd = false;
                const RowFile::Row* levelRow = SideModeLevel(caves, row, level, pastEnd);
                if (pastEnd) break;
                if (!levelRow) continue;
                if (IsBonus(*levelRow))
                    Problem(caves, row, "level", fmt::format("level {} of the run is a bonus level", level));
                if (IsSaveLily(level))
                    Problem(caves, row, "level", fmt::format("level {} of the run is a save-Lily level", level));
            }
            const int reward = Int(row, "reward");
            for (const auto& drop : Load("drop").rows) {
                if (Int(drop, "id") != reward) continue;
                int groups = 0;
                for (const char* key : {"drop_1", "drop_2", "drop_3", "drop_4", "drop_5"}) groups += Int(drop, key) > 0;
                if (groups != kCaveRunLength)
                    Problem(caves, row, "reward",
                            fmt::format("the cave shows one prize per level of its run: drop {} has {} groups, not {}",
                                        reward, groups, kCaveRunLength));
                break;
            }
        }
    }

    // The map type of a level file, or nothing when the file cannot be read (the level check says why).
    std::optional<int> MapType(const std::string& levelFile) {
        const fs::path path = assets_ / "levels" / (levelFile + ".json");
        if (!fs::exists(path)) return std::nullopt;
        const std::string text = ReadFile(path);
        try {
            const config::JsonValue level = config::ScanJson(text);
            if (level.kind != config::JsonKind::Object) return std::nullopt;
            return config::ReadInt(level.Find("mapType"));
        } catch (const config::JsonScanError&) {
            return std::nullopt;
        }
    }

    void SaveLilyRows() {
        const RowFile& lilies = Load("save_lily");
        for (const auto& row : lilies.rows) {
            const int level = Int(row, "level");
            if (level == 1) {
                Problem(lilies, row, "level", "level 1 is never a save-Lily level: winning it opens no reward and grants nothing");
                continue;
            }
            bool pastEnd = false;
            const RowFile::Row* levelRow = SideModeLevel(lilies, row, level, pastEnd);
            if (!levelRow) continue;
            const std::string file = Text(*levelRow, "level_file");
            auto mapType = MapType(file);
            if (mapType && *mapType != 1)
                Problem(lilies, row, "level",
                        fmt::format("level file {}.json has map type {}; a save-Lily level has map type SaveLily (1)", file, *mapType));
        }
    }

    // A booster unlocks on the level whose tutorial shows it, so that the player meets it there.
    void BoosterUnlocks() {
        if (!settings_.boosterTutorials) return;
        const RowFile& boosters = Load("m3_booster");
        for (const auto& row : boosters.rows) {
            const std::string key = Text(row, "id");
            const int unlock = Int(row, "unlock_level");
            auto tutorial = settings_.boosterTutorials->find(key);
            if (tutorial == settings_.boosterTutorials->end())
                Problem(boosters, row, "unlock_level", "no tutorial introduces booster " + key);
            else if (tutorial->second != unlock)
                Problem(boosters, row, "unlock_level",
                        fmt::format("booster {} unlocks at level {}, but its tutorial is on level {}", key, unlock, tutorial->second));
        }
    }

    // The candy gift parses each non-empty cell as an element name; anything else makes it fail.
    void CandyGiftRewards() {
        const RowFile& gifts = Load("candy_gift");
        const EnumInfo* elements = FindEnum("QElementName");
        for (const auto& row : gifts.rows) {
            for (const char* key : {"reward_1", "reward_2", "reward_3", "reward_4"}) {
                const std::string cell = Trim(Text(row, key));
                if (cell.empty() || cell == "_null") continue;
                if (!enum_names::Parse(elements->names, cell))
                    Problem(gifts, row, key, "\"" + cell + "\" is no element name; write an element name or _null");
            }
        }
    }

    // Story triggers are compared with case.
    void StoryTriggers() {
        static const char* const kTriggers[] = {"beginning", "level", "home", "story", "debug"};
        const RowFile& story = Load("story");
        for (const auto& row : story.rows) {
            const std::string type = Text(row, "type");
            bool exact = false;
            const char* folded = nullptr;
            for (const char* trigger : kTriggers) {
                exact = exact || type == trigger;
                if (enum_names::EqualsIgnoreCase(type, trigger)) folded = trigger;
            }
            if (exact) continue;
            if (folded)
                Problem(story, row, "type", fmt::format("the trigger is compared with case: write \"{}\"", folded));
            else
                Problem(story, row, "type", "\"" + type + "\" is no story trigger (beginning, level, home, story or debug)");
        }
    }

    void JigsawSize(const RowFile& rows, const RowFile::Row& row) {
        const int pieces = Int(row, "fragment");
        if (pieces <= 0) return;
        for (int size : kJigsawSizes)
            if (pieces == size) return;
        Problem(rows, row, "fragment", fmt::format("{} pieces make no jigsaw; the puzzle board cuts 24, 35 or 54", pieces));
    }

    void Avatars() {
        const RowFile& avatars = Load("player_avatar");
        if (!avatars.present) return;
        int free = 0;
        for (const auto& row : avatars.rows) {
            if (Int(row, "id") == kSocialAvatarId)
                Problem(avatars, row, "id", "avatar 9999 stands for the social-network picture and is never a row");
            free += Int(row, "price") <= 0;
            JigsawSize(avatars, row);
        }
        if (free < kFreeAvatarsNeeded)
            Problem(avatars, 0, "price", 0,
                    fmt::format("{} free avatars (price 0); a new player draws from {} or more", free, kFreeAvatarsNeeded));
    }

    void Backgrounds() {
        const RowFile& backgrounds = Load("backgrounds");
        for (const auto& row : backgrounds.rows) JigsawSize(backgrounds, row);
    }

    // Readers that choose rows by A/B group fall back to the default group, so each choice needs a
    // row of that group or players of any other group get nothing.
    void DefaultGroupRows() {
        std::vector<ColumnList> lists;
        try {
            lists = LoadColumnLists(assets_ / "tables" / "columns");
        } catch (const std::exception&) {
            return;  // the cell checks report the column lists
        }
        for (const auto& list : lists) {
            bool grouped = false;
            for (const auto& column : list.columns) grouped = grouped || column.key == "ab_group";
            if (!grouped) continue;
            const RowFile& rows = Load(list.key);
            if (rows.rows.empty()) continue;
            auto lookup = kGroupLookups.find(list.key);
            // Per choice: the first row that offers it, and whether some row offers it to the default group.
            std::map<int, std::pair<const RowFile::Row*, bool>> choices;
            for (const auto& row : rows.rows) {
                const int choice = lookup == kGroupLookups.end() ? 0 : Int(row, lookup->second.c_str());
                auto& [first, hasDefault] = choices.try_emplace(choice, &row, false).first->second;
                hasDefault = hasDefault || Int(row, "ab_group") == QGameConfig::DefaultABGroup;
            }
            for (const auto& [choice, found] : choices) {
                if (found.second) continue;
                const std::string what = lookup == kGroupLookups.end() ? std::string("the table")
                                                                       : fmt::format("{} {}", lookup->second, choice);
                Problem(rows, *found.first, "ab_group",
                        fmt::format("{} has no row for the default A/B group {}, which players of other groups fall back to",
                                    what, QGameConfig::DefaultABGroup));
            }
        }
    }

    // The text of a dialog template of bundle "otherui", empty when there is none.
    std::string OtherUiTemplate(const std::string& name) {
        std::error_code error;
        for (fs::recursive_directory_iterator it(assets_ / "otherui", error), end; !error && it != end;
             it.increment(error)) {
            if (it->path().filename() == name + ".prefab.yaml") return ReadFile(it->path());
        }
        return {};
    }

    // A row that ends its queue waits for its dialog's closing clip, so that dialog needs one, and
    // a queue ends once: one such row per queue.
    void PopDialogRows() {
        const RowFile& rows = Load("pop_dialog");
        std::map<std::string, int> eatRows;
        for (const auto& row : rows.rows) {
            const std::string condition = Text(row, "condition");
            if (Int(row, "eat") != kEatRow) continue;
            if (++eatRows[condition] == 2)
                Problem(
                    rows, row, "eat",
                    fmt::format("a second row that ends the {} queue; one is reached at most", condition));
            const std::string kind = Text(row, "event");
            const auto dialog = kPopDialogs.find(kind);
            if (dialog == kPopDialogs.end()) {
                Problem(rows, row, "eat",
                        fmt::format("{} shows no dialog, so it cannot end its queue", kind));
                continue;
            }
            const std::string text = OtherUiTemplate(dialog->second);
            if (text.find("closeAnim:") == std::string::npos)
                Problem(rows, row, "eat",
                        fmt::format("{} ends its queue when its closing clip ends, and {} has no closeAnim",
                                    kind, dialog->second));
        }
    }

    fs::path assets_;
    const TableRuleSettings& settings_;
    TableCheckReport& report_;
    std::map<std::string, RowFile> files_;
};

}  // namespace

void CheckTableRules(const fs::path& assetsDir, const TableRuleSettings& settings, TableCheckReport& report) {
    Rules(assetsDir, settings, report).Run();
}

}  // namespace tablegen
