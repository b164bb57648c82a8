/*
 * Fills a target widget from its goal row: both Init forms set kind, icon and scale through
 * SetKind, then decide between the number and the check mark.
 */
#include "game/levelflow/hud/QM3Target.h"

#include <string>

#include "engine/render/Sprite.h"
#include "game/levelflow/QEraseManager.h"

namespace QMatch3 {

void QM3Target::SetKind(const QTableM3Goal::Entry& goal) {
    _lvTarget = goal.Id();
    if (engine::UiImage* image = icon.Get()) {
        // Without a manager or a sprite the icon keeps its current picture, but the row's scale
        // still applies.
        if (QEraseManager* manager = QEraseManager::Instance())
            if (auto sprite = manager->GetTargetResource(_lvTarget)) image->SetSprite(std::move(sprite));
        const float scale = goal.Scale();
        image->GetTransform().SetLocalScale(glm::vec3(scale, scale, 1.0f));
    }
}

void QM3Target::Init(const QTableM3Goal::Entry& goal, int count) {
    SetKind(goal);
    if (engine::UiText* label = num.Get()) label->SetText(std::to_string(count));
    if (engine::GameObject* mark = check.Get()) mark->SetActive(false);
}

void QM3Target::Init(const QTableM3Goal::Entry& goal, int current, int total) {
    SetKind(goal);
    engine::UiText* label = num.Get();
    engine::GameObject* mark = check.Get();
    const bool coin = _lvTarget == QLvTarget::COIN;
    // Reaching or passing the total counts as done, so 5 of 5 and 6 of 5 both swap the number for
    // the mark. A coin target is never done, whatever its count.
    const bool done = !coin && current >= total;
    if (label) {
        label->Owner().SetActive(!done);
        if (coin)
            label->SetText(std::to_string(current));
        else if (!done)
            label->SetText(std::to_string(current) + "/" + std::to_string(total));
    }
    if (mark) mark->SetActive(done);
}

}  // namespace QMatch3

POMVALE_COMPONENT(QMatch3::QM3Target, "QMatch3.QM3Target", QComponentBase)
POMVALE_COMPONENT(QMatch3::QM3TargetForGameDialog, "QMatch3.QM3TargetForGameDialog", QMatch3::QM3Target)
