#pragma once

#include "base/EnumNames.h"
#include "base/Text.h"

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

// Enumeration values by the names they are declared with (NORMAL_A, LOCK_CHAIN, Fish; the
// enumerator NULL_ is "NULL"), for enums declared with POMVALE_ENUM.
namespace CommonUtils {
namespace detail {

template <base::NamedEnum E>
std::optional<E> FindEnumName(std::string_view text, bool ignoreCase) {
    return ignoreCase ? base::EnumFromNameIgnoreCase<E>(text) : base::EnumFromName<E>(text);
}

[[noreturn]] void ThrowAbsentEnumText();
[[noreturn]] void ThrowUnknownEnumName(std::string_view text);

}  // namespace detail

// The value whose name is the text, letter case ignored when asked. A name the enum does not
// declare stops the caller with std::invalid_argument, as does an absent text; numbers are not
// names.
template <typename E>
E ParseEnum(std::optional<std::string_view> text, bool ignoreCase = false) {
    if (!text) detail::ThrowAbsentEnumText();
    if (auto value = detail::FindEnumName<E>(*text, ignoreCase)) return *value;
    detail::ThrowUnknownEnumName(*text);
}

// The value whose name is exactly the text, with the same letter case, else the default.
// ignoreCase is accepted and changes nothing: level files spell names exactly, and a differently
// cased name is a mistake that must read as the default. An absent text throws
// std::invalid_argument (callers test for it first).
template <typename E>
E TryParseEnum(std::optional<std::string_view> text, E defaultValue, bool ignoreCase = false) {
    (void)ignoreCase;
    if (!text) detail::ThrowAbsentEnumText();
    return detail::FindEnumName<E>(*text, false).value_or(defaultValue);
}

}  // namespace CommonUtils
