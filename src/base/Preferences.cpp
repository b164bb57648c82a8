/*
 * Keeps typed values in an ordered map and mirrors them to one JSON file: the constructor loads
 * the file, getters and setters work on the map, and Save writes the whole map back. Setters and
 * deletions that change something raise dirty_, and Save does nothing without it. Two locks are in
 * play: the one in SharedStore guards which store is open and where, and each store's mutex_
 * guards its own values. Where both are needed, the shared one is taken first.
 */
#include "base/Preferences.h"

#include "base/Files.h"
#include "base/Json.h"
#include "base/Log.h"

#include <nlohmann/json.hpp>

#include <cstdlib>
#include <limits>

namespace base {
namespace {

constexpr const char* kFileName = "preferences.json";

// An empty variable counts as unset. With XDG_DATA_HOME unset and HOME=/home/me the result is
// /home/me/.local/share/pomvale; with neither set, the path is relative to the working directory.
std::filesystem::path DefaultDataFolder() {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    if (xdg && *xdg) return std::filesystem::path(xdg) / "pomvale";
    const char* home = std::getenv("HOME");
    return std::filesystem::path(home && *home ? home : ".") / ".local" / "share" / "pomvale";
}

// The mutex covers folder and the store pointer, not the values inside the store, which have their
// own lock.
struct SharedStore {
    std::mutex mutex;
    std::filesystem::path folder;  // empty until set: the default
    std::unique_ptr<Preferences> store;
};

SharedStore& Shared() {
    static SharedStore shared;
    return shared;
}

// A damaged file is kept under a name of its own ("preferences.json.damaged", then "-1", "-2"...),
// so that the next save does not write over what a person could still read back by hand.
void MoveDamagedAside(const std::filesystem::path& file, const std::string& why) {
    std::filesystem::path aside = file.string() + ".damaged";
    // The loop stops at the first free name: with ".damaged" and ".damaged-1" taken, i reaches 2
    // and ".damaged-2" is used.
    for (int i = 1; std::filesystem::exists(aside); ++i) aside = file.string() + ".damaged-" + std::to_string(i);
    std::error_code error;
    std::filesystem::rename(file, aside, error);
    if (error) {
        Log::Errorf("Preferences file {} is damaged and is read as empty ({}); it cannot be moved aside: {}",
                    file.string(), why, error.message());
    } else {
        Log::Errorf("Preferences file {} is damaged and is read as empty ({}); it is kept as {}", file.string(),
                    why, aside.string());
    }
}

}  // namespace

// Load takes no lock, which holds only because it runs here, before another thread can see the
// object.
Preferences::Preferences(std::filesystem::path folder) : file_(std::move(folder) / kFileName) { Load(); }

Preferences& Preferences::Shared() {
    // The base:: qualifier matters: a plain Shared() would find this member function and call
    // itself. The returned reference outlives the lock, but SetDataFolder destroys the store, so
    // do not keep it across that call.
    auto& shared = base::Shared();
    std::lock_guard lock(shared.mutex);
    if (!shared.store) {
        shared.store = std::make_unique<Preferences>(shared.folder.empty() ? DefaultDataFolder() : shared.folder);
    }
    return *shared.store;
}

void Preferences::SetDataFolder(std::filesystem::path folder) {
    auto& shared = base::Shared();
    std::lock_guard lock(shared.mutex);
    // Saving must come before the reset, because destroying a store writes nothing.
    if (shared.store) shared.store->Save();
    shared.folder = std::move(folder);
    // The new file is not opened here but by the next Preferences::Shared(). An empty folder
    // brings the default back.
    shared.store.reset();
}

void Preferences::SaveShared() {
    auto& shared = base::Shared();
    std::lock_guard lock(shared.mutex);
    if (shared.store) shared.store->Save();
}

std::filesystem::path Preferences::DataFolder() {
    auto& shared = base::Shared();
    std::lock_guard lock(shared.mutex);
    return shared.folder.empty() ? DefaultDataFolder() : shared.folder;
}

// Fills values_ directly instead of through Set, so a freshly loaded store is not dirty and an
// untouched one is never rewritten.
void Preferences::Load() {
    auto text = ReadFile(file_);
    if (!text) return;
    Json doc;
    std::string error;
    // Valid JSON such as [1, 2] parses without an error text, hence the "not an object" reason.
    if (!ParseJson(*text, doc, &error) || !doc.is_object()) {
        MoveDamagedAside(file_, error.empty() ? "not an object" : error);
        return;
    }
    for (const auto& [key, value] : doc.items()) {
        if (value.is_string()) {
            values_[key] = value.get<std::string>();
        } else if (value.is_number_float()) {
            // The kind comes from how the number is written: 2.0 loads as a float, 2 as an int,
            // and GetFloat on the latter gives its fallback.
            values_[key] = static_cast<float>(value.get<double>());
        } else if (value.is_number_integer() && value.get<std::int64_t>() >= std::numeric_limits<int>::min() &&
                   value.get<std::int64_t>() <= std::numeric_limits<int>::max()) {
            values_[key] = static_cast<int>(value.get<std::int64_t>());
        } else {
            Log::Warningf("Preferences file {}: key {} holds no int, float or text and is dropped", file_.string(), key);
        }
    }
}

int Preferences::GetInt(std::string_view key, int fallback) const {
    std::lock_guard lock(mutex_);
    auto found = values_.find(key);
    if (found == values_.end()) return fallback;
    // get_if gives null when the key holds another kind; nothing is converted between int and
    // float.
    const int* value = std::get_if<int>(&found->second);
    return value ? *value : fallback;
}

float Preferences::GetFloat(std::string_view key, float fallback) const {
    std::lock_guard lock(mutex_);
    auto found = values_.find(key);
    if (found == values_.end()) return fallback;
    const float* value = std::get_if<float>(&found->second);
    return value ? *value : fallback;
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback) const {
    std::lock_guard lock(mutex_);
    auto found = values_.find(key);
    if (found == values_.end()) return std::string(fallback);
    const std::string* value = std::get_if<std::string>(&found->second);
    return value ? *value : std::string(fallback);
}

// Storing an equal value leaves dirty_ alone, so repeated sets cause no write. Variants compare
// their kind first: int 2 and float 2.0 differ, and setting one over the other changes the key's
// kind.
void Preferences::Set(std::string_view key, Value value) {
    std::lock_guard lock(mutex_);
    auto found = values_.find(key);
    if (found == values_.end()) values_.emplace(std::string(key), std::move(value));
    else if (found->second == value) return;
    else found.value() = std::move(value);
    dirty_ = true;
}

void Preferences::SetInt(std::string_view key, int value) { Set(key, value); }
void Preferences::SetFloat(std::string_view key, float value) { Set(key, value); }
// The explicit std::string copies the text, so the store does not depend on the caller's buffer.
void Preferences::SetString(std::string_view key, std::string_view value) { Set(key, std::string(value)); }

bool Preferences::HasKey(std::string_view key) const {
    std::lock_guard lock(mutex_);
    return values_.find(key) != values_.end();
}

void Preferences::DeleteKey(std::string_view key) {
    std::lock_guard lock(mutex_);
    auto found = values_.find(key);
    if (found == values_.end()) return;
    values_.erase(found);
    dirty_ = true;
}

// The file stays until the next Save, which then writes an empty object.
void Preferences::DeleteAll() {
    std::lock_guard lock(mutex_);
    if (values_.empty()) return;
    values_.clear();
    dirty_ = true;
}

void Preferences::Save() {
    // Held through the write as well, so no change can slip in between building the document and
    // clearing dirty_.
    std::lock_guard lock(mutex_);
    if (!dirty_) return;
    Json doc = Json::object();
    for (const auto& entry : values_) {
        const auto& key = entry.first;  // a named copy: lambdas may not capture structured bindings everywhere
        std::visit(
            [&](const auto& v) {
                if constexpr (std::is_same_v<std::decay_t<decltype(v)>, float>) {
                    JsonWrite(doc[key], v);
                    // A whole float keeps its kind in the file ("2.0"), so that it reads back as a float.
                    if (!doc[key].is_number_float()) doc[key] = static_cast<double>(v);
                } else {
                    doc[key] = v;
                }
            },
            entry.second);
    }
    try {
        // dirty_ is cleared only once the write has returned; an exception from dumping or writing
        // skips that line, and a later Save tries again.
        WriteAtomically(file_, DumpJson(doc, 2));
        dirty_ = false;
    } catch (const std::exception& error) {
        Log::Exception("Saving preferences", error);
    }
}

}  // namespace base
