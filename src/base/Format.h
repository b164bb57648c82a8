#pragma once

#include "base/Culture.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

namespace base {

// One value handed to a composite format: an integer, a float, a bool or a text.
class FormatArg {
public:
    enum class Kind { Int, UInt, Float, Double, Bool, Text };

    template <typename T>
        requires(std::is_integral_v<T> && std::is_signed_v<T> && !std::is_same_v<T, bool> && !std::is_same_v<T, char>)
    FormatArg(T value) : kind_(Kind::Int), int_(value) {}
    template <typename T>
        requires(std::is_integral_v<T> && std::is_unsigned_v<T> && !std::is_same_v<T, bool>)
    FormatArg(T value) : kind_(Kind::UInt), uint_(value) {}
    FormatArg(float value) : kind_(Kind::Float), double_(value) {}
    FormatArg(double value) : kind_(Kind::Double), double_(value) {}
    FormatArg(bool value) : kind_(Kind::Bool), int_(value) {}
    FormatArg(std::string_view value) : kind_(Kind::Text), text_(value) {}
    FormatArg(const char* value) : kind_(Kind::Text), text_(value) {}
    FormatArg(const std::string& value) : kind_(Kind::Text), text_(value) {}

    Kind kind() const { return kind_; }
    std::int64_t AsInt() const { return int_; }
    std::uint64_t AsUInt() const { return uint_; }
    double AsDouble() const { return double_; }
    std::string_view AsText() const { return text_; }

private:
    Kind kind_;
    union {
        std::int64_t int_;
        std::uint64_t uint_;
        double double_;
    };
    std::string_view text_;
};

// Composite formats as the game's texts are written: "{0}", "{1,5}" (right-aligned in 5),
// "{0,-5}" (left-aligned), "{0:D2}", "{0,8:N1}", and "{{" / "}}" for braces. Numbers take the
// standard specifiers D (integers, zero-padded), F (fixed), N (fixed with group separators) and
// G (general; shortest round-trip text when no precision is given), with the given culture's
// separators; a format on a text or bool is ignored. Midpoints round away from zero.
//
// The format is data (a table's text), never a fmt format string. A malformed one (an unclosed
// brace, an index without a value, a specifier the value cannot take) gives nullopt here...
std::optional<std::string> TryFormat(const Culture& culture, std::string_view format, std::span<const FormatArg> args);
// ...and the unformatted text here, which is what the player then sees.
std::string FormatWith(const Culture& culture, std::string_view format, std::span<const FormatArg> args);

// The same with the device's culture.
template <typename... Args>
std::string Format(std::string_view format, const Args&... args) {
    if constexpr (sizeof...(Args) == 0) {
        return FormatWith(Culture::Device(), format, {});
    } else {
        const FormatArg values[] = {FormatArg(args)...};
        return FormatWith(Culture::Device(), format, values);
    }
}

// One number under a standard specifier ("F0", "D2", "N", "G", empty for G); nullopt when the
// specifier is not one of these or the value cannot take it (D on a float).
std::optional<std::string> FormatNumber(const Culture& culture, const FormatArg& value, std::string_view specifier);

}  // namespace base
