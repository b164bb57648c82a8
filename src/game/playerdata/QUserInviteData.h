#pragma once

#include "base/OrderedMap.h"
#include "game/playerdata/IJsonUserData.h"

#include <string>

class QUserData;

// Invitation info of friends. The record type exists for the file format's sake; the player record
// holds none and nothing creates one.
class QUserInviteData final : public IJsonUserData {
public:
    explicit QUserInviteData(QUserData* owner) : _owner(owner) {}

    base::OrderedMap<int, std::string> inviteInfo;

    // Nothing of it is saved: an empty object, and nothing read.
    base::Json ToJson() override;
    void FromJson(const base::Json&) override {}

private:
    QUserData* _owner;
};
