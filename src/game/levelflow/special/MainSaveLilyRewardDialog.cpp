#include "game/levelflow/special/MainSaveLilyRewardDialog.h"

#include "engine/scene/ComponentClass.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "game/core/events/QGameEventComponent.h"
#include "game/core/events/catalogue/AudioEvents.h"
#include "game/gametools/QGameTools.h"
#include "game/levelflow/special/DialogSkeletons.h"
#include "game/match3/view/LilyInMatch3.h"
#include "game/ui/resources/QNewResourceManager.h"

void MainSaveLilyRewardDialog::Init(std::shared_ptr<const QTableSaveLily::Entry> row, Callback callback,
                                    const QDropHelper::DropDict& granted) {
    GetEventComp().Send(GameEvents::PlayAudio::Create(std::string("ui_get_reward")));
    _callback = std::move(callback);
    // Closed some other way (the back key, a stack cleared under it), it still leads on, once.
    engine::Ref<MainSaveLilyRewardDialog> closing(this);
    ClosedEvent.Add([closing] {
        if (closing) closing->RunCallback();
    });
    if (row && rewardRoot)
        for (const auto& [itemId, item] : granted)
            QGameTools::ShowNormalItem(rewardRoot->GetTransform(), item, 1.0f, true);
    InitCharacter();
}

void MainSaveLilyRewardDialog::InitCharacter() {
    engine::SkeletonAnimation* view = skeleton.Get();
    QNewResourceManager* resources = QNewResourceManager::Instance();
    if (!view || !resources) return;
    // The bundle table spells it "saveLily"; bundle names are lower case. Loaded at the top of the
    // scene, where it wakes at once (the dialog may not be active yet), and only read.
    engine::GameObject* loaded = resources->LoadFromAssetBundle("savelily", "Lily", true);
    if (!loaded) return;
    auto* lily = loaded->GetComponent<QMatch3::LilyInMatch3>();
    if (lily && lily->stand) {
        view->SetData(lily->stand->Data());
        view->SetAnimation(0, QMatch3::LilyInMatch3::kAnimation, true);
    }
    loaded->SetActive(false);
    engine::Destroy(*loaded);
    DrawSkeletonsOverCanvas(Owner());
}

void MainSaveLilyRewardDialog::OnAppearFinished() {
    QGameDialogBase::OnAppearFinished();
    _canContinue = true;
}

void MainSaveLilyRewardDialog::OnContinue() {
    if (_canContinue) RunCallback();
}

void MainSaveLilyRewardDialog::RunCallback() {
    // The continuation leads to the next level or home, once.
    Callback callback = std::move(_callback);
    _callback = nullptr;
    if (callback) callback();
}

POMVALE_COMPONENT(MainSaveLilyRewardDialog, "MainSaveLilyRewardDialog", QGameDialogBase)
