/*
 * Writes an empty object, not null, whatever inviteInfo holds.
 */
#include "game/playerdata/QUserInviteData.h"

#include <nlohmann/json.hpp>

base::Json QUserInviteData::ToJson() { return base::Json::object(); }
