#pragma once

#include <nlohmann/json_fwd.hpp>

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace base {

// Every JSON document of the game: tables, level files, the player record, backend answers.
// Keys keep the order they were written in, so that files written by the game diff cleanly and
// the player record lists its fields the way the stored files expect.
using Json = nlohmann::ordered_json;

// Sets object[key] and moves the key to the end when it was there already; the player record
// relies on a re-set key coming last. A null value becomes an object first.
void SetKey(Json& object, std::string_view key, const Json& value);
void SetKey(Json& object, std::string_view key, Json&& value);
// The same, handing back the moved slot so that a caller can fill it in place.
Json& SetKeySlot(Json& object, std::string_view key);

// Parses text into out; on failure leaves out null and puts a readable message with the byte
// position in error. Never throws.
bool ParseJson(std::string_view text, Json& out, std::string* error = nullptr);
// indent < 0 writes one line.
std::string DumpJson(const Json& value, int indent = -1);

// Safe reads from an object: a missing key, a non-object or a value of another type gives the
// fallback instead of an exception. Integers are accepted where a float is asked for, never the
// other way round, and an integer outside the asked type's range counts as the wrong type.
const Json* FindKey(const Json& object, std::string_view key);
bool GetBool(const Json& object, std::string_view key, bool fallback = false);
int GetInt(const Json& object, std::string_view key, int fallback = 0);
std::int64_t GetInt64(const Json& object, std::string_view key, std::int64_t fallback = 0);
float GetFloat(const Json& object, std::string_view key, float fallback = 0.0f);
double GetDouble(const Json& object, std::string_view key, double fallback = 0.0);
std::string GetString(const Json& object, std::string_view key, std::string_view fallback = {});

// Conversions of one value, used by the record field tables (JsonFields.h) so that their
// templates never need the full JSON header. A read returns false on the wrong type and leaves
// out as it was. Floats are written with the shortest text that reads back as the same float.
bool JsonRead(const Json& value, bool& out);
bool JsonRead(const Json& value, int& out);
bool JsonRead(const Json& value, unsigned& out);
bool JsonRead(const Json& value, std::int64_t& out);
bool JsonRead(const Json& value, std::uint64_t& out);
bool JsonRead(const Json& value, float& out);
bool JsonRead(const Json& value, double& out);
bool JsonRead(const Json& value, std::string& out);
bool JsonRead(const Json& value, Json& out);
void JsonWrite(Json& out, bool value);
void JsonWrite(Json& out, int value);
void JsonWrite(Json& out, unsigned value);
void JsonWrite(Json& out, std::int64_t value);
void JsonWrite(Json& out, std::uint64_t value);
void JsonWrite(Json& out, float value);
void JsonWrite(Json& out, double value);
void JsonWrite(Json& out, std::string_view value);
void JsonWrite(Json& out, const std::string& value);
void JsonWrite(Json& out, const char* value);
void JsonWrite(Json& out, const Json& value);

// Structure access for the same templates.
bool JsonIsNull(const Json& value);
bool JsonIsObject(const Json& value);
bool JsonIsArray(const Json& value);
std::size_t JsonSize(const Json& value);  // elements of an array or object, else 0
const Json& JsonAt(const Json& array, std::size_t index);
const std::string* JsonStringOf(const Json& value);  // null unless a string
void JsonMakeObject(Json& out);
void JsonMakeArray(Json& out);
Json& JsonAppend(Json& array);  // appends a null element and returns it
// The JSON type name of a value ("string", "number", ...), for error messages.
std::string_view JsonTypeName(const Json& value);

}  // namespace base
