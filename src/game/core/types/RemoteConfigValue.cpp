/*
 * Reads a configuration text as a number or a flag, ignoring whitespace around it; the flag falls
 * back on the number, so "2" is true and "yes" is false.
 */
#include "game/core/types/RemoteConfigValue.h"

#include "base/Text.h"

#include <charconv>
#include <string_view>

namespace {

std::string_view Trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

}  // namespace

std::int64_t RemoteConfigValue::LongValue() const {
    std::string_view digits = Trimmed(text);
    std::int64_t value = 0;
    auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    // The end check rejects partly numeric text: "12abc" gives 0, as does a number beyond 64 bits.
    return error == std::errc() && end == digits.data() + digits.size() ? value : 0;
}

bool RemoteConfigValue::BoolValue() const {
    std::string_view word = Trimmed(text);
    if (base::EqualsIgnoreCase(word, "true")) return true;
    return LongValue() != 0;
}
