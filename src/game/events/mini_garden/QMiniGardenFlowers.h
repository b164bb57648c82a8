#pragma once

#include <vector>

#include "engine/gui/UiText.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"

// What the garden's screens show of the current flower: the object of its number among the
// flowers (counting from 1) and its waterings against what it needs. A number outside the list
// changes nothing; without the flower's row the label stays as it was.
namespace minigarden {

// True when the number was in the list.
bool ShowFlower(const std::vector<engine::Ref<engine::GameObject>>& flowers, int rewardId);
// "{waterings}/{needed}" of the flower's row; false without the row.
bool ShowWaterings(const engine::Ref<engine::UiText>& label, int rewardId, int waterings);

}  // namespace minigarden
