// `story check`: the shipped story rows against the rules the story controller relies on.

#include <fmt/format.h>

#include <iostream>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "base/EnumNames.h"
#include "base/Log.h"
#include "engine/assets/AssetBundle.h"
#include "engine/assets/AssetLibrary.h"
#include "engine/scene/Template.h"
#include "game/config/QTableManager.h"
#include "game/config/TableBundle.h"
#include "game/core/types/IntroName.h"
#include "game/home/story/QStoryRole.h"

namespace app {
namespace {

// Used only to label messages; the rows themselves are read from the tables bundle.
constexpr const char* kFile = "tables/story.json";

// Levels whose start a tutorial may take: a story there would start at the same moment.
std::set<int> TutorialLevels() {
    std::set<int> levels;
    constexpr std::string_view kPrefix = "Intro_Level_";
    for (const auto& entry : PomvaleEnumTable(IntroName{}).Entries()) {
        std::string_view name = entry.name;
        if (!name.starts_with(kPrefix)) continue;
        std::string_view rest = name.substr(kPrefix.size());
        // Only a purely numeric ending counts: "Intro_Level_12" gives 12, while "Intro_Level_12_b"
        // is skipped. Without this test std::stoi would read the latter as 12 too, and would throw
        // on an empty ending.
        if (rest.empty() || rest.find_first_not_of("0123456789") != std::string_view::npos) continue;
        levels.insert(std::stoi(std::string(rest)));
    }
    return levels;
}

// At most nine digits, so the largest value, 999999999, fits a 32-bit int and std::stoi cannot
// throw. Signs and spaces are refused; leading zeros pass.
bool IsDecimal(const std::string& text) {
    return !text.empty() && text.size() < 10 && text.find_first_not_of("0123456789") == std::string::npos;
}

// Goes through all rows and gathers faults instead of stopping at the first. The fault count and
// the role results build up in the object and are not reset, so one checker serves one run.
class StoryChecker {
public:
    explicit StoryChecker(std::shared_ptr<engine::AssetBundle> builtin) : builtin_(std::move(builtin)) {}

    int Check() {
        const QTableManager& tables = QTableManager::Instance();
        const auto& rows = tables.GetStory().entries();
        std::map<int, std::shared_ptr<const QTableStory::Entry>> byId;
        // Rows that share an id overwrite each other here, so a chain that refers to that id
        // reaches the last of them.
        for (const auto& row : rows) byId[row->Id()] = row;
        const std::set<int> tutorials = TutorialLevels();
        std::set<std::string> predecessors;  // "story" parameters already taken by an earlier row
        int scenes = 0;
        for (const auto& row : rows) {
            if (row->Id() < 1) Fault(*row, "ids start at 1");
            if (row->Type() == "level") {
                // Counts each level row as a scene, even one that CheckLevel then faults.
                ++scenes;
                CheckLevel(*row, tutorials);
            } else if (row->Type() == "story") {
                // A row can have one successor. If rows 5 and 6 both name row 3, row 5 takes it
                // and row 6 is faulted. The parameters are compared as text, so "3" and "03" count
                // as different.
                if (!predecessors.insert(row->TypeParam()).second)
                    Fault(*row, fmt::format("row {} already has a next row; this one is never shown",
                                            row->TypeParam()));
                CheckChain(*row, byId);
            } else {
                Fault(*row,
                      fmt::format("type \"{}\" is never raised in the game (level or story)", row->Type()));
            }
            CheckTexts(*row);
            CheckRole(*row, row->SpeakerLeft());
            CheckRole(*row, row->SpeakerRight());
        }
        std::cout << fmt::format("checked {} rows in {} scenes, {} faults\n", rows.size(), scenes, faults_);
        return faults_ ? 1 : 0;
    }

private:
    void Fault(const QTableStory::Entry& row, const std::string& message) {
        std::cout << fmt::format("{}: row {}: {}\n", kFile, row.Id(), message);
        ++faults_;
    }

    void CheckLevel(const QTableStory::Entry& row, const std::set<int>& tutorials) {
        // Without a number the other two tests have nothing to look up, so this one returns. Those
        // two are independent, and one row can fail both.
        if (!IsDecimal(row.TypeParam())) {
            Fault(row, fmt::format("level \"{}\" is no level id", row.TypeParam()));
            return;
        }
        const int level = std::stoi(row.TypeParam());
        if (!QTableManager::Instance().GetLevelByID(level))
            Fault(row, fmt::format("level {} is not in the level table", level));
        if (tutorials.count(level))
            Fault(row, fmt::format("level {} has a tutorial, which starts at the same moment", level));
    }

