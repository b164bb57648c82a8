#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/gui/RectTransform.h"
#include "engine/scene/ComponentClass.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "game/core/types/QLvTarget.h"
#include "game/levelflow/hud/QM3Target.h"
#include "game/ui/dialogs/QGameDialogBase.h"

class QEraseRuntimeData;

namespace QMatch3 {

class QEraseGameDialog;

// The goals of the level, shown at the start of a play: every target with the full number asked
// for; after a moment the dialog closes and each icon flies into its counter on the HUD, which
// shows the counter as the icon lands. The level controller opens it on every level that is not a
// coin level and goes on with the start when the callback runs.
class QEraseTargetDisplayDialog : public QGameDialogBase {
public:
    using Callback = std::function<void()>;

    static void Describe(engine::ClassBuilder<QEraseTargetDisplayDialog>& c) {
        c.Field("targetTemplate", &QEraseTargetDisplayDialog::targetTemplate);
        c.Field("targetGrid", &QEraseTargetDisplayDialog::targetGrid);
        c.Field("animationRoot", &QEraseTargetDisplayDialog::animationRoot);
        c.Field("flyDuration", &QEraseTargetDisplayDialog::flyDuration);
    }

    // How long the targets are shown before they fly.
    static constexpr float kShowSeconds = 1.2f;
    // The landed icon's size against the goal row's scale: the HUD counter's icon is smaller.
    static constexpr float kLandedScale = 0.6857143f;

    // Shows the play's targets and starts the flight; callback continues the level start.
    void Init(std::shared_ptr<QEraseRuntimeData> runtime, QEraseGameDialog* gameUI, Callback callback);
    // One widget per target of the goal, each showing its total.
    void InitTargets();

    engine::Ref<QM3Target> targetTemplate;
    engine::Ref<engine::RectTransform> targetGrid;
    engine::Ref<engine::GameObject> animationRoot;
    float flyDuration = 1.0f;

    // The widgets by target kind, in the goal's order.
    const std::vector<std::pair<QLvTarget, engine::Ref<QM3Target>>>& targetDic() const { return _targetDic; }

protected:
    void Awake() override;

private:
    void FlyTargets();

    Callback _callback;
    std::shared_ptr<QEraseRuntimeData> _eraseRuntimeData;
    engine::Ref<QEraseGameDialog> _gameUI;
    std::vector<std::pair<QLvTarget, engine::Ref<QM3Target>>> _targetDic;
};

}  // namespace QMatch3
