#include "base/Json.h"

#include "base/JsonDepth.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace base {

void SetKey(Json& object, std::string_view key, const Json& value) { SetKeySlot(object, key) = value; }

void SetKey(Json& object, std::string_view key, Json&& value) { SetKeySlot(object, key) = std::move(value); }

Json& SetKeySlot(Json& object, std::string_view key) {
    if (object.is_null()) object = Json::object();
    auto found = object.find(key);
    if (found != object.end()) {
        // Already last: nothing to move, and no shifting of the other keys.
        if (std::next(found) == object.end()) return *found;
        object.erase(found);
    }
    return object[std::string(key)];
}

bool JsonWithinDepth(std::string_view text, int limit) {
    int depth = 0;
    bool inString = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (inString) {
            if (c == '\\') ++i;
            else if (c == '"') inString = false;
            continue;
        }
        if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++depth > limit) return false;
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return true;
}

bool ParseJson(std::string_view text, Json& out, std::string* error) {
    return ParseJsonWithin(text, kMaxJsonDepth, out, error);
}

bool ParseJsonWithin(std::string_view text, int maxDepth, Json& out, std::string* error) {
    if (!JsonWithinDepth(text, maxDepth)) {
        out = nullptr;
        if (error) *error = fmt::format("the text nests deeper than {} levels", maxDepth);
        return false;
    }
    try {
        out = Json::parse(text.begin(), text.end());
        return true;
    } catch (const Json::exception& failure) {
        out = nullptr;
        if (error) *error = failure.what();
        return false;
    }
}

std::string DumpJson(const Json& value, int indent) {
    // Replacement keeps a stray invalid byte from a peer from throwing while a log line is written.
    return value.dump(indent, ' ', false, Json::error_handler_t::replace);
}

const Json* FindKey(const Json& object, std::string_view key) {
    if (!object.is_object()) return nullptr;
    auto found = object.find(key);
    return found == object.end() ? nullptr : &*found;
}

namespace {

template <typename T>
T Read(const Json& object, std::string_view key, T fallback) {
    const Json* value = FindKey(object, key);
    T out = fallback;
    if (value && JsonRead(*value, out)) return out;
    return fallback;
}

template <typename T>
bool ReadInteger(const Json& value, T& out) {
    if (value.is_number_unsigned()) {
        auto v = value.get<std::uint64_t>();
        if (v > static_cast<std::uint64_t>(std::numeric_limits<T>::max())) return false;
        out = static_cast<T>(v);
        return true;
    }
    if (value.is_number_integer()) {
        auto v = value.get<std::int64_t>();
        if constexpr (std::is_signed_v<T>) {
            if (v < std::numeric_limits<T>::min() || v > std::numeric_limits<T>::max()) return false;
        } else {
            if (v < 0 || static_cast<std::uint64_t>(v) > std::numeric_limits<T>::max()) return false;
        }
        out = static_cast<T>(v);
        return true;
    }
    return false;
}

}  // namespace

bool GetBool(const Json& object, std::string_view key, bool fallback) { return Read(object, key, fallback); }
int GetInt(const Json& object, std::string_view key, int fallback) { return Read(object, key, fallback); }
std::int64_t GetInt64(const Json& object, std::string_view key, std::int64_t fallback) {
    return Read(object, key, fallback);
}
float GetFloat(const Json& object, std::string_view key, float fallback) { return Read(object, key, fallback); }
double GetDouble(const Json& object, std::string_view key, double fallback) { return Read(object, key, fallback); }
std::string GetString(const Json& object, std::string_view key, std::string_view fallback) {
    const Json* value = FindKey(object, key);
    if (value && value->is_string()) return value->get<std::string>();
    return std::string(fallback);
}

bool JsonRead(const Json& value, bool& out) {
    if (!value.is_boolean()) return false;
    out = value.get<bool>();
    return true;
}
bool JsonRead(const Json& value, int& out) { return ReadInteger(value, out); }
bool JsonRead(const Json& value, unsigned& out) { return ReadInteger(value, out); }
bool JsonRead(const Json& value, std::int64_t& out) { return ReadInteger(value, out); }
bool JsonRead(const Json& value, std::uint64_t& out) { return ReadInteger(value, out); }
bool JsonRead(const Json& value, float& out) {
    if (!value.is_number()) return false;
    out = static_cast<float>(value.get<double>());
    return true;
}
bool JsonRead(const Json& value, double& out) {
    if (!value.is_number()) return false;
    out = value.get<double>();
    return true;
}
bool JsonRead(const Json& value, std::string& out) {
    if (!value.is_string()) return false;
    out = value.get_ref<const std::string&>();
    return true;
}
bool JsonRead(const Json& value, Json& out) {
    out = value;
    return true;
}

void JsonWrite(Json& out, bool value) { out = value; }
void JsonWrite(Json& out, int value) { out = value; }
void JsonWrite(Json& out, unsigned value) { out = value; }
void JsonWrite(Json& out, std::int64_t value) { out = value; }
void JsonWrite(Json& out, std::uint64_t value) { out = value; }
void JsonWrite(Json& out, float value) {
    // Widening 0.1f gives 0.100000001490116...; going through the float's shortest text keeps
    // level files readable and still reads back as the same float.
    if (!std::isfinite(value)) {
        out = nullptr;
        return;
    }
    std::string text = fmt::format("{}", value);
    out = std::strtod(text.c_str(), nullptr);
}
void JsonWrite(Json& out, double value) {
    if (std::isfinite(value)) out = value;
    else out = nullptr;
}
void JsonWrite(Json& out, std::string_view value) { out = std::string(value); }
void JsonWrite(Json& out, const std::string& value) { out = value; }
void JsonWrite(Json& out, const char* value) { out = std::string(value); }
void JsonWrite(Json& out, const Json& value) { out = value; }

std::vector<std::string> JsonKeysOf(const Json& object) {
    std::vector<std::string> keys;
    if (!object.is_object()) return keys;
    keys.reserve(object.size());
    for (auto it = object.begin(); it != object.end(); ++it) keys.push_back(it.key());
    return keys;
}

bool JsonIsNull(const Json& value) { return value.is_null(); }
bool JsonIsObject(const Json& value) { return value.is_object(); }
bool JsonIsArray(const Json& value) { return value.is_array(); }
std::size_t JsonSize(const Json& value) { return value.is_array() || value.is_object() ? value.size() : 0; }
const Json& JsonAt(const Json& array, std::size_t index) { return array[index]; }
const std::string* JsonStringOf(const Json& value) {
    return value.is_string() ? &value.get_ref<const std::string&>() : nullptr;
}
void JsonMakeObject(Json& out) { out = Json::object(); }
void JsonMakeArray(Json& out) { out = Json::array(); }
Json& JsonAppend(Json& array) {
    array.push_back(nullptr);
    return array.back();
}

std::string_view JsonTypeName(const Json& value) {
    if (value.is_number()) return "number";
    return value.type_name();
}

}  // namespace base
