#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "base/DateTime.h"

// What the platform services ask of the game above them: the player record, the backend client,
// the daily features, the live events and the board. Each answer is filled at start-up by the
// folder that knows it (playerdata/, levelflow/, events/ and online/PlatformHooks.cpp); an empty
// one answers as a game without that feature would.
struct QPlatformHooks {
    // --- The player, as analytics describes it ---
    std::function<int()> playerLevel;
    std::function<std::int64_t()> playerGems;
    std::function<int()> abTestGroup;
    std::function<std::string()> facebookId;
    std::function<std::string()> userId;

    // --- The backend client ---
    // Whether the backend can be used yet; analytics before that are dropped.
    std::function<bool()> backendSafeUse;
    // Starts the backend client without waiting for it.
    std::function<void()> startBackend;

    // --- What the notification planner plans from ---
    // The device setting "settings.notification".
    std::function<bool()> notificationsEnabled;
    // When the energy bar is full again, in local time.
    std::function<std::optional<base::DateTime>()> energyFullTime;
    // The daily bonus is open (its level reached, days left to claim) and today's is unclaimed.
    std::function<bool()> dailyBonusOpen;
    std::function<bool()> dailyBonusClaimedToday;
    // The daily tasks are open, and some task's reward waits to be claimed.
    std::function<bool()> dailyTaskOpen;
    std::function<bool()> dailyTaskRewardWaiting;
    // The current or next opening moment (UTC) of the live event of this id.
    std::function<std::optional<base::DateTime>(int eventId)> eventOpenTimeUtc;
    // The start (Unix seconds) of the player's record of the live event of this id, when it has one.
    std::function<std::optional<std::int64_t>(int eventId)> eventRecordStartTime;

    // --- The board ---
    std::function<bool()> isPlayingBoard;

    static QPlatformHooks& Current();
};

// A hook's answer, or the fallback while nobody filled it.
template <typename T>
T AskHook(const std::function<T()>& hook, T fallback = {}) {
    return hook ? hook() : fallback;
}
