#include "app/CommandLine.h"
#include "base/Clocks.h"
#include "base/Files.h"
#include "base/ManualClock.h"
#include "base/Random.h"
#include "game/config/QTableManager.h"
#include "base/Preferences.h"
#include "game/playerdata/QUserData.h"
#include "game/playerdata/LocalSaveFile.h"
#include "game/playerdata/QUserDataLogic.h"
#include "sdk/native/local/LocalNative.h"
#include "game/playerdata/RecordEnvironment.h"
#include "game/playerdata/SaveDataText.h"
#include "game/playerdata/SaveTextCodec.h"

#include <CLI/CLI.hpp>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <sstream>

namespace app {
namespace {

namespace fs = std::filesystem;

fs::path DefaultTablesDir() {
    if (fs::is_directory("assets/tables")) return "assets/tables";
    return fs::path(POMVALE_SOURCE_DIR) / "assets" / "tables";
}

struct NewRecordOptions {
    fs::path tablesDir = DefaultTablesDir();
    bool compact = false;
    int level = 0;    // 0: as a new player starts
    int abGroup = -1;  // -1: as drawn
    std::string out;  // a save folder to write, else the document is printed
};

// A new player's record with the shipped tables, a fixed clock (2024-03-01 12:00:00.123 UTC),
// stable time 0 and engine seed 1, so that two runs give the same document. Printed, its device is
// "inspect"; written to a save folder, it is that folder's device, as the game finds it there.
int NewRecord(const NewRecordOptions& options) {
    if (!fs::is_directory(options.tablesDir)) {
        std::cerr << "playerdata new: no tables at " << options.tablesDir.string() << "\n";
        return 2;
    }
    // The inspector reads the row sources themselves, so it needs no packed bundle.
    for (const char* key : {"game_config", "player_avatar", "player_name", "endless_treasure", "iap_store", "event"}) {
        std::ifstream in(options.tablesDir / (std::string(key) + ".json"), std::ios::binary);
        if (!in) continue;
        std::stringstream text;
        text << in.rdbuf();
        QTableManager::Instance().FindTable(key)->LoadTable(text.str());
    }
    // The device clock itself is fixed too: the random name is drawn from its millisecond.
    constexpr std::int64_t kNowMilliseconds = 1709294400123;
    base::Clocks::Set(base::ClockKind::Wall, std::make_shared<base::ManualClock>(kNowMilliseconds * 1000));
    auto& environment = playerdata::Environment();
    environment.utcNowMilliseconds = [] { return kNowMilliseconds; };
    environment.gameDayDateInt = [] { return 20240301; };
    environment.localDateInt = [] { return 20240301; };
    environment.localStableTime = [] { return std::int64_t{0}; };
    if (options.out.empty()) {
        environment.clientId = [] { return std::string("inspect"); };
    } else {
        std::error_code error;
        fs::create_directories(options.out, error);
        base::Preferences::SetDataFolder(options.out);
        sdk::NativeService::Install(std::make_unique<sdk::LocalNative>());
    }
    base::Random::Shared().Seed(1);
    QUserData record;
    // A player at level N has finished the levels before it.
    if (options.level > 0) {
        record.SetLevel(options.level);
        record.SetFinishedLevel(options.level - 1);
    }
    if (options.abGroup >= 0) record.SetAbTestGroup(options.abGroup);
    if (options.out.empty()) {
        std::cout << playerdata::DumpDocument(record.ToJson(), !options.compact) << "\n";
        return 0;
    }
    try {
        if (!QUserDataLogic::WriteToLocal(record)) {
            std::cerr << "playerdata new: no device id for " << options.out << "\n";
            return 2;
        }
        base::Preferences::SaveShared();
    } catch (const std::exception& error) {
        std::cerr << "playerdata new: " << error.what() << "\n";
        return 2;
    }
    std::cout << QUserDataLogic::LocalFileFor(QUserData::GetClientId()).string() << "\n";
    return 0;
}

// Scrambles a document's text as it stands into the save-file form: byte-order mark, scrambled
// UTF-8. The text itself is not checked, so that damaged files can be made for tests.
int EncodeFile(const std::string& in, const std::string& out) {
    auto text = base::ReadFile(in);
    if (!text) {
        std::cerr << "playerdata encode: cannot read " << in << "\n";
        return 2;
    }
    auto bytes = playerdata::SaveFileBytes(*text);
    if (!bytes) {
        std::cerr << "playerdata encode: " << in << " is not valid UTF-8\n";
        return 1;
    }
    try {
        // A run killed mid-write left its temporary beside the file; this run's write replaces it.
        base::RemoveTemporariesOf(out);
        base::WriteAtomically(out, *bytes);
    } catch (const std::exception& error) {
        std::cerr << "playerdata encode: " << error.what() << "\n";
        return 2;
    }
    return 0;
}

// Reads a save file as the game's own load does (size, text, marks, every value's conversion)
// and prints its record pretty; exit 1 with the reason when the game would refuse it.
int DecodeFile(const std::string& in) {
    std::string error;
    auto bytes = playerdata::ReadSaveFile(in, &error);
    if (!bytes) {
        std::cerr << "playerdata decode: " << error << "\n";
        return error.rfind("cannot read", 0) == 0 ? 2 : 1;
    }
    base::Json document;
    if (!QUserDataLogic::ReadSaveBytes(*bytes, document, error)) {
        std::cerr << "playerdata decode: " << in << ": " << error << "\n";
        return 1;
    }
    if (document.is_null()) {
        std::cerr << "playerdata decode: " << in << " is empty: the game loads nothing from it\n";
        return 1;
    }
    // The game reads such a file only when no whole previous generation is left beside it.
    if (playerdata::SealOf(in, *bytes) == playerdata::SealState::Changed)
        std::cerr << "playerdata decode: " << in
                  << ": its bytes changed after it was saved; the game loads the previous save instead when "
                     "that is whole\n";
    std::cout << playerdata::DumpDocument(document, true) << "\n";
    return 0;
}

}  // namespace

void AddPlayerdataCommand(CLI::App& root) {
    auto* playerdata = root.add_subcommand("playerdata", "inspect player records");
    playerdata->require_subcommand(1);
    auto* create = playerdata->add_subcommand(
        "new", "a new player's record: printed, or written as the save of a --data-dir folder with --out");
    auto created = std::make_shared<NewRecordOptions>();
    auto tables = std::make_shared<std::string>(created->tablesDir.string());
    create->add_flag("--compact", created->compact, "one line instead of indented");
    create->add_option("--tables", *tables, "folder of the tables bundle's files");
    create->add_option("--level", created->level, "the level the player is at (those before it finished)")->check(CLI::Range(1, 100000));
    create->add_option("--ab-group", created->abGroup, "the record's A/B test group")->check(CLI::NonNegativeNumber);
    create->add_option("--out", created->out, "a save folder (what `run --data-dir` reads) to write the record to");
    create->callback([created, tables] {
        created->tablesDir = *tables;
        CommandLine::SetExitCode(NewRecord(*created));
    });

    auto encodeIn = std::make_shared<std::string>();
    auto encodeOut = std::make_shared<std::string>();
    auto* encode = playerdata->add_subcommand("encode", "scramble a document's text into a save file");
    encode->add_option("IN", *encodeIn, "document text")->required();
    encode->add_option("OUT", *encodeOut, "save file to write")->required();
    encode->callback([encodeIn, encodeOut] { CommandLine::SetExitCode(EncodeFile(*encodeIn, *encodeOut)); });

    auto decodeIn = std::make_shared<std::string>();
    auto* decode = playerdata->add_subcommand("decode", "print a save file's record as the game reads it; exit 1 when the game would refuse it");
    decode->add_option("IN", *decodeIn, "save file")->required();
    decode->callback([decodeIn] { CommandLine::SetExitCode(DecodeFile(*decodeIn)); });
}

POMVALE_COMMAND("playerdata", AddPlayerdataCommand)

}  // namespace app
