#pragma once

#include <optional>
#include <string>
#include <string_view>

// The stored form of a record's text: UTF-8 of the scrambled UTF-16 units. Decoding is strict, so
// a damaged byte is a failed read and never a silently different record.
namespace playerdata {

inline constexpr std::string_view kUtf8Bom = "\xEF\xBB\xBF";

// Strict UTF-8 to UTF-16: refuses cut sequences, overlong forms, encoded surrogates and code
// points above U+10FFFF.
std::optional<std::u16string> Utf8ToUtf16(std::string_view utf8);
// Strict UTF-16 to UTF-8: refuses unpaired surrogates.
std::optional<std::string> Utf16ToUtf8(std::u16string_view utf16);

// Scrambles or unscrambles UTF-8 text through its UTF-16 units (one call does both, as the
// scrambler does); none when the input is not valid UTF-8.
std::optional<std::string> ScrambleUtf8(std::string_view utf8);

// The bytes of a device save file for a document's text: the byte-order mark, then the scrambled
// text. None when the text is not valid UTF-8.
std::optional<std::string> SaveFileBytes(std::string_view documentText);
// The document text in a save file's bytes, the byte-order mark skipped when present; none when
// the bytes are not valid UTF-8. A file written before scrambling existed comes back scrambled,
// which the caller detects by its parse.
std::optional<std::string> SaveFileText(std::string_view bytes);

}  // namespace playerdata
