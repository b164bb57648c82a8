#pragma once

// The generic writer and reader of saved fields, included by the .cpp files of the records.

#include <cstdint>
#include <deque>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "base/Log.h"
#include "base/OrderedMap.h"
#include "game/playerdata/IJsonUserData.h"
#include "game/playerdata/SaveDataText.h"

// How each kind of field is spelled in the document. The kinds are tried in a fixed order, scalar
// first: a text is also a range of characters, and must stay one string.
//
//   scalar      bool, integers, floats, std::string, std::optional<std::string> (absent = no key)
//   record      std::unique_ptr / std::shared_ptr of an IJsonUserData
//   dictionary  base::OrderedMap<scalar, V>
//   list        std::vector<E>, std::deque<E>
//   raw         base::Json (inside dictionaries)
namespace savedata {

template <typename T>
struct IsOptionalText : std::false_type {};
template <>
struct IsOptionalText<std::optional<std::string>> : std::true_type {};

template <typename T>
inline constexpr bool kIsScalar = std::is_same_v<T, bool> || std::is_integral_v<T> || std::is_floating_point_v<T> ||
                                  std::is_same_v<T, std::string> || IsOptionalText<T>::value;

template <typename T>
struct RecordPointer : std::false_type {};
template <typename R>
struct RecordPointer<std::unique_ptr<R>> : std::bool_constant<std::is_base_of_v<IJsonUserData, R>> {
    using Record = R;
};
template <typename R>
struct RecordPointer<std::shared_ptr<R>> : std::bool_constant<std::is_base_of_v<IJsonUserData, R>> {
    using Record = R;
};

template <typename T>
struct Dictionary : std::false_type {};
template <typename K, typename V>
struct Dictionary<base::OrderedMap<K, V>> : std::true_type {
    using Key = K;
    using Value = V;
};

template <typename T>
struct List : std::false_type {};
template <typename E>
struct List<std::vector<E>> : std::true_type {
    using Element = E;
};
template <typename E>
struct List<std::deque<E>> : std::true_type {
    using Element = E;
};

// An array or list field: a vector or deque of one element type.
template <typename T>
inline constexpr bool IsArrayOrList = List<T>::value;

template <typename T>
inline constexpr bool kIsRaw = std::is_same_v<T, base::Json>;

template <typename T>
inline constexpr bool kIsSupported = kIsScalar<T> || RecordPointer<T>::value || Dictionary<T>::value || IsArrayOrList<T>;

// The kind of a scalar as a fault message names it ("expected the text of an integer").
template <typename T>
std::string TypeName() {
    if constexpr (std::is_same_v<T, bool>)
        return "a bool";
    else if constexpr (std::is_integral_v<T> && std::is_signed_v<T>)
        return "an integer";
    else if constexpr (std::is_integral_v<T>)
        return "an unsigned integer";
    else if constexpr (std::is_floating_point_v<T>)
        return "a number";
    else
        return "a text";
}

// The text of a scalar; none for an absent text.
template <typename T>
std::optional<std::string> ScalarText(const T& value) {
    if constexpr (IsOptionalText<T>::value) {
        return value;
    } else if constexpr (std::is_same_v<T, std::string>) {
        return value;
    } else if constexpr (std::is_same_v<T, bool>) {
        return playerdata::BoolText(value);
    } else if constexpr (std::is_integral_v<T>) {
        return std::to_string(value);
    } else {
        return playerdata::DoubleText(static_cast<double>(value));
    }
}

// Converts a scalar's text (null: the node held no string). A text field then holds no value, any
// other scalar fails. Returns false when nothing is stored.
template <typename T>
bool ReadScalarText(const std::string* text, std::string_view nodeKind, T& out) {
    if constexpr (IsOptionalText<T>::value) {
        if (text) out = *text;
        else out.reset();
        return true;
    } else if constexpr (std::is_same_v<T, std::string>) {
        if (!text) return false;
        out = *text;
        return true;
    } else {
        if (!text)
            throw playerdata::SaveDataError("expected the text of " + TypeName<T>() + ", found " +
                                            std::string(nodeKind));
        if constexpr (std::is_same_v<T, bool>) {
            auto value = playerdata::ParseBool(*text);
            if (!value) throw playerdata::SaveDataError("\"" + *text + "\" is not True or False");
            out = *value;
        } else if constexpr (std::is_integral_v<T>) {
            // Unsigned fields read through the unsigned parser, so that their upper half is
            // reachable and a count beyond the field's width fails instead of wrapping.
            bool inRange = false;
            if constexpr (std::is_signed_v<T>) {
                auto value = playerdata::ParseInt64(*text);
                inRange = value && *value >= std::numeric_limits<T>::min() && *value <= std::numeric_limits<T>::max();
                if (inRange) out = static_cast<T>(*value);
            } else {
                auto value = playerdata::ParseUInt64(*text);
                inRange = value && *value <= std::numeric_limits<T>::max();
                if (inRange) out = static_cast<T>(*value);
            }
            if (!inRange)
                throw playerdata::SaveDataError("\"" + *text + "\" is not a number of this field's range");
        } else {
            auto value = playerdata::ParseDouble(*text);
            if (!value) throw playerdata::SaveDataError("\"" + *text + "\" is not a number");
            // A double beyond the field's range has no value in it.
            if constexpr (!std::is_same_v<T, double>) {
                if (*value < static_cast<double>(std::numeric_limits<T>::lowest()) ||
                    *value > static_cast<double>(std::numeric_limits<T>::max()))
                    throw playerdata::SaveDataError("\"" + *text + "\" is not a number of this field's range");
            }
            out = static_cast<T>(*value);
        }
        return true;
    }
}

template <typename T>
bool ReadScalar(const base::Json& node, T& out) {
    return ReadScalarText(playerdata::StringOf(node), base::JsonTypeName(node), out);
}

// Whether a value is written at all: an absent text or a missing record writes nothing.
template <typename V>
bool HasValue(const V& value) {
    if constexpr (IsOptionalText<V>::value) return value.has_value();
    else if constexpr (RecordPointer<V>::value) return value != nullptr;
    else return true;
}

template <typename V>
void SaveField(const V& value, base::Json& slot);
template <typename V>
bool ReadField(const base::Json& node, V& out);

template <typename D>
void SaveDic(const D& dictionary, base::Json& object) {
    using K = typename Dictionary<D>::Key;
    using V = typename Dictionary<D>::Value;
    static_assert(kIsScalar<K> && !IsOptionalText<K>::value, "字典的key类型暂不支持序列化");
    static_assert(kIsSupported<V> || kIsRaw<V>, "字典的value类型暂不支持序列化");
    base::JsonMakeObject(object);
    for (const auto& [key, value] : dictionary) {
        if (HasValue(value)) SaveField(value, playerdata::AppendNewMember(object, *ScalarText(key)));
    }
}

template <typename L>
void SaveArray(const L& list, base::Json& array) {
    using E = typename List<L>::Element;
    static_assert(kIsSupported<E>, "数组或者List的元素类型暂不支持序列化");
    base::JsonMakeArray(array);
    for (const auto& element : list) {
        if (HasValue(element)) SaveField(element, base::JsonAppend(array));
    }
}

template <typename D>
D ReadDict(const base::Json& node) {
    using K = typename Dictionary<D>::Key;
    using V = typename Dictionary<D>::Value;
    static_assert(kIsScalar<K> && !IsOptionalText<K>::value, "字典的key类型暂不支持序列化");
    static_assert(kIsSupported<V> || kIsRaw<V>, "字典的value类型暂不支持序列化");
    D dictionary;
    if (!playerdata::IsObjectOrNull(node)) return dictionary;
    playerdata::ForEachMember(node, [&dictionary](const std::string& keyText, const base::Json& valueNode) {
        K key{};
        ReadScalarText(&keyText, "string", key);
        V value{};
        if (!ReadField(valueNode, value)) return;
        if (!dictionary.emplace(std::move(key), std::move(value)).second)
            throw playerdata::SaveDataError("the dictionary key \"" + keyText + "\" repeats an earlier key");
    });
    return dictionary;
}

template <typename L>
L ReadArray(const base::Json& node) {
    using E = typename List<L>::Element;
    static_assert(kIsSupported<E>, "数组或者List的元素类型暂不支持序列化");
    L list;
    if (!playerdata::IsArrayOrNull(node)) return list;
    for (std::size_t i = 0, n = base::JsonSize(node); i < n; ++i) {
        E element{};
        if (ReadField(base::JsonAt(node, i), element)) list.push_back(std::move(element));
    }
    return list;
}

// Writes one value that has one into its slot.
template <typename V>
void SaveField(const V& value, base::Json& slot) {
    if constexpr (kIsScalar<V>) {
        base::JsonWrite(slot, *ScalarText(value));
    } else if constexpr (RecordPointer<V>::value) {
        playerdata::WriteRecord(*value, slot);
    } else if constexpr (Dictionary<V>::value) {
        SaveDic(value, slot);
    } else if constexpr (IsArrayOrList<V>) {
        SaveArray(value, slot);
    } else if constexpr (kIsRaw<V>) {
        base::JsonWrite(slot, value);
    } else {
        static_assert(kIsSupported<V>, "can't save field of type: ");
    }
}

// Reads one value of a dictionary or list; false when it has none.
template <typename V>
bool ReadField(const base::Json& node, V& out) {
    if constexpr (kIsScalar<V>) {
        if constexpr (IsOptionalText<V>::value) {
            if (!playerdata::StringOf(node)) return false;
        }
        return ReadScalar(node, out);
    } else if constexpr (RecordPointer<V>::value) {
        // A record is an object (or null, read as nothing); any other kind fails the read here,
        // also for a record that reads none of its keys yet.
        playerdata::IsObjectOrNull(node);
        out = std::make_unique<typename RecordPointer<V>::Record>();
        out->FromJson(node);
        return true;
    } else if constexpr (Dictionary<V>::value) {
        out = ReadDict<V>(node);
        return true;
    } else if constexpr (IsArrayOrList<V>) {
        out = ReadArray<V>(node);
        return true;
    } else if constexpr (kIsRaw<V>) {
        return base::JsonRead(node, out);
    } else {
        static_assert(kIsSupported<V>, "can't save field of type: ");
        return false;
    }
}

}  // namespace savedata

