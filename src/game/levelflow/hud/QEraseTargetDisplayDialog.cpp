/*
 * Runs the opening show of a level's targets as one timed sequence. Init builds a widget for each
 * target that has a goal row, waits, then lets FlyTargets close the dialog and send the icons to
 * the HUD. The list of kinds and widgets filled by InitTargets is what FlyTargets later walks, so
 * the two share its order. Flights run on their own once started: each landing reveals one HUD
 * counter, and the last one destroys the root that carried the icons.
 */
#include "game/levelflow/hud/QEraseTargetDisplayDialog.h"

#include "engine/anim/Easing.h"
#include "engine/anim/Sequence.h"
#include "engine/anim/Tweens.h"
#include "engine/gui/UiImage.h"
#include "engine/gui/UiText.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Template.h"
#include "engine/scene/World.h"
#include "game/config/QTableManager.h"
#include "game/levelflow/hud/QEraseGameDialog.h"
#include "game/levelflow/hud/UiPlacement.h"
#include "game/match3/model/QEraseRuntimeData.h"

namespace QMatch3 {

void QEraseTargetDisplayDialog::Awake() {
    QGameDialogBase::Awake();
    SetIsIgnoreMask(true);
}

void QEraseTargetDisplayDialog::Init(std::shared_ptr<QEraseRuntimeData> runtime, QEraseGameDialog* gameUI,
                                     Callback callback) {
    PlaySound("m3_game_start");
    _eraseRuntimeData = std::move(runtime);
    _gameUI = engine::Ref<QEraseGameDialog>(gameUI);
    _callback = std::move(callback);
    // InitTargets only appends, so the list has to be emptied first.
    _targetDic.clear();
    InitTargets();

    // The sequence is not bound to the dialog, so the step that needs it goes through a reference
    // and does nothing once the dialog is destroyed.
    engine::Ref<QEraseTargetDisplayDialog> self(this);
    auto sequence = engine::Tweens::Sequence();
    sequence->AppendInterval(kShowSeconds);
    sequence->AppendCallback([self] {
        if (self) self->FlyTargets();
    });
    // The level start goes on 0.2 seconds before the icons land: with a flyDuration of 1.0 the
    // callback runs 1.2 + 0.8 = 2.0 seconds after Init, the landings come at about 2.2.
    sequence->AppendInterval(flyDuration - 0.2f);
    // The callback belongs to the level start, not to this dialog, which is gone by then.
    sequence->AppendCallback([callback = _callback] {
        if (callback) callback();
    });
}

void QEraseTargetDisplayDialog::InitTargets() {
    QM3Target* widgetTemplate = targetTemplate.Get();
    if (!widgetTemplate || !_eraseRuntimeData) return;
    engine::GameObject* grid = targetGrid ? &targetGrid->Owner() : widgetTemplate->Owner().Parent();
    for (const QLevelTargetData& target : _eraseRuntimeData->goal.targets()) {
        auto row = QTableManager::Instance().GetM3GoalByID(target.target);
        // A target without a goal row gets no widget, and so no flight either.
        if (!row) continue;
        engine::GameObject& copy = CopyWidget(widgetTemplate->Owner(), grid);
        auto* widget = copy.GetComponent<QM3Target>();
        if (!widget) continue;
        widget->Init(*row, target.totalNeed);
        _targetDic.emplace_back(row->Id(), engine::Ref<QM3Target>(widget));
    }
    widgetTemplate->Owner().SetActive(false);
}

void QEraseTargetDisplayDialog::FlyTargets() {
    CloseDialog();
    engine::GameObject* flightRoot = animationRoot.Get();
    if (!flightRoot) return;
    // The flights outlast the closing dialog: their root moves over the HUD and goes with the
    // last landing.
    QEraseGameDialog* hud = _gameUI.Get();
    engine::GameObject* over = hud && hud->fxRoot ? &hud->fxRoot->Owner() : Owner().Parent();
    if (over) MoveUiKeepingPlace(*flightRoot, *over);
    engine::Ref<engine::GameObject> rootRef(flightRoot);
    // Shared by the landing callbacks, which run long after this function has returned.
    auto inFlight = std::make_shared<int>(0);
    for (const auto& [kind, widgetRef] : _targetDic) {
        QM3Target* widget = widgetRef.Get();
        engine::UiImage* image = widget ? widget->icon.Get() : nullptr;
        if (!image) continue;
        if (engine::UiText* label = widget->num.Get()) label->Owner().SetActive(false);
        engine::GameObject& iconObject = image->Owner();
        MoveUiKeepingPlace(iconObject, *flightRoot);
        engine::Transform& transform = iconObject.GetTransform();
        // The control point takes the counter's x and the icon's starting y, so an icon moves
        // mostly sideways first and then bends towards the counter. From (0, 0) to (4, 8) it is at
        // (3, 2) halfway along the curve.
        const glm::vec3 from = transform.Position();
        const glm::vec3 to = hud ? hud->GetTargetPosition(kind) : glm::vec3(0.0f);
        auto row = QTableManager::Instance().GetM3GoalByID(kind);
        const float scale = (row ? row->Scale() : 1.0f) * kLandedScale;
        ++*inFlight;
        engine::Ref<engine::GameObject> iconRef(&iconObject);
        const QLvTarget landed = kind;
        engine::Ref<QEraseGameDialog> hudRef = _gameUI;
        // The icons ease out on their way (the tweening library's default ease).
        FlyUi(iconObject, glm::vec3(to.x, from.y, to.z), to, flyDuration)
            ->SetEase(engine::Easing::kDefault)
            .OnComplete([iconRef, hudRef, landed, rootRef, inFlight] {
                // The icon disappears in the same step that shows the counter, so the two are not
                // seen on top of each other.
                if (iconRef) iconRef->SetActive(false);
                if (hudRef) hudRef->ShowTarget(landed);
                if (--*inFlight == 0 && rootRef) engine::Destroy(*rootRef.Get());
            });
        engine::Tweens::Scale(transform, glm::vec3(scale, scale, 1.0f), flyDuration);
    }
    // With no icon in flight there is no landing to destroy the root, so it goes here.
    if (*inFlight == 0) engine::Destroy(*flightRoot);
}

}  // namespace QMatch3

POMVALE_COMPONENT(QMatch3::QEraseTargetDisplayDialog, "QMatch3.QEraseTargetDisplayDialog", QGameDialogBase)
