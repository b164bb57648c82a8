#pragma once

#include "base/EnumNames.h"

// The reason behind a change of a resource: every grant and cost carries one, and analytics sends its
// name as the "slot" of the change.
POMVALE_ENUM(ResourceSlot, int, EnterLevel = 0, BuyBooster = 1, Debug = 2, RewardVideo = 3, DailyBonus = 4,
             Purchase = 5, CompleteLevel = 6, BuyEnergy = 7, BuyAvatar = 8, EnergyReward = 9, Task = 10,
             LevelChest = 11, LevelContinue = 12, Other = 13, EndlessChest = 14, MiniGarden = 15,
             DaviShop = 16, RocketTournament = 17, Puzzle = 18, MasterLevel = 19, ChangeName = 20,
             ReturnReward = 21, GreedyCave = 22, SaveLily = 23)
