#pragma once

#include "game/core/types/EnumNames.h"

#include <array>

// The pop-ups that a pop-up queue row offers (spellings are the data's own).
enum class PopEvent : int {
    NULL_ = 0,
    new_feature = 1,
    fb_bind_reward = 2,
    daily_bonus = 3,
    m3_clear = 4,
    recommond_update = 5,
    daily_task = 6,
    event_score = 7,
    davi_shop_start = 8,
    mini_garden_start = 9,
    tournament_start = 10,
    rate = 11,
    candy_gift_start = 12,
    remove_ad = 13,
    idfa_request = 14,
    returnReward = 15,
    greedy_cave = 16,
};

template <>
struct EnumNames<PopEvent> {
    static constexpr std::string_view typeName = "PopEvent";
    static constexpr std::array<EnumNameEntry, 17> names{{
        {0, "NULL"},
        {1, "new_feature"},
        {2, "fb_bind_reward"},
        {3, "daily_bonus"},
        {4, "m3_clear"},
        {5, "recommond_update"},
        {6, "daily_task"},
        {7, "event_score"},
        {8, "davi_shop_start"},
        {9, "mini_garden_start"},
        {10, "tournament_start"},
        {11, "rate"},
        {12, "candy_gift_start"},
        {13, "remove_ad"},
        {14, "idfa_request"},
        {15, "returnReward"},
        {16, "greedy_cave"},
    }};
};
