#pragma once

#include "base/EnumNames.h"
#include "base/Json.h"

#include <algorithm>
#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

// Plain records (level files, board tests, leaderboard rows) list their fields once, beside the
// struct, and are read and written through that list:
//
//     struct QCoordinate { int x = -1; int y = -1; };
//     inline const base::FieldTable<QCoordinate>& JsonFields(const QCoordinate*) {
//         static const base::FieldTable<QCoordinate> table{{"x", &QCoordinate::x}, {"y", &QCoordinate::y}};
//         return table;
//     }
//
// A field may hold a number, bool, string, Json, a named enum, another such record, or a vector
// of any of these. The list needs only json_fwd.hpp; the conversions live in Json.cpp.

namespace base {

// The keys of an object in document order; none unless it is an object.
std::vector<std::string> JsonKeysOf(const Json& object);

// How a field is spelled in the file. Enums are written by name unless the format stores numbers.
enum class FieldStyle { Default, EnumAsNumber };

// Where a read failed and why: the first failure only, with a path such as "cells[3].name".
class JsonReadContext {
public:
    bool Failed() const { return failed_; }
    const std::string& Error() const { return error_; }
    void Fail(std::string_view message);

    // Keeps the path of the value being read; the destructor restores the parent's.
    class Scope {
    public:
        Scope(JsonReadContext& context, std::string_view key);
        Scope(JsonReadContext& context, std::size_t index);
        ~Scope() { context_.path_.resize(size_); }
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        JsonReadContext& context_;
        std::size_t size_;
    };

private:
    std::string path_;
    std::string error_;
    bool failed_ = false;
};

template <typename T>
class FieldTable;

// A record type with a field table found by argument-dependent lookup.
template <typename T>
concept JsonRecord = requires(const T* record) {
    { JsonFields(record) } -> std::same_as<const FieldTable<T>&>;
};

template <JsonRecord T>
bool ReadRecordInto(const Json& in, T& record, JsonReadContext& context);
template <JsonRecord T>
void WriteRecordInto(const T& record, Json& out);

// Reads and writes one value; a failed read leaves the value as it was.
template <typename V>
struct JsonCodec {
    static bool Read(const Json& in, V& out, JsonReadContext& context, FieldStyle style) {
        if constexpr (NamedEnum<V>) {
            return ReadEnum(in, out, context, style);
        } else if constexpr (JsonRecord<V>) {
            return ReadRecordInto(in, out, context);
        } else {
            if (JsonRead(in, out)) return true;
            context.Fail(std::string("expected ") + ExpectedName() + ", found " + std::string(JsonTypeName(in)));
            return false;
        }
    }

    static void Write(Json& out, const V& value, FieldStyle style) {
        if constexpr (NamedEnum<V>) {
            std::string_view name = EnumName(value);
            if (style == FieldStyle::EnumAsNumber || name.empty()) {
                JsonWrite(out, static_cast<std::int64_t>(value));
            } else {
                JsonWrite(out, name);
            }
        } else if constexpr (JsonRecord<V>) {
            WriteRecordInto(value, out);
        } else if constexpr (std::is_same_v<V, long> || std::is_same_v<V, long long>) {
            JsonWrite(out, static_cast<std::int64_t>(value));
        } else {
            JsonWrite(out, value);
        }
    }

private:
    static const char* ExpectedName() {
        if constexpr (std::is_same_v<V, bool>) return "bool";
        else if constexpr (std::is_integral_v<V>) return "integer";
        else if constexpr (std::is_floating_point_v<V>) return "number";
        else if constexpr (std::is_same_v<V, std::string>) return "string";
        else return "value";
    }

    // A name (with case) or a declared number; anything else is an error. A format that stores
    // numbers takes numbers only, so a file that reads here also reads everywhere else.
    static bool ReadEnum(const Json& in, V& out, JsonReadContext& context, FieldStyle style) {
        if (const std::string* text = JsonStringOf(in); text && style != FieldStyle::EnumAsNumber) {
            if (auto value = EnumFromName<V>(*text)) {
                out = *value;
                return true;
            }
            context.Fail("unknown name \"" + *text + "\"");
            return false;
        }
        std::int64_t number = 0;
        if (JsonRead(in, number)) {
            auto value = static_cast<V>(number);
            if (static_cast<std::int64_t>(value) == number && EnumTableOf<V>().Contains(value)) {
                out = value;
                return true;
            }
            context.Fail("no enumerator has the value " + std::to_string(number));
            return false;
        }
        context.Fail(std::string(style == FieldStyle::EnumAsNumber ? "expected a number" : "expected a name") +
                     ", found " + std::string(JsonTypeName(in)));
        return false;
    }
};

template <typename E>
struct JsonCodec<std::vector<E>> {
    static bool Read(const Json& in, std::vector<E>& out, JsonReadContext& context, FieldStyle style) {
        if (!JsonIsArray(in)) {
            context.Fail("expected array, found " + std::string(JsonTypeName(in)));
            return false;
        }
        std::vector<E> items(JsonSize(in));
        bool ok = true;
        for (std::size_t i = 0; i < items.size(); ++i) {
            JsonReadContext::Scope scope(context, i);
            ok = JsonCodec<E>::Read(JsonAt(in, i), items[i], context, style) && ok;
        }
        out = std::move(items);
        return ok;
    }

