#include "game/levelflow/special/MainGreedyCaveRewardDialog.h"

#include "engine/scene/ComponentClass.h"
#include "engine/scene/GameObject.h"
#include "game/core/events/QGameEventComponent.h"
#include "game/core/events/catalogue/AudioEvents.h"
#include "game/core/runtime/QGameRuntime.h"
#include "game/core/timers/BehaviourExt.h"
#include "game/home/rewards/QCommonRewardFullScreenDialog.h"
#include "game/levelflow/special/MainGreedyCaveDialog.h"
#include "game/playerdata/QUserData.h"

void MainGreedyCaveRewardDialog::Init(Callback callback, std::shared_ptr<const QTableGreedyCave::Entry> row,
                                      QDropHelper::DropDict granted) {
    _callback = std::move(callback);
    _cfg = std::move(row);
    _granted = std::move(granted);
    // Closed some other way (the back key, a stack cleared under it), it still leads on, once.
    engine::Ref<MainGreedyCaveRewardDialog> closing(this);
    ClosedEvent.Add([closing] {
        if (closing) closing->RunCallback();
    });
    if (!_cfg) return;
    const auto preview = GreedyCaveRewardItem::PreviewOfDrop(_cfg->Reward());
    QGameRuntime* runtime = QGameRuntime::Existing();
    // The win has already raised the player's level: 1 after the run's first level, 5 after its last.
    const int cave = (runtime && runtime->UserData() ? runtime->UserData()->GetLevel() : 0) - _cfg->Level();
    ShowGreedyCaveChests(chests, cave);
    engine::Ref<GreedyCaveRewardItem> newest;
    for (std::size_t a = 0; a < rewardItems.size(); ++a) {
        GreedyCaveRewardItem* view = rewardItems[a].Get();
        if (!view) continue;
        const bool has = a < preview.size() && preview[a];
        if (has) view->Init(*preview[a]);
        const int index = static_cast<int>(a);
        if (index == cave - 1 && has) newest = rewardItems[a];
        view->Owner().SetActive(has && index < cave - 1);
    }
    engine::Ref<MainGreedyCaveRewardDialog> self(this);
    BehaviourExt::Delay(this, kRevealSeconds, [self, newest] {
        if (!self || !newest) return;
        newest->Owner().SetActive(true);
        BehaviourExt::PlayObjectAnimation(self.Get(), &newest->Owner(), "reward_add", {});
        self->GetEventComp().Send(GameEvents::PlayAudio::Create(std::string("ui_bubble")));
    });
    const bool last = cave == kCaveLevels;
    BehaviourExt::Delay(this, last ? kTreasureSeconds : kContinueSeconds, [self, last] {
        if (!self) return;
        if (last) self->ShowTreasure();
        self->_canContinue = true;
    });
}

void MainGreedyCaveRewardDialog::ShowTreasure() {
    // Nothing was granted (the drop has no row): no empty reward page, the continue button leads on.
    if (_granted.empty()) return;
    QCommonRewardFullScreenDialog* treasure = QCommonRewardFullScreenDialog::ShowRewardDialog();
    if (!treasure) return;
    treasure->Init(_granted, "TID_UI_GREEDY_CAVE_REWARD_DESC", "TID_GET_REWARD_TITLE");
    engine::Ref<MainGreedyCaveRewardDialog> self(this);
    treasure->ClosedEvent.Add([self] {
        if (self) self->RunCallback();
    });
}

void MainGreedyCaveRewardDialog::OnContinue() {
    if (_canContinue) RunCallback();
}

void MainGreedyCaveRewardDialog::RunCallback() {
    // The continuation leads to the next level or home; the treasure's close and a tap on continue
    // must not both start it.
    Callback callback = std::move(_callback);
    _callback = nullptr;
    if (callback) callback();
}

POMVALE_COMPONENT(MainGreedyCaveRewardDialog, "MainGreedyCaveRewardDialog", QGameDialogBase)
