/*
 * Walks UTF-8 text one code point at a time and maps, compares, counts or cuts it. DecodeUtf8 is
 * the base of all the text functions: it moves the position by at least one byte on any input, so
 * their loops end even on broken text. Case is ignored by upper-casing both sides with
 * ToUpperCodePoint, with no locale involved.
 */
#include "base/Text.h"

namespace base {
namespace {

// Letters in U+0100..U+017F and the Cyrillic extensions come in upper/lower pairs.
bool InPairs(char32_t c, char32_t first, char32_t last) { return c >= first && c <= last; }

}  // namespace

char32_t ToUpperCodePoint(char32_t c) {
    if (c < 0x80) return c >= 'a' && c <= 'z' ? c - 0x20 : c;
    // 0xF7 is the division sign, not a letter. 0xDF, just below the range, has no single-character
    // capital here and stays.
    if ((c >= 0xE0 && c <= 0xFE && c != 0xF7)) return c - 0x20;
    if (c == 0xFF) return 0x178;
    // In these ranges the capital is even: 0x101 becomes 0x100. The gaps between them hold
    // characters that break the pattern.
    if (InPairs(c, 0x100, 0x12F) || InPairs(c, 0x132, 0x137) || InPairs(c, 0x14A, 0x177)) return c & ~1u;
    // Here the capital is odd: 0x13A becomes 0x139.
    if (InPairs(c, 0x139, 0x148) || InPairs(c, 0x179, 0x17E)) return (c & 1u) ? c : c - 1;
    if (c >= 0x3B1 && c <= 0x3C9 && c != 0x3C2) return c - 0x20;
    // Final sigma shares its capital with 0x3C3, so upper-casing and then lower-casing 0x3C2 gives
    // 0x3C3.
    if (c == 0x3C2) return 0x3A3;
    if (c >= 0x430 && c <= 0x44F) return c - 0x20;
    if (c >= 0x450 && c <= 0x45F) return c - 0x50;
    if (InPairs(c, 0x460, 0x481) || InPairs(c, 0x48A, 0x4BF) || InPairs(c, 0x4D0, 0x4FF)) return c & ~1u;
    if (c >= 0xFF41 && c <= 0xFF5A) return c - 0x20;
    return c;
}

char32_t ToLowerCodePoint(char32_t c) {
    if (c < 0x80) return c >= 'A' && c <= 'Z' ? c + 0x20 : c;
    if ((c >= 0xC0 && c <= 0xDE && c != 0xD7)) return c + 0x20;
    if (c == 0x178) return 0xFF;
    if (InPairs(c, 0x100, 0x12F) || InPairs(c, 0x132, 0x137) || InPairs(c, 0x14A, 0x177)) return c | 1u;
    if (InPairs(c, 0x139, 0x148) || InPairs(c, 0x179, 0x17E)) return (c & 1u) ? c + 1 : c;
    // 0x3A2 is unassigned; adding 0x20 would turn it into final sigma.
    if (c >= 0x391 && c <= 0x3A9 && c != 0x3A2) return c + 0x20;
    if (c >= 0x410 && c <= 0x42F) return c + 0x20;
    if (c >= 0x400 && c <= 0x40F) return c + 0x50;
    if (InPairs(c, 0x460, 0x481) || InPairs(c, 0x48A, 0x4BF) || InPairs(c, 0x4D0, 0x4FF)) return c | 1u;
    if (c >= 0xFF21 && c <= 0xFF3A) return c + 0x20;
    return c;
}

// pos must be below text.size(), as the lead byte is read unchecked.
char32_t DecodeUtf8(std::string_view text, std::size_t& pos) {
    auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    unsigned char lead = byte(pos);
    if (lead < 0x80) {
        ++pos;
        return lead;
    }
    // Counts the continuation bytes. Stray continuation bytes and the leads 0xC0 and 0xC1, which
    // could only start overlong forms, give -1.
    int extra = lead >= 0xF0 && lead <= 0xF4 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC2 && lead < 0xE0 ? 1 : -1;
    if (lead >= 0xF5) extra = -1;
    // The second test catches a sequence cut off by the end of the text: a three-byte lead at 3 in
    // a text of 5 bytes would need index 5.
    if (extra < 0 || pos + static_cast<std::size_t>(extra) >= text.size()) {
        ++pos;
        return 0xFFFD;
    }
    // The mask keeps the lead's payload bits: 0x1F, 0x0F or 0x07 for 1, 2 or 3 further bytes. E2
    // 82 AC goes 0x2, 0x82, 0x20AC.
    char32_t c = lead & (0x3F >> extra);
    for (int i = 1; i <= extra; ++i) {
        unsigned char next = byte(pos + i);
        if ((next & 0xC0) != 0x80) {
            // Only the lead is skipped, so a good character after it survives: C3 41 gives U+FFFD,
            // then "A".
            ++pos;
            return 0xFFFD;
        }
        c = (c << 6) | (next & 0x3F);
    }
    // Overlong forms, surrogates and values past U+10FFFF are not characters.
    static constexpr char32_t kMin[] = {0, 0x80, 0x800, 0x10000};
    if (c < kMin[extra] || (c >= 0xD800 && c <= 0xDFFF) || c > 0x10FFFF) {
        ++pos;
        return 0xFFFD;
    }
    pos += extra + 1;
    return c;
}

void AppendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

namespace {

// Each mapping here keeps the encoded length, so the result has as many bytes as text and the
// reserve is enough.
template <typename Map>
std::string MapCase(std::string_view text, Map map) {
    std::string out;
    out.reserve(text.size());
    std::size_t pos = 0;
    while (pos < text.size()) {
        std::size_t start = pos;
        char32_t c = DecodeUtf8(text, pos);
        char32_t mapped = map(c);
        // Invalid bytes and unchanged characters are copied as they were.
        if (mapped == c) out.append(text.substr(start, pos - start));
        else AppendUtf8(out, mapped);
    }
    return out;
}

}  // namespace

std::string ToUpperInvariant(std::string_view text) { return MapCase(text, ToUpperCodePoint); }
std::string ToLowerInvariant(std::string_view text) { return MapCase(text, ToLowerCodePoint); }

// Every invalid byte decodes to U+FFFD, so two different ones compare equal. When one text is a
// prefix of the other, the shorter sorts first: "ab" before "ABC".
int CompareIgnoreCase(std::string_view a, std::string_view b) {
    std::size_t i = 0, j = 0;
    while (i < a.size() && j < b.size()) {
        char32_t x = ToUpperCodePoint(DecodeUtf8(a, i));
        char32_t y = ToUpperCodePoint(DecodeUtf8(b, j));
        if (x != y) return x < y ? -1 : 1;
    }
    if (i < a.size()) return 1;
    if (j < b.size()) return -1;
    return 0;
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) { return CompareIgnoreCase(a, b) == 0; }

// An empty prefix matches any text, even an empty one.
bool StartsWithIgnoreCase(std::string_view text, std::string_view prefix) {
    std::size_t i = 0, j = 0;
    while (j < prefix.size()) {
        if (i >= text.size()) return false;
        if (ToUpperCodePoint(DecodeUtf8(text, i)) != ToUpperCodePoint(DecodeUtf8(prefix, j))) return false;
    }
    return true;
}

std::size_t CodePointCount(std::string_view text) {
    std::size_t count = 0;
    for (std::size_t pos = 0; pos < text.size(); ++count) DecodeUtf8(text, pos);
    return count;
}

// The result is a view into text and lives no longer than its storage. A count past the end gives
// the whole text.
std::string_view TruncateCodePoints(std::string_view text, std::size_t count) {
    std::size_t pos = 0;
    for (std::size_t n = 0; n < count && pos < text.size(); ++n) DecodeUtf8(text, pos);
    return text.substr(0, pos);
}

}  // namespace base