    // A chained row follows its predecessors back to a level row, never meeting itself.
    void CheckChain(const QTableStory::Entry& row,
                    const std::map<int, std::shared_ptr<const QTableStory::Entry>>& byId) {
        // Starts with the row's own id, so a row that names itself is caught at the first step.
        // Each pass either adds a new id or returns, so the walk ends even on a loop. For 12 after
        // 11 after level row 10, it visits 11 and 10 and stops. Faults are put on the starting
        // row, so one broken link is reported again for each row behind it.
        std::set<int> seen{row.Id()};
        const QTableStory::Entry* at = &row;
        while (at->Type() == "story") {
            if (!IsDecimal(at->TypeParam())) {
                Fault(row, fmt::format("the row before, \"{}\", is no row id", at->TypeParam()));
                return;
            }
            auto found = byId.find(std::stoi(at->TypeParam()));
            if (found == byId.end()) {
                Fault(row, fmt::format("follows row {}, which does not exist: it is never shown",
                                       at->TypeParam()));
                return;
            }
            if (!seen.insert(found->first).second) {
                Fault(row, fmt::format("its chain comes back to row {}: no level starts it", found->first));
                return;
            }
            at = found->second.get();
        }
        // The walk also stops at a row of some other type, and nothing starts a chain that begins
        // there.
        if (at->Type() != "level")
            Fault(row, fmt::format("its scene begins at row {}, which no level starts", at->Id()));
    }

    void CheckTexts(const QTableStory::Entry& row) {
        if (row.Content().empty()) Fault(row, "the row has no line");
        // Empty keys are skipped: a row may lack either name, and an empty line has already been
        // faulted above.
        for (const std::string& key : {row.Content(), row.NameLeft(), row.NameRight()})
            if (!key.empty() && !QTableManager::Instance().GetStringByID(key))
                Fault(row, fmt::format("text \"{}\" has no English", key));
    }

    void CheckRole(const QTableStory::Entry& row, const std::string& role) {
        if (role.empty()) return;
        // An existing entry is left as it is and added is false, so each role is looked up once,
        // while the fault is still raised for each row that uses a missing one.
        auto [known, added] = roles_.emplace(role, false);
        if (added) {
            const std::string path = std::string(QStoryRole::ROLE_PATH) + role;
            // The template must be both listed in the bundle and loadable. If the bundle did not
            // open, this is false and every role named by a row is faulted.
            known->second = builtin_ && builtin_->Find(path + ".prefab", engine::AssetKind::Template) &&
                            builtin_->Load<engine::Template>(path);
        }
        if (!known->second)
            Fault(row, fmt::format("role {} has no template {}{}", role, QStoryRole::ROLE_PATH, role));
    }

    std::shared_ptr<engine::AssetBundle> builtin_;
    std::map<std::string, bool> roles_;
    int faults_ = 0;
};

// Returns 2 when the tables bundle cannot be opened, 1 when a table fails to load or a row has a
// fault, and 0 otherwise. The data folder has to be set before the first bundle is opened.
int CheckStory(const std::string& dataDir) {
    if (!dataDir.empty()) engine::AssetLibrary::SetDataFolder(dataDir);
    std::shared_ptr<engine::AssetBundle> tablesBundle =
        engine::AssetLibrary::OpenBundle(TableBundle::bundleName);
    if (!tablesBundle) {
        std::cerr << "story check: no tables bundle at "
                  << engine::AssetLibrary::BundleFile(TableBundle::bundleName).string() << "\n";
        return 2;
    }
    QTableManager& manager = QTableManager::Instance();
    // The language is fixed to English, which is what CheckTexts reports on. The sources must be
    // in place before LoadOneTable runs.
    manager.SetSources({TableBundle::FromBundle(tablesBundle), [] { return std::string("EN"); }});
    try {
        // Loads just what the checker reads: the rows, the level ids and the texts.
        for (const std::string key :
             {std::string("story"), std::string("level"), std::string(QTableManager::stringTableKey)})
            manager.LoadOneTable(key);
    } catch (const std::exception& error) {
        std::cout << kFile << ": " << error.what() << "\n";
        return 1;
    }
    return StoryChecker(engine::AssetLibrary::OpenBundle(engine::AssetLibrary::kBuiltinBundle)).Check();
}

}  // namespace

void AddStoryCommand(CLI::App& root) {
    auto* story = root.add_subcommand("story", "the story's rows");
    // Makes `story` without a subcommand a parse error.
    story->require_subcommand(1);
    auto* check = story->add_subcommand(
        "check", "check every story row: ids, triggers, chains, roles and texts; exit 1 on a fault");
    // Parsing fills the string after this function has returned, so it lives on the heap, and the
    // callback's copy of the pointer keeps it alive.
    auto dir = std::make_shared<std::string>();
    AddAssetsDirOption(*check, *dir);
    check->callback([dir] { CommandLine::SetExitCode(CheckStory(*dir)); });
}

POMVALE_COMMAND("story", AddStoryCommand)

}  // namespace app
