#pragma once

#include "base/EnumNames.h"

#include <cstddef>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

// How table cells name enum values: a name compared ignoring letter case, or the value's number
// in digits. The enums themselves are declared once, with POMVALE_ENUM; these helpers read their
// name tables with the table format's rules, and the generated column-index enums list their
// names in the same form.

// One declared value and the name that files spell it by.
struct EnumNameEntry {
    int value;
    std::string_view name;
};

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

// The names of a POMVALE_ENUM enum in the table helpers' form, built once.
template <base::NamedEnum E>
std::span<const EnumNameEntry> TableEnumNames() {
    static const std::vector<EnumNameEntry> names = [] {
        std::vector<EnumNameEntry> out;
        for (const auto& entry : base::EnumEntries<E>()) out.push_back({static_cast<int>(entry.value), entry.name});
        return out;
    }();
    return names;
}
