#pragma once

#include "game/playerdata/IJsonUserData.h"

class QUserData;

// The tournament part of the player record: the current period, its score and whether the
// player's whole entry is on the cloud board.
// TODO(feature): its saved fields and the rest of its operations land with the tournament.
class QTournamentData final : public IJsonUserData {
public:
    explicit QTournamentData(QUserData* owner) : _owner(owner) {}

    // False makes the next score write send the whole entry (name, avatar); marks the record changed.
    bool sendProfile() const { return _sendProfile; }
    void SetSendProfile(bool value);
    int eventUniqueId() const { return _eventUniqueId; }
    // Marks the reward of the period as claimed.
    void ClaimReward();

    base::Json ToJson() override;
    void FromJson(const base::Json& json) override;

private:
    QUserData* _owner;
    bool _sendProfile = false;
    int _eventUniqueId = 0;
};
