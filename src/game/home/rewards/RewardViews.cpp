/*
 * Empties a grid by detaching and destroying its children, and fills one by turning reward entries
 * into item views.
 */
#include "game/home/rewards/RewardViews.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "game/gametools/QGameTools.h"

namespace RewardViews {

void ClearChildren(engine::GameObject& root) {
    // Detached first, so that a layout of this frame no longer counts them.
    const std::vector<engine::GameObject*> children = root.Children();
    // Walks a copy, because detaching a child changes the root's own list.
    for (engine::GameObject* child : children) {
        child->SetActive(false);
        child->SetParent(nullptr, false);
        engine::Destroy(*child);
    }
}

std::vector<QCommonItem*> ShowItems(engine::Transform& root, const QDropHelper::DropDict& rewards,
                                    float scale, bool needFx) {
    std::vector<QCommonItem*> views;
    // Entries without a view are left out, so positions in the result need not match the
    // dictionary's.
    for (const auto& [id, item] : rewards)
        if (QCommonItem* view = QGameTools::ShowNormalItem(root, item, scale, needFx)) views.push_back(view);
    return views;
}

}  // namespace RewardViews
