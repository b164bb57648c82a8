/*
 * Switches the flower objects and writes the watering label for the garden's panels. Both
 * functions check their number first and change nothing when they return false.
 */
#include "game/events/mini_garden/QMiniGardenFlowers.h"

#include <string>

#include "game/events/mini_garden/QMiniGardenHelper.h"

namespace minigarden {

bool ShowFlower(const std::vector<engine::Ref<engine::GameObject>>& flowers, int rewardId) {
    if (rewardId < 1 || rewardId > static_cast<int>(flowers.size())) return false;
    // Number 2 of 3 activates index 1 and deactivates 0 and 2; empty references are skipped.
    for (std::size_t i = 0; i < flowers.size(); ++i)
        if (engine::GameObject* flower = flowers[i].Get())
            flower->SetActive(static_cast<int>(i) + 1 == rewardId);
    return true;
}

bool ShowWaterings(const engine::Ref<engine::UiText>& label, int rewardId, int waterings) {
    auto row = QMiniGardenHelper::GetMiniGardenEntry(rewardId);
    if (!row) return false;
    if (engine::UiText* text = label.Get())
        text->SetText(std::to_string(waterings) + "/" + std::to_string(row->WinTimes()));
    return true;
}

}  // namespace minigarden
