#pragma once

#include "base/Json.h"

#include <string>
#include <string_view>

namespace base {

// Nesting deeper than this is refused by every reader of outside text (level files, tables,
// templates, clips, preferences, records): ParseJson applies it. The deepest text the game writes
// is a template of 13 levels; a much deeper one would overflow the stack when the document is
// later copied, printed or walked.
inline constexpr int kMaxJsonDepth = 256;

// Whether no array or object of the text nests deeper than limit, strings skipped. Ill-formed text
// is left to the parser; the answer only has to be right for text that parses.
bool JsonWithinDepth(std::string_view text, int limit = kMaxJsonDepth);

// ParseJson with a limit of its own, for readers that know their documents to be shallower.
bool ParseJsonWithin(std::string_view text, int maxDepth, Json& out, std::string* error = nullptr);

}  // namespace base
