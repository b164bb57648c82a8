#pragma once

#include <fmt/format.h>

#include <span>
#include <string>
#include <vector>

// The game's utilities are one namespace, split by theme over headers so that a folder can add
// its own (ui/ adds the screen helpers) without core including it. This header: collections.
namespace CommonUtils {

// Adds every element of the collection to the set and returns the set.
template <typename Set, typename Collection>
Set& AddRange(Set& set, const Collection& collection) {
    for (const auto& item : collection) set.insert(item);
    return set;
}

// The collection's elements, in its own order.
template <typename Collection>
auto CollectionToArray(const Collection& collection) {
    return std::vector<typename Collection::value_type>(collection.begin(), collection.end());
}

// "{ k=v  k2=v2 }" in the map's own order; "{}" for an empty map.
template <typename Map>
std::string ToPrettyString(const Map& map) {
    std::string text = "{";
    for (const auto& [key, value] : map) text += fmt::format(" {0}={1} ", key, value);
    return text + "}";
}

// Index of the largest value, the first of several equal ones; 0 for an empty list.
int GetListMaxIndex(std::span<const int> list);

// True when the list is non-empty and every value equals the first.
bool IsAllTheSame(std::span<const int> list);

}  // namespace CommonUtils
