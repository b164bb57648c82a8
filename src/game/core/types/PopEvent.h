#pragma once

#include "base/EnumNames.h"

// The pop-ups that a pop-up queue row offers (spellings are the data's own).
POMVALE_ENUM(PopEvent, int,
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
    greedy_cave = 16)
