/*
 * Reads server numbers that may come as text or as JSON numbers, with 0 for whatever cannot be
 * read.
 */
#include "game/playerdata/server/ServerNumbers.h"

#include "game/playerdata/SaveDataText.h"

namespace QJson {

std::int64_t ReadInt64(const base::Json& object, std::string_view key) {
    const base::Json* value = base::FindKey(object, key);
    if (!value) return 0;
    if (const std::string* text = playerdata::StringOf(*value))
        return playerdata::ParseInt64(*text).value_or(0);
    return base::GetInt64(object, key, 0);
}

int ReadInt32(const base::Json& object, std::string_view key) {
    const base::Json* value = base::FindKey(object, key);
    if (!value) return 0;
    // Parsed straight to 32 bits, not narrowed from ReadInt64, so a text too large is not cut to a
    // wrong number.
    if (const std::string* text = playerdata::StringOf(*value))
        return playerdata::ParseInt32(*text).value_or(0);
    return base::GetInt(object, key, 0);
}

}  // namespace QJson
