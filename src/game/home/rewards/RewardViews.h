#pragma once

#include <vector>

#include "game/home/rewards/QDropHelper.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine
class QCommonItem;

// What the reward screens share: emptying a grid and filling it with item views.
namespace RewardViews {

void ClearChildren(engine::GameObject& root);
// One view per entry that the "item" table knows, in the dictionary's order.
std::vector<QCommonItem*> ShowItems(engine::Transform& root, const QDropHelper::DropDict& rewards,
                                    float scale, bool needFx);

}  // namespace RewardViews
