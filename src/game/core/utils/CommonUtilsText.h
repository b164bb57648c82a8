#pragma once

#include <optional>
#include <string>
#include <string_view>

// Text tests and conversions of the game's utilities. An absent text (a missing table cell or
// field) is std::nullopt, which is not the same as an empty one.
namespace CommonUtils {

// The length of an entered redeem code; the code dialog limits its input to it.
inline constexpr int MD5_REDEEM_CODE_LENGTH = 26;

// Equal ignoring letter case under culture-independent rules; two absent texts are equal, and an
// absent text equals no present one.
bool IsStringAbsoluteEqualIgnoreCase(std::optional<std::string_view> a, std::optional<std::string_view> b);

// A configuration cell counts as empty when absent, blank, or exactly "_null" once trimmed.
bool IsConfigStringNull(std::optional<std::string_view> text);

// Text the player types (a gift code, a name), cut where its weight reaches maxLen, the unit that
// reaches it included. Weights count UTF-16 units: CJK ideographs (U+4E00-U+9FFF) and units above
// U+FEFF count 2, the rest 1. A character outside the basic plane is two units; when the count
// reaches maxLen on its first, the character is left out whole rather than cut in half.
std::string LimitStringLen(std::string_view s, int maxLen);
// Whether typed text may be taken: not empty, none of * ? | \ / : " ' < > # { } % ~ & [ ] or a
// tab, and not ending with a full stop or a space. A refusal for a character writes the log line.
bool InputValidation(std::string_view str);

inline int Bool2Int(bool value) { return value ? 1 : 0; }
inline bool Int2Bool(int value) { return value != 0; }

// Compares dotted versions part by part as numbers (a part that is no number counts as 0); with
// all compared parts equal, the one with fewer parts is older: 1.2 < 1.2.0, 1.9 < 1.10. 1, 0 or
// -1; -1 when either text is absent or empty.
int compareVersion(std::optional<std::string_view> version1, std::optional<std::string_view> version2);

// Reads a whole piece as a decimal int the way configuration texts write one: blanks around it
// and a leading sign allowed, nothing else. False (and value untouched) for anything else or a
// number outside int.
bool TryParseInt(std::string_view text, int& value);

}  // namespace CommonUtils