    static void Write(Json& out, const std::vector<E>& value, FieldStyle style) {
        JsonMakeArray(out);
        for (const E& item : value) JsonCodec<E>::Write(JsonAppend(out), item, style);
    }
};

template <JsonRecord T>
void FindUnknownKeys(const Json& in, const std::string& path, std::vector<std::string>& out);

// The keys of a value that its type does not read, for checks that refuse a misspelt key: every
// key of a record that its table does not list, inside records and lists of them at any depth.
template <typename V>
struct JsonUnknownKeys {
    static void Find(const Json& in, const std::string& path, std::vector<std::string>& out) {
        if constexpr (JsonRecord<V>) FindUnknownKeys<V>(in, path, out);
    }
};

template <typename E>
struct JsonUnknownKeys<std::vector<E>> {
    static void Find(const Json& in, const std::string& path, std::vector<std::string>& out) {
        if (!JsonIsArray(in)) return;
        for (std::size_t i = 0; i < JsonSize(in); ++i)
            JsonUnknownKeys<E>::Find(JsonAt(in, i), path + "[" + std::to_string(i) + "]", out);
    }
};

template <typename E>
struct JsonUnknownKeys<std::optional<E>> {
    static void Find(const Json& in, const std::string& path, std::vector<std::string>& out) {
        JsonUnknownKeys<E>::Find(in, path, out);
    }
};

// The fields of one record type, in the order they are written.
template <typename T>
class FieldTable {
public:
    struct Field {
        template <typename M>
        Field(std::string_view fieldName, M T::*member, FieldStyle style = FieldStyle::Default)
            : name(fieldName),
              read([member, style](const Json& in, T& record, JsonReadContext& context) {
                  return JsonCodec<M>::Read(in, record.*member, context, style);
              }),
              write([member, style](Json& out, const T& record) { JsonCodec<M>::Write(out, record.*member, style); }),
              unknownKeys(&JsonUnknownKeys<M>::Find) {}

        std::string_view name;
        std::function<bool(const Json&, T&, JsonReadContext&)> read;
        std::function<void(Json&, const T&)> write;
        void (*unknownKeys)(const Json&, const std::string&, std::vector<std::string>&);
    };

    FieldTable(std::initializer_list<Field> fields) : fields_(fields) {}
    const std::vector<Field>& Fields() const { return fields_; }

private:
    std::vector<Field> fields_;
};

// Reads the listed fields of an object into record. A missing key keeps the field's value; an
// unknown key is ignored; a value of the wrong kind keeps the field's value, the other fields are
// still read, and the result is false with the first failure described.
template <JsonRecord T>
bool ReadRecordInto(const Json& in, T& record, JsonReadContext& context) {
    if (!JsonIsObject(in)) {
        context.Fail("expected object, found " + std::string(JsonTypeName(in)));
        return false;
    }
    bool ok = true;
    for (const auto& field : JsonFields(static_cast<const T*>(nullptr)).Fields()) {
        const Json* value = FindKey(in, field.name);
        if (!value) continue;
        JsonReadContext::Scope scope(context, field.name);
        ok = field.read(*value, record, context) && ok;
    }
    return ok;
}

template <JsonRecord T>
void FindUnknownKeys(const Json& in, const std::string& path, std::vector<std::string>& out) {
    if (!JsonIsObject(in)) return;
    const auto& fields = JsonFields(static_cast<const T*>(nullptr)).Fields();
    for (const std::string& key : JsonKeysOf(in)) {
        std::string at = path.empty() ? key : path + "." + key;
        auto field = std::find_if(fields.begin(), fields.end(), [&key](const auto& f) { return f.name == key; });
        if (field == fields.end()) out.push_back(std::move(at));
        else field->unknownKeys(*FindKey(in, key), at, out);
    }
}

template <JsonRecord T>
void WriteRecordInto(const T& record, Json& out) {
    JsonMakeObject(out);
    for (const auto& field : JsonFields(static_cast<const T*>(nullptr)).Fields()) {
        field.write(SetKeySlot(out, field.name), record);
    }
}

template <JsonRecord T>
bool ReadRecord(const Json& in, T& record, std::string* error = nullptr) {
    JsonReadContext context;
    bool ok = ReadRecordInto(in, record, context);
    if (!ok && error) *error = context.Error();
    return ok;
}

template <JsonRecord T>
void WriteRecord(const T& record, Json& out) {
    WriteRecordInto(record, out);
}

}  // namespace base
