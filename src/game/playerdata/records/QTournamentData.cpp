/*
 * Sets the send-profile flag and notifies the owner on each call, even when the value is
 * unchanged, so the owner must not be null.
 */
#include "game/playerdata/records/QTournamentData.h"

#include "game/playerdata/QUserData.h"

#include <nlohmann/json.hpp>

void QTournamentData::SetSendProfile(bool value) {
    _sendProfile = value;
    _owner->NotifyDataChange();
}

// TODO(feature): the completion flag lands with the tournament.
void QTournamentData::ClaimReward() {}

base::Json QTournamentData::ToJson() { return base::Json::object(); }

void QTournamentData::FromJson(const base::Json&) {}
