#pragma once

#include "base/OrderedMap.h"

#include <filesystem>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <variant>

namespace base {

// The small key/value store for settings, caches, flags and cool-downs: ints, floats and texts
// under text keys, kept in one JSON file ("preferences.json") in the data folder. Changes live in
// memory until Save, which writes the whole file atomically. A key holds one kind at a time: a
// read of another kind gives the fallback.
class Preferences {
public:
    // Opens the file in folder; a missing file is an empty store, a damaged one is logged and
    // read as empty (and replaced at the next save).
    explicit Preferences(std::filesystem::path folder);

    // The game's store, in DataFolder().
    static Preferences& Shared();
    // The persistent data folder: the one given (--data-dir), else $XDG_DATA_HOME/pomvale, else
    // ~/.local/share/pomvale. Setting it saves the shared store and reopens it in the new folder.
    static void SetDataFolder(std::filesystem::path folder);
    static std::filesystem::path DataFolder();
    // Saves the shared store when it was opened; the game calls it as it quits, so that what was
    // set during a run outlasts it without every caller saving.
    static void SaveShared();

    int GetInt(std::string_view key, int fallback = 0) const;
    float GetFloat(std::string_view key, float fallback = 0.0f) const;
    std::string GetString(std::string_view key, std::string_view fallback = {}) const;
    void SetInt(std::string_view key, int value);
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string_view value);
    bool HasKey(std::string_view key) const;
    void DeleteKey(std::string_view key);
    void DeleteAll();

    // Writes the file when something changed since the last save; a failed write is logged and
    // the changes stay pending.
    void Save();
    const std::filesystem::path& File() const { return file_; }

private:
    using Value = std::variant<int, float, std::string>;

    void Load();
    void Set(std::string_view key, Value value);

    std::filesystem::path file_;
    mutable std::mutex mutex_;
    OrderedMap<std::string, Value> values_;
    bool dirty_ = false;
};

}  // namespace base
