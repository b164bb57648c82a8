#pragma once

#include <fmt/format.h>

#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <span>
#include <string_view>
#include <type_traits>
#include <vector>

// An enum is declared once, with its name table:
//
//     POMVALE_ENUM(ItemType, int, INVALID = 0, COIN = 1, GEM = 2, NULL_ = 99)
//
// declares `enum class ItemType : int { ... }` and a name table found by argument-dependent
// lookup. Files and logs spell an enumerator as written, except that a trailing underscore (the
// `NULL_` that stands for "NULL", which C++ takes for itself) is dropped. Values must be plain
// constants: an enumerator defined from another one does not compile in the table.
// POMVALE_NESTED_ENUM does the same inside a class.

namespace base {

template <typename E>
struct EnumEntry {
    E value;
    std::string_view name;
};

namespace detail {

// Splits the text of an enumerator list ("A = 1, B, NULL_") into names, trailing underscore dropped.
std::vector<std::string_view> SplitEnumNames(std::string_view declaration);
bool EqualsIgnoreAsciiCase(std::string_view a, std::string_view b);

// Takes Name::X or Name::X = 3 inside the table's initializer and keeps only the value.
template <typename E>
struct EnumEater {
    E value;
    constexpr explicit EnumEater(E v) : value(v) {}
    template <typename Any>
    constexpr EnumEater& operator=(Any) { return *this; }
};

}  // namespace detail

// The names of one enum, in declaration order, with lookups both ways.
template <typename E>
class EnumTable {
public:
    using Underlying = std::underlying_type_t<E>;

    EnumTable(std::string_view typeName, std::string_view declaration, std::initializer_list<E> values)
        : typeName_(typeName) {
        auto names = detail::SplitEnumNames(declaration);
        std::size_t i = 0;
        for (E value : values) entries_.push_back({value, i < names.size() ? names[i] : std::string_view{}}), ++i;
        for (std::uint32_t k = 0; k < entries_.size(); ++k) byName_.push_back(k), byValue_.push_back(k);
        std::stable_sort(byName_.begin(), byName_.end(),
                         [this](auto a, auto b) { return entries_[a].name < entries_[b].name; });
        std::stable_sort(byValue_.begin(), byValue_.end(), [this](auto a, auto b) {
            return static_cast<Underlying>(entries_[a].value) < static_cast<Underlying>(entries_[b].value);
        });
    }

    // The enum's own name, for messages ("ItemType").
    std::string_view TypeName() const { return typeName_; }
    std::span<const EnumEntry<E>> Entries() const { return entries_; }
    std::size_t Count() const { return entries_.size(); }

    // The first name declared for the value; empty for a value that has no name.
    std::string_view Name(E value) const {
        auto key = static_cast<Underlying>(value);
        auto found = std::lower_bound(byValue_.begin(), byValue_.end(), key, [this](auto index, Underlying v) {
            return static_cast<Underlying>(entries_[index].value) < v;
        });
        if (found == byValue_.end() || entries_[*found].value != value) return {};
        return entries_[*found].name;
    }

    // Exact match, as level files and tables require.
    std::optional<E> FromName(std::string_view name) const {
        auto found = std::lower_bound(byName_.begin(), byName_.end(), name,
                                      [this](auto index, std::string_view n) { return entries_[index].name < n; });
        if (found == byName_.end() || entries_[*found].name != name) return std::nullopt;
        return entries_[*found].value;
    }

    // Letter case ignored under culture-independent rules; the first declared match wins.
    std::optional<E> FromNameIgnoreCase(std::string_view name) const {
        for (const auto& entry : entries_) {
            if (detail::EqualsIgnoreAsciiCase(entry.name, name)) return entry.value;
        }
        return std::nullopt;
    }

