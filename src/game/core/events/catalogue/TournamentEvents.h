#pragma once

// Events of the tournament.

#include "game/core/events/QGameEventBase.h"

#include <functional>
#include <memory>
#include <vector>

// One entry of the tournament board.
class QMiniUserData;

namespace GameEvents {

// Tournament points won in a level.
struct AddTournamentScore : QGameEventBase<AddTournamentScore> {
    int score{};
    bool needAddAnimation{};

    static EventPtr<AddTournamentScore> Create(int score, bool needAddAnimation) {
        auto event = QGameEventBase::Create();
        event->score = score;
        event->needAddAnimation = needAddAnimation;
        return event;
    }
    using QGameEventBase::Create;
};

// Asks for the tournament board; callback gets whether it came and its entries.
struct RequestTournamentRankInfo : QGameEventBase<RequestTournamentRankInfo> {
    bool force{};
    std::function<void(bool, std::vector<std::shared_ptr<QMiniUserData>>)> callback;

    static EventPtr<RequestTournamentRankInfo> Create(
        bool force, std::function<void(bool, std::vector<std::shared_ptr<QMiniUserData>>)> callback) {
        auto event = QGameEventBase::Create();
        event->force = force;
        event->callback = std::move(callback);
        return event;
    }
    using QGameEventBase::Create;
};

// Claim the tournament reward for the player's final rank.
struct TournamentClaimReward : QGameEventBase<TournamentClaimReward> {
    int selfRank{};

    static EventPtr<TournamentClaimReward> Create(int selfRank) {
        auto event = QGameEventBase::Create();
        event->selfRank = selfRank;
        return event;
    }
    using QGameEventBase::Create;
};

// The tournament reward was claimed.
struct TournamentClaimRewardDone : QGameEventBase<TournamentClaimRewardDone> {};

}  // namespace GameEvents
