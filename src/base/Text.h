#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace base {

// Text helpers that do not depend on the device's language: keys, codes and names compared
// ignoring letter case, and UTF-8 measured in code points. Case mapping is Unicode's simple
// one-to-one mapping for Latin, Greek, Cyrillic and full-width Latin letters; other characters
// stay as they are. A byte that is not valid UTF-8 counts as one character and is kept.

bool EqualsIgnoreCase(std::string_view a, std::string_view b);
// <0, 0 or >0, ordering by upper-cased code points.
int CompareIgnoreCase(std::string_view a, std::string_view b);
bool StartsWithIgnoreCase(std::string_view text, std::string_view prefix);
std::string ToUpperInvariant(std::string_view text);
std::string ToLowerInvariant(std::string_view text);

char32_t ToUpperCodePoint(char32_t c);
char32_t ToLowerCodePoint(char32_t c);

// Decodes the code point at pos and advances pos past it; an invalid byte yields U+FFFD and one byte.
char32_t DecodeUtf8(std::string_view text, std::size_t& pos);
void AppendUtf8(std::string& out, char32_t c);
std::size_t CodePointCount(std::string_view text);
// The longest prefix of at most count code points; never cuts a character in half.
std::string_view TruncateCodePoints(std::string_view text, std::size_t count);

}  // namespace base
