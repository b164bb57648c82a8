/*
 * Lists a play's targets by copying a template widget once per target and filling the copy with
 * the goal's table row, the current count and the total needed.
 */
#include "game/levelflow/dialogs/LoseTargets.h"

#include "engine/scene/GameObject.h"
#include "game/config/QTableManager.h"
#include "game/levelflow/hud/QM3Target.h"
#include "game/levelflow/hud/UiPlacement.h"
#include "game/match3/model/QEraseRuntimeData.h"

void ShowPlayTargets(const QEraseRuntimeData& runtime, QMatch3::QM3Target* widgetTemplate,
                     engine::GameObject* grid) {
    if (!widgetTemplate) return;
    // Without a grid the copies go under the template's own parent.
    if (!grid) grid = widgetTemplate->Owner().Parent();
    for (const QLevelTargetData& target : runtime.goal.targets()) {
        auto row = QTableManager::Instance().GetM3GoalByID(target.target);
        // A target the goal table doesn't know is left out.
        if (!row) continue;
        engine::GameObject& copy = QMatch3::CopyWidget(widgetTemplate->Owner(), grid);
        if (auto* widget = copy.GetComponent<QMatch3::QM3Target>())
            widget->Init(*row, target.current, target.totalNeed);
    }
    // Hidden after the loop, so the copies are taken from the template as it was passed in.
    widgetTemplate->Owner().SetActive(false);
}
