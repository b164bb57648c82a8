#pragma once

#include "game/config/QTableInterface.h"
#include "game/config/tables/RegisteredTables.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class AssetBundle;
}

// The registry of the configuration tables: one object per registered table, in registration
// order, loaded once at start-up (the string table earlier, for the loading dialog, and again on
// every language change) and read-only afterwards.
class QTableManager {
public:
    // Where table texts come from: the text asset of a name in bundle "tables", or nothing when the
    // bundle has no such asset (the asset loader reports that itself), and the current language
    // code in upper case, which names the string table's asset. By default the texts come from the
    // data folder's bundle (TableBundle).
    struct Sources {
        std::function<std::optional<std::string>(std::string_view assetName)> loadText;
        std::function<std::string()> currentLang;
    };

    // The start-up queue as the table tasks use it: add a task of a weight, named for the start-up
    // trace, and report the running task done. By default it is the runtime's InitTask queue.
    struct StartupQueue {
        std::function<void(int weight, std::string name, std::function<void()> task)> addTask;
        std::function<void()> done;
    };
    static StartupQueue InitTaskQueue();

    static constexpr std::string_view stringTableKey = "string";

    // The one registry of the game, created with its tables empty on first use.
    static QTableManager& Instance();

    QTableManager();
    QTableManager(const QTableManager&) = delete;
    QTableManager& operator=(const QTableManager&) = delete;

    void SetSources(Sources sources);

    // Loads one registered table now; an unregistered key does nothing. A missing asset logs
    // "Table not found: " with the key and keeps the rows.
    void LoadOneTable(std::string_view key);
    // Queues one task of weight 1 per registered table in registration order, except the one whose
    // key equals ignore (case ignored). A task whose load throws logs the table and the row and
    // still reports done, so that start-up never waits on a broken table.
    void AddLoadTableTasks(std::string_view ignore, const StartupQueue& queue = InitTaskQueue());
    // Reloads the string table in the current language; a missing asset keeps the old texts and
    // logs nothing of the registry's own.
    void LoadStringTable();
    // Loads every registered table from an opened bundle, as the level editor does; a missing asset
    // logs "Table not found: " with the key and the loop goes on.
    void LoadTables(const std::shared_ptr<engine::AssetBundle>& bundle);
    void LoadTables(const std::function<std::optional<std::string>(std::string_view assetName)>& bundle);

    // The asset that holds a table: its key, or "string_" plus the lower-case language code.
    std::string AssetName(std::string_view key) const;
    // The registered tables in registration order.
    struct Registered {
        std::string_view key;
        QTableInterface* table;
    };
    const std::vector<Registered>& Tables() const { return tableDict_; }
    // The registered table of a key (exact), or null.
    QTableInterface* FindTable(std::string_view key) const;

#include "game/config/tables/QTableManagerMembers.inc"

private:
    void Register(std::string_view key, std::shared_ptr<QTableInterface> table);
    void LoadFrom(const Registered& entry, const std::optional<std::string>& text);

    std::vector<Registered> tableDict_;
    std::vector<std::shared_ptr<QTableInterface>> owned_;
    Sources sources_;
};
