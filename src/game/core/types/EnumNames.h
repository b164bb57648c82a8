#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string_view>

// Name tables of the small enums that tables, level files and events carry. Each enum in this
// folder is declared once, next to its table of names; files spell a value by its name (the
// enumerator NULL_ is "NULL" in files), and readers parse names ignoring letter case.

// One declared value and the name that files spell it by.
struct EnumNameEntry {
    int value;
    std::string_view name;
};

// Specialised by each enum header: `static constexpr std::array<EnumNameEntry, N> names` in
// value order, and `static constexpr std::string_view typeName`.
template <typename E>
struct EnumNames;

namespace enum_names {

constexpr char FoldAscii(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// Compares ignoring ASCII letter case only, so that no locale changes which names match.
constexpr bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (FoldAscii(a[i]) != FoldAscii(b[i])) return false;
    return true;
}

// The value named by text: a name compared ignoring case, or a text of decimal digits that
// gives the declared value with that number. Digits that name no declared value do not parse,
// so a mistyped number in a file is caught instead of becoming an unnamed value.
constexpr std::optional<int> Parse(std::span<const EnumNameEntry> names, std::string_view text) {
    if (text.empty()) return std::nullopt;
    bool digits = true;
    for (char c : text) digits = digits && c >= '0' && c <= '9';
    if (digits) {
        if (text.size() > 9) return std::nullopt;
        int number = 0;
        for (char c : text) number = number * 10 + (c - '0');
        for (const auto& entry : names)
            if (entry.value == number) return number;
        return std::nullopt;
    }
    for (const auto& entry : names)
        if (EqualsIgnoreCase(entry.name, text)) return entry.value;
    return std::nullopt;
}

constexpr std::string_view NameOf(std::span<const EnumNameEntry> names, int value) {
    for (const auto& entry : names)
        if (entry.value == value) return entry.name;
    return {};
}

}  // namespace enum_names

// The file name of a value; empty for a value that the enum does not declare.
template <typename E>
constexpr std::string_view EnumName(E value) {
    return enum_names::NameOf(EnumNames<E>::names, static_cast<int>(value));
}

template <typename E>
constexpr std::optional<E> ParseEnum(std::string_view text) {
    auto value = enum_names::Parse(EnumNames<E>::names, text);
    if (!value) return std::nullopt;
    return static_cast<E>(*value);
}