    bool Contains(E value) const { return !Name(value).empty(); }

private:
    std::string_view typeName_;
    std::vector<EnumEntry<E>> entries_;
    std::vector<std::uint32_t> byName_;
    std::vector<std::uint32_t> byValue_;
};

// An enum declared with POMVALE_ENUM or POMVALE_NESTED_ENUM.
template <typename E>
concept NamedEnum = std::is_enum_v<E> && requires(E e) {
    { PomvaleEnumTable(e) } -> std::same_as<const EnumTable<E>&>;
};

template <NamedEnum E>
const EnumTable<E>& EnumTableOf() {
    return PomvaleEnumTable(E{});
}
template <NamedEnum E>
std::string_view EnumName(E value) {
    return EnumTableOf<E>().Name(value);
}
template <NamedEnum E>
std::optional<E> EnumFromName(std::string_view name) {
    return EnumTableOf<E>().FromName(name);
}
template <NamedEnum E>
std::optional<E> EnumFromNameIgnoreCase(std::string_view name) {
    return EnumTableOf<E>().FromNameIgnoreCase(name);
}
template <NamedEnum E>
std::span<const EnumEntry<E>> EnumEntries() {
    return EnumTableOf<E>().Entries();
}

}  // namespace base

// Logs print the name, or the number for a value without one.
template <base::NamedEnum E>
struct fmt::formatter<E> : fmt::formatter<std::string_view> {
    template <typename Context>
    auto format(E value, Context& context) const {
        std::string_view name = base::EnumName(value);
        if (!name.empty()) return fmt::formatter<std::string_view>::format(name, context);
        auto number = fmt::format("{}", static_cast<std::underlying_type_t<E>>(value));
        return fmt::formatter<std::string_view>::format(number, context);
    }
};

// Applies macro(fixed, x) to every further argument; C++20 __VA_OPT__ recursion, up to 1024 items.
#define POMVALE_PARENS_ ()
#define POMVALE_EXPAND_(...) POMVALE_EXPAND4_(POMVALE_EXPAND4_(POMVALE_EXPAND4_(POMVALE_EXPAND4_(__VA_ARGS__))))
#define POMVALE_EXPAND4_(...) POMVALE_EXPAND3_(POMVALE_EXPAND3_(POMVALE_EXPAND3_(POMVALE_EXPAND3_(__VA_ARGS__))))
#define POMVALE_EXPAND3_(...) POMVALE_EXPAND2_(POMVALE_EXPAND2_(POMVALE_EXPAND2_(POMVALE_EXPAND2_(__VA_ARGS__))))
#define POMVALE_EXPAND2_(...) POMVALE_EXPAND1_(POMVALE_EXPAND1_(POMVALE_EXPAND1_(POMVALE_EXPAND1_(__VA_ARGS__))))
#define POMVALE_EXPAND1_(...) __VA_ARGS__
#define POMVALE_FOR_EACH_(macro, fixed, ...) \
    __VA_OPT__(POMVALE_EXPAND_(POMVALE_FOR_EACH_HELPER_(macro, fixed, __VA_ARGS__)))
#define POMVALE_FOR_EACH_HELPER_(macro, fixed, first, ...) \
    macro(fixed, first) __VA_OPT__(POMVALE_FOR_EACH_AGAIN_ POMVALE_PARENS_(macro, fixed, __VA_ARGS__))
#define POMVALE_FOR_EACH_AGAIN_() POMVALE_FOR_EACH_HELPER_

#define POMVALE_ENUM_VALUE_(Name, item) ((::base::detail::EnumEater<Name>)Name::item).value,

#define POMVALE_ENUM_TABLE_BODY_(Name, ...)                                                              \
    {                                                                                                    \
        static const ::base::EnumTable<Name> table(#Name, #__VA_ARGS__,                                         \
                                                   {POMVALE_FOR_EACH_(POMVALE_ENUM_VALUE_, Name, __VA_ARGS__)}); \
        return table;                                                                                    \
    }

#define POMVALE_ENUM(Name, Underlying, ...)               \
    enum class Name : Underlying { __VA_ARGS__ };         \
    inline const ::base::EnumTable<Name>& PomvaleEnumTable(Name) POMVALE_ENUM_TABLE_BODY_(Name, __VA_ARGS__)

#define POMVALE_NESTED_ENUM(Name, Underlying, ...)        \
    enum class Name : Underlying { __VA_ARGS__ };         \
    friend const ::base::EnumTable<Name>& PomvaleEnumTable(Name) POMVALE_ENUM_TABLE_BODY_(Name, __VA_ARGS__)