// One saved field of a record type T: its key (the field's name, leading underscore included) and
// how to write it into a document and read it back.
template <typename T>
struct QUserDataField {
    template <typename M>
    QUserDataField(std::string_view fieldName, M T::*member) : name(fieldName) {
        static_assert(savedata::kIsSupported<M>, "can't save field of type: ");
        write = [member, key = name](const T& data, base::Json& document) {
            const M& value = data.*member;
            // A field without a value leaves the document's key, if any, where it was.
            if (!savedata::HasValue(value)) return;
            if constexpr (savedata::RecordPointer<M>::value) {
                playerdata::WriteRecordMember(*value, document, key);
            } else {
                savedata::SaveField(value, base::SetKeySlot(document, key));
            }
        };
        read = [member, key = name](T& data, const base::Json& document) {
            const base::Json* found = base::FindKey(document, key);
            if (!found) return;
            M& value = data.*member;
            if constexpr (savedata::kIsScalar<M>) {
                savedata::ReadScalar(*found, value);
            } else if constexpr (savedata::RecordPointer<M>::value) {
                if (!value) throw playerdata::SaveDataError("no record to read into");
                playerdata::IsObjectOrNull(*found);
                value->FromJson(*found);
            } else if constexpr (savedata::Dictionary<M>::value) {
                value = savedata::ReadDict<M>(*found);
            } else {
                value = savedata::ReadArray<M>(*found);
            }
        };
    }

