/*
 * Converts the saved progress between text, JSON nodes and field values. The scalar parsers answer
 * nullopt for text they cannot use up to its last character, while the node checks throw
 * SaveDataError, so a caller can tell an unreadable scalar from a node of the wrong kind. On the
 * way out, WriteRecordMember finds the place for a nested record and leaves the merging to
 * WriteRecord.
 */
#include "game/playerdata/SaveDataText.h"

#include "base/JsonDepth.h"
#include "game/playerdata/IJsonUserData.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <charconv>
#include <system_error>

namespace playerdata {

namespace {

// The type decides the rules: with an unsigned T from_chars refuses a '-', and a number beyond T's
// range comes back as an error, not wrapped.
template <typename T>
std::optional<T> ParseInteger(std::string_view text) {
    if (text.empty()) return std::nullopt;
    // from_chars takes a leading '-' but no '+' or blanks, which is the writer's form exactly.
    T value{};
    const char* end = text.data() + text.size();
    auto [stop, error] = std::from_chars(text.data(), end, value, 10);
    // The stop check catches trailing text: for "12x" from_chars succeeds with 12 but stops at the
    // 'x'.
    if (error != std::errc() || stop != end) return std::nullopt;
    return value;
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        // Folds only A-Z, independent of the locale; other bytes must match exactly.
        char x = a[i] >= 'A' && a[i] <= 'Z' ? static_cast<char>(a[i] - 'A' + 'a') : a[i];
        char y = b[i] >= 'A' && b[i] <= 'Z' ? static_cast<char>(b[i] - 'A' + 'a') : b[i];
        if (x != y) return false;
    }
    return true;
}

}  // namespace

std::optional<std::int32_t> ParseInt32(std::string_view text) { return ParseInteger<std::int32_t>(text); }
std::optional<std::int64_t> ParseInt64(std::string_view text) { return ParseInteger<std::int64_t>(text); }
std::optional<std::uint64_t> ParseUInt64(std::string_view text) { return ParseInteger<std::uint64_t>(text); }

std::optional<bool> ParseBool(std::string_view text) {
    if (EqualsIgnoreCase(text, "true")) return true;
    if (EqualsIgnoreCase(text, "false")) return false;
    return std::nullopt;
}

std::optional<double> ParseDouble(std::string_view text) {
    if (text.empty()) return std::nullopt;
    double value = 0;
    const char* end = text.data() + text.size();
    auto [stop, error] = std::from_chars(text.data(), end, value);
    if (error != std::errc() || stop != end) return std::nullopt;
    return value;
}

// fmt picks the shortest decimal that reads back as the same double, so 0.1 becomes "0.1" and
// ParseDouble returns the identical finite value.
std::string DoubleText(double value) { return fmt::format("{}", value); }

const std::string* StringOf(const base::Json& node) {
    return node.is_string() ? &node.get_ref<const std::string&>() : nullptr;
}

void SetString(base::Json& node, std::string text) { node = std::move(text); }
void WriteRecord(IJsonUserData& record, base::Json& slot) {
    base::Json fresh = record.ToJson();
    // Merging needs an object on both sides. A slot that is still null, as on a first write,
    // simply takes the fresh value.
    if (!record.KeepsUnknownKeys() || !slot.is_object() || !fresh.is_object()) {
        slot = std::move(fresh);
        return;
    }
    // Into the object of the last write or load: unknown keys stay in front in their order, the
    // record's own keys move behind them.
    for (auto it = fresh.begin(); it != fresh.end(); ++it) base::SetKey(slot, it.key(), std::move(it.value()));
}

void WriteRecordMember(IJsonUserData& record, base::Json& document, const std::string& key) {
    // The old object is moved out before the slot is requested and put back afterwards, so
    // WriteRecord still finds its unknown keys. With no such key, previous stays null and the
    // fresh object is stored whole.
    base::Json previous;
    if (document.is_object()) {
        if (auto found = document.find(key); found != document.end()) previous = std::move(*found);
    }
    base::Json& slot = base::SetKeySlot(document, key);
    slot = std::move(previous);
    WriteRecord(record, slot);
}

base::Json& AppendNewMember(base::Json& object, const std::string& key) {
    if (!object.is_object()) object = base::Json::object();
    // The ordered object type derives from this vector, and the cast reaches the vector's own
    // emplace_back, which does not look for duplicates: a key passed twice would be stored twice.
    // The returned reference holds only until the next append, which may reallocate.
    auto& members = static_cast<std::vector<std::pair<const std::string, base::Json>>&>(
        object.get_ref<base::Json::object_t&>());
    members.emplace_back(key, nullptr);
    return members.back().second;
}

void SetNumber(base::Json& node, std::int64_t value) { node = value; }

bool IsObjectOrNull(const base::Json& node) {
    if (node.is_object()) return true;
    if (node.is_null()) return false;
    throw SaveDataError("expected an object, found " + std::string(base::JsonTypeName(node)));
}

bool IsArrayOrNull(const base::Json& node) {
    if (node.is_array()) return true;
    if (node.is_null()) return false;
    throw SaveDataError("expected an array, found " + std::string(base::JsonTypeName(node)));
}

void ForEachMember(const base::Json& object,
                   const std::function<void(const std::string&, const base::Json&)>& visit) {
    if (!object.is_object()) return;
    for (auto it = object.begin(); it != object.end(); ++it) visit(it.key(), it.value());
}

bool ParseDocument(std::string_view text, base::Json& out, std::string* error) {
    return base::ParseJsonWithin(text, kMaxDocumentDepth, out, error);
}

std::string DumpDocument(const base::Json& document, bool pretty) {
    return document.dump(pretty ? 4 : -1, ' ', false, base::Json::error_handler_t::replace);
}

}  // namespace playerdata
