#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace config {

// The kinds of JSON value, named as table errors report them.
enum class JsonKind : std::uint8_t { Null, Bool, Number, String, Array, Object };

// One scanned JSON value. Strings and numbers keep the text exactly as the file writes it, because
// a table's typed string value is the raw text between the quotes while its column text has the
// escapes resolved; a DOM that resolves escapes on reading could not give both.
struct JsonValue {
    struct Member;

    JsonKind kind = JsonKind::Null;
    bool boolean = false;
    std::string_view text;  // Number: the literal; String: the raw characters between the quotes
    int line = 0;           // where the value starts, for messages that point into the file
    std::vector<JsonValue> items;  // Array elements in file order
    std::vector<Member> members;   // Object members in file order, duplicates kept

    // The first member with exactly this (escape-resolved) name, or null when there is none.
    const JsonValue* Find(std::string_view key) const;
    bool IsNull() const { return kind == JsonKind::Null; }
};

struct JsonValue::Member {
    std::string key;
    JsonValue value;
};

// Text the scanner cannot read; what() says where.
class JsonScanError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Reads one JSON value from the whole text. A text that is empty or blank reads as null, so that the
// loader can report it as "type is NULL". The result points into `text`, which must outlive it.
JsonValue ScanJson(std::string_view text);

// Kind name for "not valid json array" messages: NULL, BOOL, NUMBER, STRING, ARRAY, OBJECT.
std::string_view JsonKindName(JsonKind kind);

// The raw text of a JSON string with its backslash escapes resolved: \n, \t, \", \\ and \uXXXX
// (surrogate pairs joined, a lone surrogate gives U+FFFD); a backslash before any other character
// gives that character.
std::string ResolveEscapes(std::string_view raw);

}  // namespace config
