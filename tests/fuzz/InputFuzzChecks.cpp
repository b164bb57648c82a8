/*
 * Runs outside text through the level, table, preferences and template readers and reports the
 * first broken rule as a text, or an empty text when all hold. PrepareFuzzProcess must run first,
 * since CheckTemplate builds its objects in the current world. Expected refusals are caught inside
 * the checks, so an exception that does leave one is a finding. The world, the tables and the
 * preferences folder outlive a single input, which is why CheckTemplate and CheckPreferences clear
 * up around their work.
 */
#include "InputFuzzChecks.h"

#include "base/Files.h"
#include "base/Log.h"
#include "base/Preferences.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Template.h"
#include "engine/scene/World.h"
#include "game/config/QTableManager.h"
#include "game/match3/model/QEraseMapData.h"

#include <filesystem>
#include <memory>
#include <unistd.h>

namespace inputfuzz {

namespace {

namespace fs = std::filesystem;

// One world for the whole process, kept until it ends (see PrepareFuzzProcess).
engine::World& MakeWorld() {
    // Refused inputs are the normal case here, and logging each one would slow the run and flood
    // its output.
    base::Log::SetEnabled(false);
    // Held by no owner and not deleted, so no destructor runs at exit while other statics are
    // being torn down.
    auto* world = new engine::World();
    world->MakeCurrent();
    return *world;
}

fs::path PreferencesFolder() {
    // The process id keeps parallel fuzz processes from overwriting each other's files. The path
    // is worked out once and stays the same for the whole run.
    static const fs::path folder = fs::temp_directory_path() / ("pomvale-input-fuzz-prefs-" + std::to_string(::getpid()));
    return folder;
}

}  // namespace

// The static makes repeated calls harmless: the world is made on the first call only, though each
// corpus replay calls this again.
void PrepareFuzzProcess() { static engine::World& world = MakeWorld(); (void)world; }

std::string CheckLevelFile(std::string_view text) {
    QEraseMapData record;
    try {
        record = QEraseMapData::FromJsonText(text, "fuzz.json");
    } catch (const QEraseMapDataError&) {
        // A level error is a proper refusal and keeps the rule; any other standard exception from
        // the reader breaks it.
        return {};
    } catch (const std::exception& error) {
        return std::string("the read threw another kind of error: ") + error.what();
    }
    try {
        // The writer's text is read in the AsSaved mode, not the default one used for the input. A
        // failure here blames the writer or this mode, since the record itself was already
        // accepted.
        QEraseMapData again = QEraseMapData::FromJsonText(record.ToJsonText(), "again.json", QEraseMapData::Reading::AsSaved);
        if (!(again == record)) return "write and read is not the same record";
    } catch (const std::exception& error) {
        return std::string("the written record does not read back: ") + error.what();
    }
    return {};
}

std::string CheckTable(std::string_view bytes) {
    // Must come before bytes[0] is read.
    if (bytes.empty()) return {};
    const auto& tables = QTableManager::Instance().Tables();
    // The cast keeps the index from going negative for bytes above 127. With 30 tables, for
    // example, byte 0xC8 is 200 and picks table 200 % 30 = 20.
    const auto& chosen = tables[static_cast<unsigned char>(bytes[0]) % tables.size()];
    try {
        chosen.table->LoadTable(std::string(bytes.substr(1)));
    } catch (const std::exception&) {
        // A refused file is a table error of one kind or another; the registry logs it.
    }
    if (chosen.table->RowCount() < 0) return "a negative row count";
    return {};
}

std::string CheckPreferences(std::string_view bytes) {
    const fs::path folder = PreferencesFolder();
    std::error_code ignored;
    // A damaged file left by the previous input would otherwise be taken for this one's.
    fs::remove_all(folder, ignored);
    fs::create_directories(folder);
    base::WriteAtomically(folder / "preferences.json", bytes);
    const fs::path damaged = folder / "preferences.json.damaged";
    {
        // The store lives in its own block, so it is gone before the folder is opened again below.
        base::Preferences store(folder);
        if (fs::exists(damaged) && base::ReadFile(damaged) != std::string(bytes))
            return "the damaged file was not kept as it was";
        // The input must survive in one of two places: moved aside as damaged, or still under its
        // own name.
        if (!fs::exists(damaged) && !fs::exists(folder / "preferences.json")) return "the file is gone";
        store.SetString("fuzz_key", "fuzz value");
        store.SetInt("fuzz_int", -7);
        store.Save();
    }
    // With the input's damaged copy gone, one that turns up after reopening can only come from
    // what the store itself saved.
    fs::remove(damaged, ignored);
    base::Preferences reopened(folder);
    if (fs::exists(damaged)) return "the store's own save reads as damaged";
    if (reopened.GetString("fuzz_key") != "fuzz value" || reopened.GetInt("fuzz_int") != -7)
        return "what was set does not read back";
    return {};
}

std::string CheckTemplate(std::string_view text) {
    auto made = engine::Template::Parse(text, "fuzz");
    if (!made) return {};
    engine::World& world = engine::World::Current();
    try {
        engine::GameObject& root = engine::Instantiate(*made);
        // Destroyed at once rather than at the end of a frame: no frames run here, and trees would
        // pile up in the shared world.
        world.DestroyImmediate(root);
    } catch (const std::exception&) {
        // A template whose fields do not fit is refused while it is built.
    }
    return {};
}

}  // namespace inputfuzz
