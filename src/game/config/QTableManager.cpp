/*
 * Keeps the registered tables in order and fills them with text found by asset name. At start-up
 * each table becomes a queued task that loads it through the current sources and then reports
 * done; the string table can also be reloaded alone, and an opened bundle can fill the whole
 * registry in one loop. These paths turn the key into an asset name at load time, so the string
 * table follows the language of that moment. Sources set after a task has run do not affect the
 * rows it loaded.
 */
#include "game/config/QTableManager.h"

#include "base/Log.h"
#include "game/config/TableBundle.h"
#include "game/config/TableEnums.h"
#include "game/core/runtime/InitTask.h"

QTableManager& QTableManager::Instance() {
    static QTableManager instance;
    return instance;
}

QTableManager::QTableManager() {
    RegisterTables();
    // English until the start-up points the string table at the localization's current language.
    sources_ = {TableBundle::FromDataFolder(), [] { return std::string("EN"); }};
}

QTableManager::StartupQueue QTableManager::InitTaskQueue() {
    // The runner starts one task at a time, so the task that reports done is the one started last.
    auto running = std::make_shared<std::weak_ptr<InitTask>>();
    // Both functions hold the same shared slot, which is how done, called without arguments, finds
    // the task to finish. The slot is weak, so it does not keep a task alive.
    return {[running](int weight, std::string name, std::function<void()> task) {
                InitTask::AddTask(
                    [running, task = std::move(task)](InitTask& self) {
                        *running = self.weak_from_this();
                        // Must come after the slot is filled, because a table task calls done
                        // before it returns.
                        task();
                    },
                    weight, std::move(name));
            },
            [running] {
                if (auto task = running->lock()) task->Done();
                running->reset();
            }};
}

namespace {

// Gives the last entry that will get a task, or null when none will. If the final table is the
// ignored one, the entry before it is chosen.
const QTableManager::Registered* LastTableTask(const std::vector<QTableManager::Registered>& tables,
                                              std::string_view ignore) {
    const QTableManager::Registered* last = nullptr;
    for (const auto& entry : tables)
        if (!enum_names::EqualsIgnoreCase(entry.key, ignore)) last = &entry;
    return last;
}

// One line for every table of the start-up that the bundle does not ship yet.
void ListTablesWithoutRows(const std::vector<QTableManager::Registered>& tables, const QTableManager& manager) {
    std::string names;
    for (const auto& entry : tables) {
        if (!TableBundle::AbsentFromDataFolder(manager.AssetName(entry.key))) continue;
        names += (names.empty() ? "" : ", ") + std::string(entry.key);
    }
    if (!names.empty()) base::Log::Infof("tables with no rows yet: {}", names);
}

}  // namespace

void QTableManager::Register(std::string_view key, std::shared_ptr<QTableInterface> table) {
    // This list only points at the table and owned_ keeps it alive, so the pointer is taken before
    // the move below empties it. The key is stored as a view, so its characters must outlive the
    // registry.
    tableDict_.push_back({key, table.get()});
    owned_.push_back(std::move(table));
}

void QTableManager::SetSources(Sources sources) { sources_ = std::move(sources); }

QTableInterface* QTableManager::FindTable(std::string_view key) const {
    for (const auto& entry : tableDict_)
        if (entry.key == key) return entry.table;
    return nullptr;
}

std::string QTableManager::AssetName(std::string_view key) const {
    if (key != stringTableKey) return std::string(key);
    // Asked on every call, so a language change shows in the next load; "EN" gives the asset
    // string_en.
    std::string lang = sources_.currentLang ? sources_.currentLang() : "EN";
    for (char& c : lang) c = enum_names::FoldAscii(c);
    return "string_" + lang;
}

void QTableManager::LoadFrom(const Registered& entry, const std::optional<std::string>& text) {
    if (!text) {
        base::Log::Errorf("Table not found: {}", entry.key);
        return;
    }
    entry.table->LoadTable(*text);
}

void QTableManager::LoadOneTable(std::string_view key) {
    for (const auto& entry : tableDict_) {
        if (entry.key != key) continue;
        std::string asset = AssetName(key);
        // The read has to come before the absence check below, since reading is what records an
        // asset as absent.
        std::optional<std::string> text = sources_.loadText ? sources_.loadText(asset) : std::nullopt;
        // A table the game's bundle does not ship yet has no rows: start-up lists those once.
        if (!text && TableBundle::AbsentFromDataFolder(asset)) return;
        LoadFrom(entry, text);
        return;
    }
}

void QTableManager::AddLoadTableTasks(std::string_view ignore, const StartupQueue& queue) {
    for (const auto& entry : tableDict_) {
        if (enum_names::EqualsIgnoreCase(entry.key, ignore)) continue;
        std::string_view key = entry.key;
        // Settled while queueing by comparing addresses within tableDict_, so the task carries a
        // plain flag and no pointer into the vector.
        const bool last = &entry == LastTableTask(tableDict_, ignore);
        // The task copies done because the default queue is a temporary that ends with this call,
        // while the task may run later.
        queue.addTask(1, std::string(key), [this, key, last, done = queue.done] {
            // The registry lives for the whole process, so the task may hold it.
            try {
                LoadOneTable(key);
            } catch (const std::exception& error) {
                base::Log::Errorf("Table {} failed to load: {}", key, error.what());
            }
            // Absent names gather as tables are read, so the list is complete only after the last
            // load, which relies on the queue keeping the order of adding. It stands outside the
            // try block so that a failing last table does not suppress it.
            if (last) ListTablesWithoutRows(tableDict_, *this);
            done();
        });
    }
}

void QTableManager::LoadStringTable() {
    if (!sources_.loadText) return;
    auto text = sources_.loadText(AssetName(stringTableKey));
    // Leaves before LoadTable, which clears the rows as its first step; that is what preserves the
    // old texts.
    if (!text) return;
    // Nothing is caught here, so a broken string table throws to the caller, unlike in the
    // start-up tasks.
    if (auto* table = FindTable(stringTableKey)) table->LoadTable(*text);
}

void QTableManager::LoadTables(const std::shared_ptr<engine::AssetBundle>& bundle) {
    LoadTables(TableBundle::FromBundle(bundle));
}

void QTableManager::LoadTables(const std::function<std::optional<std::string>(std::string_view)>& bundle) {
    // An empty function counts as missing text for each table. An exception from one table ends
    // the loop and leaves the later tables as they were.
    for (const auto& entry : tableDict_) LoadFrom(entry, bundle ? bundle(AssetName(entry.key)) : std::nullopt);
}
