#pragma once

#include <tsl/ordered_map.h>

#include <functional>
#include <string>
#include <string_view>

namespace base {

// Hash and equality for text keys that also take a string_view or a literal, so that a lookup
// by a key read from a file builds no string.
struct TextKeyHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view key) const { return std::hash<std::string_view>{}(key); }
};
struct TextKeyEqual {
    using is_transparent = void;
    bool operator()(std::string_view a, std::string_view b) const { return a == b; }
};

template <typename Key>
struct OrderedMapTraits {
    using Hash = std::hash<Key>;
    using Equal = std::equal_to<Key>;
};
template <>
struct OrderedMapTraits<std::string> {
    using Hash = TextKeyHash;
    using Equal = TextKeyEqual;
};

// A hash map that walks its entries in insertion order. Anything the game iterates to decide what
// happens next (listeners, tables, rewards) uses it or a vector, never an unordered map, so that a
// run never depends on hash order. erase keeps the order of the rest (and costs O(n)).
template <typename Key, typename Value>
using OrderedMap = tsl::ordered_map<Key, Value, typename OrderedMapTraits<Key>::Hash, typename OrderedMapTraits<Key>::Equal>;

}  // namespace base
