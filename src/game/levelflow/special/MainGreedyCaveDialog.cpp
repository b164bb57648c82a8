/*
 * Fills the greedy cave's level dialog with its title, chests and prize preview, and passes the
 * play button on to StartGate. Init has to run before OnStart, which uses the level id and row it
 * stores. The time of the last energy refill, kept by the listener from Start, goes along with
 * them.
 */
#include "game/levelflow/special/MainGreedyCaveDialog.h"

#include "engine/scene/ComponentClass.h"
#include "engine/scene/GameObject.h"
#include "game/core/events/QGameEventComponent.h"
#include "game/core/events/catalogue/ResourceEvents.h"
#include "game/core/runtime/QGameRuntime.h"
#include "game/gametools/QGameTools.h"
#include "game/levelflow/dialogs/StartGate.h"
#include "game/playerdata/QUserData.h"
#include "game/ui/localization/QLocalizeLabel.h"

void ShowGreedyCaveChests(const std::vector<engine::Ref<engine::GameObject>>& chests, int opened) {
    // The index is compared as a signed number because opened can be negative, which hides every
    // chest. With opened at 2, the first two are shown.
    for (std::size_t i = 0; i < chests.size(); ++i)
        if (engine::GameObject* chest = chests[i].Get()) chest->SetActive(static_cast<int>(i) < opened);
}

void MainGreedyCaveDialog::Start() {
    QGameDialogBase::Start();
    engine::Ref<MainGreedyCaveDialog> self(this);
    GetEventComp().Listen<GameEvents::FillEnergy>([self](GameEvents::FillEnergy*) {
        if (self) self->_lastFillEnergyTime = StartGate::Now();
    });
}

void MainGreedyCaveDialog::Init(int levelId) {
    _levelId = levelId;
    _levelEntry = QTableManager::Instance().GetLevelByID(levelId);
    if (label) QLocalizeLabel::SetText(*label, "TID_CODE_LEVEL_TITLE", levelId);
    auto row = QGameTools::GetGreedyCaveCfg(0);
    if (!row) return;
    const auto preview = GreedyCaveRewardItem::PreviewOfDrop(row->Reward());
    QGameRuntime* runtime = QGameRuntime::Existing();
    // Without user data the level counts as 0.
    const int level = runtime && runtime->UserData() ? runtime->UserData()->GetLevel() : 0;
    // The levels gained since the cave's own starting level are the chests to show: player level
    // 23 with a row level of 20 shows three.
    ShowGreedyCaveChests(chests, level - row->Level());
    for (std::size_t k = 0; k < rewardItems.size(); ++k) {
        GreedyCaveRewardItem* view = rewardItems[k].Get();
        if (!view) continue;
        // Views beyond the end of the preview, or whose prize is null, are hidden, and the others
        // keep their position.
        const bool has = k < preview.size() && preview[k];
        view->Owner().SetActive(has);
        if (has) view->Init(*preview[k]);
    }
}

void MainGreedyCaveDialog::OnStart() {
    StartGate::PlayLevel(*this, _levelId, _levelEntry.get(), _lastFillEnergyTime, _isStart);
}

void MainGreedyCaveDialog::OnQuestion() {
    if (engine::GameObject* panel = tip.Get()) panel->SetActive(true);
}

void MainGreedyCaveDialog::OnMask() {
    if (engine::GameObject* panel = tip.Get()) panel->SetActive(false);
}

POMVALE_COMPONENT(MainGreedyCaveDialog, "MainGreedyCaveDialog", QGameDialogBase)