    std::string name;
    std::function<void(const T&, base::Json&)> write;
    std::function<void(T&, const base::Json&)> read;
};

// Writes and reads the saved fields of T, in the order T lists them (T::SavedFields(), built once
// per type). Each record makes its own serializer in its constructor.
template <typename T>
class QUserDataSerializer {
public:
    QUserDataSerializer() : _dataFields(&T::SavedFields()) {}

    // Writes every saved field into document: a key that is set again moves to the end, so keys
    // this record does not know stay in front in their old order.
    // Sub-records pass a fresh null node and get a fresh object.
    void ToJson(const T& data, base::Json& document) const {
        if (!base::JsonIsObject(document)) base::JsonMakeObject(document);
        for (const auto& field : *_dataFields) field.write(data, document);
    }

    // Reads every saved field present in json; absent keys keep their values, and null reads as
    // nothing. A node that is no object, or a value that cannot become its field, ends the read
    // with a SaveDataError naming the key; the fields read before it keep their new values.
    void FromJson(T& data, const base::Json& json) const {
        if (!playerdata::IsObjectOrNull(json)) return;
        for (const auto& field : *_dataFields) {
            try {
                field.read(data, json);
            } catch (const playerdata::SaveDataError& error) {
                throw playerdata::SaveDataError(field.name + ": " + error.what());
            }
        }
    }

    const std::vector<QUserDataField<T>>& Fields() const { return *_dataFields; }

private:
    const std::vector<QUserDataField<T>>* _dataFields;
};
