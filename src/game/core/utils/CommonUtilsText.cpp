/*
 * Tests, parses, cuts and compares text without keeping state between calls. Inputs are views, so
 * trimming and splitting copy no characters, and the pieces stay usable only while the caller's
 * text lives. Version comparison leans on the two lower layers: it splits both texts at dots and
 * gives each pair of parts to the integer parser, which trims before reading.
 */
#include "game/core/utils/CommonUtilsText.h"

#include "base/Log.h"
#include "base/Text.h"

#include <charconv>
#include <climits>
#include <vector>

namespace CommonUtils {
namespace {

// Takes one UTF-16 unit, so a character beyond 0xFFFF has to be counted by the caller as two units
// of 1. U+FEFF itself weighs 1, while a full-width form such as U+FF01 weighs 2.
int Utf16Weight(char32_t unit) { return (unit >= 0x4E00 && unit <= 0x9FFF) || unit > 0xFEFF ? 2 : 1; }

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }

std::string_view Trim(std::string_view text) {
    while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
    return text;
}

// Empty parts are kept, so n dots give n + 1 parts: "1..2" gives "1", "" and "2", and an empty
// text gives one empty part.
std::vector<std::string_view> SplitAtDots(std::string_view text) {
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    for (;;) {
        std::size_t dot = text.find('.', start);
        parts.push_back(text.substr(start, dot == std::string_view::npos ? std::string_view::npos : dot - start));
        if (dot == std::string_view::npos) return parts;
        start = dot + 1;
    }
}

}  // namespace

bool IsStringAbsoluteEqualIgnoreCase(std::optional<std::string_view> a, std::optional<std::string_view> b) {
    if (!a || !b) return !a && !b;
    return base::EqualsIgnoreCase(*a, *b);
}

bool IsConfigStringNull(std::optional<std::string_view> text) {
    if (!text) return true;
    std::string_view trimmed = Trim(*text);
    return trimmed.empty() || trimmed == "_null";
}

bool TryParseInt(std::string_view text, int& value) {
    text = Trim(text);
    bool negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    // std::from_chars accepts a minus sign of its own, so without this digit test "+-5" would read
    // as -5.
    if (text.empty() || text.front() < '0' || text.front() > '9') return false;
    // Read the magnitude wide, so that INT_MIN reads and anything beyond int is refused.
    long long magnitude = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), magnitude);
    // The end check refuses trailing characters, as in "12a"; the error check refuses digits too
    // many even for long long.
    if (error != std::errc() || end != text.data() + text.size()) return false;
    long long signedValue = negative ? -magnitude : magnitude;
    if (signedValue < INT_MIN || signedValue > INT_MAX) return false;
    value = static_cast<int>(signedValue);
    return true;
}

int compareVersion(std::optional<std::string_view> version1, std::optional<std::string_view> version2) {
    if (!version1 || !version2 || version1->empty() || version2->empty()) return -1;
    std::vector<std::string_view> a = SplitAtDots(*version1);
    std::vector<std::string_view> b = SplitAtDots(*version2);
    for (std::size_t i = 0; i < a.size() && i < b.size(); ++i) {
        int x = 0, y = 0;
        // A part that is empty or outside int also becomes 0, so "1.x" and "1.0" compare as equal.
        if (!TryParseInt(a[i], x)) x = 0;
        if (!TryParseInt(b[i], y)) y = 0;
        if (x != y) return x > y ? 1 : -1;
    }
    if (a.size() == b.size()) return 0;
    return a.size() < b.size() ? -1 : 1;
}

std::string LimitStringLen(std::string_view s, int maxLen) {
    int count = 0;
    for (std::size_t pos = 0; pos < s.size();) {
        const std::size_t start = pos;
        const char32_t c = base::DecodeUtf8(s, pos);
        // Decoding moves pos past the character, while start keeps its first byte for the case
        // that leaves it out. With maxLen 3, "ab中c" counts 1, 2, 4 and returns "ab中", one above
        // the limit.
        if (c > 0xFFFF) {
            // The high half alone reaching the limit would cut the pair: leave it out.
            if (++count >= maxLen) return std::string(s.substr(0, start));
            if (++count >= maxLen) return std::string(s.substr(0, pos));
        } else if ((count += Utf16Weight(c)) >= maxLen) {
            return std::string(s.substr(0, pos));
        }
    }
    return std::string(s);
}

bool InputValidation(std::string_view str) {
    if (str.empty()) return false;
    constexpr std::string_view kForbidden = "*?|\\/:\"'<>#{}%~&[]\t";
    // The search goes byte by byte, which suits UTF-8 because multi-byte characters contain no
    // ASCII bytes. back() relies on the empty text having been refused above.
    if (str.find_first_of(kForbidden) != std::string_view::npos || str.back() == '.' || str.back() == ' ') {
        base::Log::Error("含有非法字符");
        return false;
    }
    return true;
}

}  // namespace CommonUtils
