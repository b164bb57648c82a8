/*
 * Builds the column's member name from a key and scans the table's name list for it, with one
 * cache per table so that a repeated key costs a single hash lookup. The caches are shared by the
 * whole process and a miss inserts into them without a lock, so calls must not overlap on two
 * threads.
 */
#include "game/config/QM3TableNames.h"

#include "game/config/tables/QTableM3Msg.h"
#include "game/config/tables/QTableM3Swap.h"

#include <span>
#include <stdexcept>
#include <unordered_map>

namespace {

int Lookup(std::unordered_map<std::string, int>& cache, std::span<const EnumNameEntry> names,
           const std::string& key, std::string_view table) {
    auto found = cache.find(key);
    if (found != cache.end()) return found->second;
    std::string name = "ID_";
    // Only a to z change, so "Line_erase" also finds ID_LINE_ERASE but takes a cache entry of its
    // own.
    for (char c : key) name += (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
    for (const auto& entry : names) {
        if (entry.name == name) {
            cache.emplace(key, entry.value);
            return entry.value;
        }
    }
    // A failed key is not cached, so asking again scans again and throws again.
    throw std::out_of_range("no column " + name + " in table " + std::string(table));
}

std::unordered_map<std::string, int> m3MsgEnumMap_;
std::unordered_map<std::string, int> m3SwapEnumMap_;

}  // namespace

int QM3TableNames::GetMsgEnumByString(const std::string& key) {
    return Lookup(m3MsgEnumMap_, QTableM3Msg::ID_NAMES, key, QTableM3Msg::TABLE_KEY);
}

int QM3TableNames::GetSwapEnumByString(const std::string& key) {
    return Lookup(m3SwapEnumMap_, QTableM3Swap::ID_NAMES, key, QTableM3Swap::TABLE_KEY);
}
